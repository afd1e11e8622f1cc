// tessel-host: a stand-in for the desktop application that embeds the
// Restore module. It runs the module against a simulated core driven by a
// lab file, either for a person to use or as an offscreen tour.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

#include "DesktopFont.h"
#include "HostWindow.h"
#include "SampleLab.h"
#include "SimulatedCore.h"
#include "Tour.h"

namespace {

// Reads the raw arguments because the platform has to be chosen before QApplication is built, and
// the parser runs only after that. Both "--tour DIR" and "--tour=DIR" match, while "--tour-steps"
// does not, since its seventh character is "-" and not "=".
bool wantsTour(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--tour") == 0 || qstrncmp(argv[i], "--tour=", 7) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // A tour needs no display: without one it renders offscreen.
    if (wantsTour(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessel-host"));
    UseDesktopFontOffscreen();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Demo host for the Restore module"));
    parser.addHelpOption();
    QCommandLineOption labOption(QStringLiteral("lab"), QStringLiteral("Lab file describing devices and backups."), QStringLiteral("FILE"), SampleLabFile(QStringLiteral("lab.json")));
    QCommandLineOption tourOption(QStringLiteral("tour"), QStringLiteral("Run the tour and save a picture per step into DIR."), QStringLiteral("DIR"));
    QCommandLineOption stepsOption(QStringLiteral("tour-steps"),
                                   QStringLiteral("Run only the tour steps of that set (each needs its own lab), such as \"password\"."),
                                   QStringLiteral("SET"));
    QCommandLineOption numberOption(QStringLiteral("tour-numbers-after"),
                                    QStringLiteral("Number the tour's pictures from N + 1 (a tour run by another one)."),
                                    QStringLiteral("N"), QStringLiteral("0"));
    parser.addOption(labOption);
    parser.addOption(tourOption);
    parser.addOption(stepsOption);
    parser.addOption(numberOption);
    // process ends the program itself for --help and for unknown options, so the code below sees
    // only arguments that parsed.
    parser.process(app);

    QTextStream err(stderr);
    SimulatedCore core;
    QString error;
    if (!core.LoadLab(parser.value(labOption), &error)) {
        err << "tessel-host: cannot load the lab " << parser.value(labOption) << ": " << error << "\n";
        return 2;
    }

    const bool tour = parser.isSet(tourOption);
    Tour steps = Tour::fromProviders(parser.value(stepsOption));
    bool numbered = false;
    // Text that is no number, such as "abc", leaves numbered false and is refused below together
    // with negative values. The default "0" passes. This check applies without --tour too, unlike
    // the one for an empty set of steps.
    const int numbersAfter = parser.value(numberOption).toInt(&numbered);
    if (tour && steps.isEmpty()) {
        err << "tessel-host: no tour steps named \"" << parser.value(stepsOption) << "\"\n";
        return 2;
    }
    if (!numbered || numbersAfter < 0) {
        err << "tessel-host: --tour-numbers-after takes a number of 0 or more\n";
        return 2;
    }
    // A tour runs at pace 0 and a person's session at pace 1, set before the window and the module
    // get to use the core.
    core.SetPace(tour ? 0.0 : 1.0);

    // The window keeps company with a pointer to core, so it is declared after it: locals are
    // destroyed in reverse order and the core outlives the window.
    HostWindow host(&core);
    if (!host.LoadModule(&error)) {
        err << "tessel-host: " << error << "\n";
        return 2;
    }
    host.resize(1000, 860);
    host.show();
    host.EnterCurrentTab();

    // A person's session ends here with the event loop's exit code; a tour goes on below and
    // returns the result of its steps.
    if (!tour)
        return app.exec();

    QDir directory(parser.value(tourOption));
    // mkpath with "." creates the directory itself along with missing parents, and succeeds when
    // it already exists.
    if (!directory.mkpath(QStringLiteral("."))) {
        err << "tessel-host: cannot create " << directory.path() << "\n";
        return 2;
    }
    TourContext context(&host, directory);
    // Has to come before run, which takes the pictures: after 12, the first one is meant to be
    // number 13.
    context.continueNumberingAfter(numbersAfter);
    const int result = steps.run(context);
    // Messages for people go to stderr, which leaves the "last picture" line alone on stdout for a
    // calling program to read.
    err << "tessel-host: tour pictures are in " << directory.absolutePath() << "\n";
    // A tour that ran this one numbers its next picture after these.
    QTextStream(stdout) << "last picture: " << context.lastPictureNumber() << "\n";
    return result;
}
