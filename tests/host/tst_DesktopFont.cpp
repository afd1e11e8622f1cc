// The offscreen tour measures texts in the font a desktop display gives,
// so its pictures elide what a user's screen elides and nothing more.

#include <QFontInfo>
#include <QLabel>
#include <QtTest>

#include "../../host/DesktopFont.h"
#include "ChatFakes.h"
#include "CMessageListItem.h"

using chatfakes::Conversation;

class tst_DesktopFont : public QObject
{
    Q_OBJECT

private slots:
    void offscreenRowsShowWhatTheDisplayShows()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        UseDesktopFontOffscreen();
        // 9 points at the screen's logical resolution, as the display's theme.
        const QFont font = QGuiApplication::font();
        QCOMPARE(font.pointSize(), 9);
        QVERIFY(QFontInfo(font).pixelSize() <= 13);

        Conversation chat;
        chat.name = QStringLiteral("Saga Lindgren");
        chat.AddMessage(QStringLiteral("Photos from the weekend coming up"));
        CMessageListItem row(false, nullptr);
        row.SetConversation(&chat, 0);
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("LabelName"))->text(), QStringLiteral("Saga Lindgren"));
    }
};

QTEST_MAIN(tst_DesktopFont)
#include "tst_DesktopFont.moc"
