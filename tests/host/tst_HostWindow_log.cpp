// The host's message log shows each line as one safe line of bounded
// length, however long or strange the names in it.

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include "HostWindow.h"
#include "SimulatedCore.h"

class tst_HostWindow_log : public QObject
{
    Q_OBJECT

private slots:
    void loggedLineIsOneSafeLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        const QString replacement(QChar(0xFFFD));
        QTest::newRow("plain") << QStringLiteral("Module: 61 busy") << QStringLiteral("Module: 61 busy");
        QTest::newRow("controls and NUL")
            << QString::fromUtf16(u"Backup \0name\x1B[31m\x07", 18)
            << QStringLiteral("Backup ") + replacement + QStringLiteral("name") + replacement + QStringLiteral("[31m") + replacement;
        QTest::newRow("line breaks") << QStringLiteral("first\nsecond\r\nthird") << QStringLiteral("first second third");
        QTest::newRow("override dropped") << QStringLiteral(u"photo\u202Egpj.exe") << QStringLiteral("photogpj.exe");
        // A lab's 15 MB backup name: cut to one line's length.
        QTest::newRow("huge name") << QString(15 * 1024 * 1024, QLatin1Char('x'))
                                   << QString(255, QLatin1Char('x')) + QChar(0x2026);
    }

    void loggedLineIsOneSafeLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        SimulatedCore core;
        HostWindow window(&core);
        auto* log = window.findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_Log"));
        QVERIFY(log);
        const int breaks = log->toPlainText().count(QLatin1Char('\n'));
        const bool wasEmpty = log->document()->isEmpty();
        window.Log(line);
        // One line more, and after its time stamp "HH:mm:ss.zzz " the line.
        QCOMPARE(log->toPlainText().count(QLatin1Char('\n')), wasEmpty ? 0 : breaks + 1);
        QCOMPARE(log->document()->lastBlock().text().mid(13), shown);
    }
};

QTEST_MAIN(tst_HostWindow_log)
#include "tst_HostWindow_log.moc"
