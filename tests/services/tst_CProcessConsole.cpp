#include <QtTest>

#include "CJurisdictionConsole.h"
#include "CProcessConsole.h"
#include "TestWait.h"

#include <cstring>

#include <unistd.h>

namespace {

// A copy, not a link: the kernel names a process after the file it runs.
QString CopyOfSleep(const QTemporaryDir& dir, const QString& name)
{
    const QString target = dir.filePath(name);
    if (!QFile::copy(QStandardPaths::findExecutable("sleep"), target))
        return QString();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::ExeOwner);
    return target;
}

// Names carry this test's pid, so test runs side by side never end each
// other's children.
std::wstring Unique(const QString& name)
{
    return name.arg(QCoreApplication::applicationPid()).toStdWString();
}

// Started with this argument, the binary ends every process named as its
// own file and exits with the number it ended.
const char kEndOwnName[] = "--end-own-name";

} // namespace

class tst_CProcessConsole : public QObject
{
    Q_OBJECT

private slots:
    void endsProcessesByExactName();
    void endsAScriptByItsName();
    void killProcessEndsOneProcess();
    void neverEndsTheCallingProcess();
    void debugPrivilegeIsNotAvailable();
};

void tst_CProcessConsole::endsProcessesByExactName()
{
    QTemporaryDir dir;
    // Longer than the 15 bytes the kernel keeps as the short name.
    const QString exact = QStringLiteral("SalvoTestSleeper%1.exe");
    const QString program = CopyOfSleep(dir, exact.arg(QCoreApplication::applicationPid()));
    QVERIFY(!program.isEmpty());
    QProcess first;
    QProcess second;
    first.start(program, {"60"});
    second.start(program, {"60"});
    QVERIFY(first.waitForStarted(kTestWaitMs));
    QVERIFY(second.waitForStarted(kTestWaitMs));

    CONSOLE::CProcessConsole console;
    QCOMPARE(console.KillProcessByName(Unique("salvotestsleeper%1.exe").c_str()), 0);
    QCOMPARE(console.KillProcessByName(L"SalvoTestSleepe"), 0);  // the cut-off short name
    QCOMPARE(console.KillProcessByName(Unique("SalvoTestSleeper%1").c_str()), 0);
    QCOMPARE(console.KillProcessByName(L""), 0);
    QCOMPARE(console.KillProcessByName(nullptr), 0);

    QCOMPARE(console.KillProcessByName(Unique(exact).c_str()), 2);
    QVERIFY(first.waitForFinished(kTestWaitMs));
    QVERIFY(second.waitForFinished(kTestWaitMs));
    QCOMPARE(first.exitStatus(), QProcess::CrashExit);
    QCOMPARE(console.KillProcessByName(Unique(exact).c_str()), 0);
}

void tst_CProcessConsole::endsAScriptByItsName()
{
    QTemporaryDir dir;
    const QString name = QStringLiteral("sw%1").arg(QCoreApplication::applicationPid());
    const QString script = dir.filePath(name);
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nread line\n");
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ExeOwner));

    QProcess waiter;
    waiter.start(script, QStringList());
    QVERIFY(waiter.waitForStarted(kTestWaitMs));
    QCOMPARE(CONSOLE::CProcessConsole().KillProcessByName(name.toStdWString().c_str()), 1);
    QVERIFY(waiter.waitForFinished(kTestWaitMs));
    QCOMPARE(waiter.exitStatus(), QProcess::CrashExit);
}

void tst_CProcessConsole::killProcessEndsOneProcess()
{
    QTemporaryDir dir;
    const QString program = CopyOfSleep(dir, "salvo_sleep_one");
    QVERIFY(!program.isEmpty());
    QProcess child;
    child.start(program, {"60"});
    QVERIFY(child.waitForStarted(kTestWaitMs));

    CONSOLE::CProcessConsole().KillProcess(static_cast<CONSOLE::DWORD>(child.processId()));
    QVERIFY(child.waitForFinished(kTestWaitMs));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
}

void tst_CProcessConsole::neverEndsTheCallingProcess()
{
    // Under its own name every other test run on the machine would be a
    // target, so a copy of this binary under a name of its own does the
    // calling, beside a sleeper of the same name that it must end.
    QTemporaryDir callerDir;
    QTemporaryDir sleeperDir;
    const QString name = QStringLiteral("salvo_self_%1").arg(QCoreApplication::applicationPid());
    const QString caller = callerDir.filePath(name);
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), caller));
    QVERIFY(QFile::setPermissions(caller, QFile::ReadOwner | QFile::ExeOwner));
    const QString sleeper = CopyOfSleep(sleeperDir, name);
    QVERIFY(!sleeper.isEmpty());

    QProcess other;
    other.start(sleeper, {"60"});
    QVERIFY(other.waitForStarted(kTestWaitMs));
    QProcess self;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_LIBRARY_PATH", SALVO_BIN_DIR);
    self.setProcessEnvironment(environment);
    self.start(caller, {QString::fromLatin1(kEndOwnName)});
    QVERIFY(self.waitForFinished(kTestWaitMs));
    QCOMPARE(self.exitStatus(), QProcess::NormalExit);
    QCOMPARE(self.exitCode(), 1);
    QVERIFY(other.waitForFinished(kTestWaitMs));
    QCOMPARE(other.exitStatus(), QProcess::CrashExit);

    CONSOLE::CProcessConsole().KillProcess(static_cast<CONSOLE::DWORD>(::getpid()));
    // Still here.
}

void tst_CProcessConsole::debugPrivilegeIsNotAvailable()
{
    QVERIFY(!CONSOLE::CJurisdictionConsole().EnableDebugPrivilege());
}

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], kEndOwnName) == 0) {
        QCoreApplication app(argc, argv);
        const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        return CONSOLE::CProcessConsole().KillProcessByName(self.toStdWString().c_str());
    }
    QCoreApplication app(argc, argv);
    tst_CProcessConsole test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_CProcessConsole.moc"
