// Which messages of each chat application become bubbles, of which kind,
// in which order, and which of them carry the date line.

#include "CThirdAppWinFrame.h"
#include "ChatFakes.h"
#include "contract/SE_AttachmentType.h"
#include "contract/SE_MediaKind.h"
#include "contract/SE_MessageType.h"
#include "VLMessageControl.h"
#include "VLRedPacket.h"

#include <QLabel>
#include <QLayout>
#include <QTableWidget>
#include <QtTest>

#include <functional>

using namespace chatfakes;

namespace {

// The table test stamps this on its messages before their window is built, and Describe compares
// the date line with it.
const QString kTime = QStringLiteral("2024-03-01 09:15:42");

// One bubble as the user sees it: "M" message bubble or "R" red packet or
// transfer, "+" when its date line shows the message's time, "-" when it
// shows no date line, "?" when it shows a line with anything else.
QString Describe(QWidget* bubble)
{
    // Cards are told apart by type first and give a bare "R" whatever their date; the time on a
    // card is checked in weChatTipsAndRedPacketTexts instead.
    if (qobject_cast<VLRedPacket*>(bubble))
        return QStringLiteral("R");
    QLabel* date = bubble->findChild<QLabel*>(QStringLiteral("label_date"));
    // These windows are never shown, so isVisible would be false for every label. isHidden is true
    // just for a label that was hidden on its own account.
    if (date->isHidden())
        return QStringLiteral("M-");
    return date->text() == kTime ? QStringLiteral("M+") : QStringLiteral("M?");
}

// The texts of the form that no user may see.
bool ShowsPlaceholder(QWidget* bubble)
{
    // isVisibleTo asks whether the label would show if the bubble did, which works in a window
    // that is not shown. The whole text has to equal a listed one, so a message "x" passes while a
    // message reading just "l" would count as a placeholder; keep such texts out of the cases.
    for (QLabel* label : bubble->findChildren<QLabel*>()) {
        if (label->isVisibleTo(bubble)
            && QStringList({"dateTime", "l", "icon", "r", "TextLabel"}).contains(label->text()))
            return true;
    }
    return false;
}

// A count of zero or less gives an empty list.
QStringList Repeat(int n, const QString& bubble)
{
    QStringList bubbles;
    for (int i = 0; i < n; ++i)
        bubbles.append(bubble);
    return bubbles;
}

// One row of the table test. The app selects both the faked application and the builder to run,
// fill puts the messages into a fresh conversation, and bubbles holds what Describe must return
// for each widget, from the first in the layout to the last.
struct Case
{
    const char* name;
    int app;
    std::function<void(Conversation&)> fill;
    QStringList bubbles;
};

// The message stays with the conversation; the reference lets the caller set more fields. Media
// path and thumbnail are both plain strings, so their order matters: the Kik case expects a bubble
// for a thumbnail alone and none for a media path alone.
Message& Media(Conversation& c, int code, int kind, const QString& media, const QString& thumbnail,
               const QString& text = QString())
{
    Message& m = c.AddMessage(text, code);
    m.mediaKind = kind;
    m.mediaPath = media;
    m.thumbnailPath = thumbnail;
    return m;
}

} // namespace

// QtTest runs the private slots as tests; the helpers above them are ordinary static functions, so
// they are not taken for tests. Each test builds its own application and window, and nothing is
// carried from one to the next.
class tst_CThirdAppWinFrame_builders : public QObject
{
    Q_OBJECT

private:
    // Reads the layout rather than the window's children, because the layout gives the order in
    // which bubbles appear. Items that hold no widget, such as spacers, return null from widget()
    // and are passed over.
    static QWidgetList Bubbles(CThirdAppWinFrame& window)
    {
        QLayout* layout = window.findChild<QLayout*>(QStringLiteral("LayoutMessageDetail"));
        QWidgetList bubbles;
        for (int i = 0; i < layout->count(); ++i)
            if (QWidget* widget = layout->itemAt(i)->widget())
                bubbles.append(widget);
        return bubbles;
    }

    // Calls the builder directly, without choosing the conversation in the window, and passes it
    // the whole conversation from message 0.
    static void RunBuilder(CThirdAppWinFrame& window, int app, Conversation& c)
    {
        const qint64 n = qint64(c.GetMessageCount());
        switch (app) {
        case APP_TYPE_LINE: window.BuildLineMessages(0, n, &c); break;
        case APP_TYPE_WECHAT: window.BuildWeChatMessages(0, n, &c); break;
        case APP_TYPE_WHATSAPP: window.BuildWhatsAppMessages(0, n, &c); break;
        case APP_TYPE_MESSAGE: window.BuildMessageMessages(0, n, &c); break;
        case APP_TYPE_KIK: window.BuildKikMessages(0, n, &c); break;
        case APP_TYPE_VIBER: window.BuildViberMessages(0, n, &c); break;
        // QFAIL leaves just this helper. The caller goes on to its comparison, but the failure is
        // already recorded.
        default: QFAIL("no builder");
        }
    }

private slots:
    void bubblesPerApplication()
    {
        // Bubbles are expected for this path although no picture is there: what decides in these
        // cases is whether a path is set, not whether the file can be read.
        const QString file = QStringLiteral("/nonexistent/picture.jpg");
        const QList<Case> cases{
            {"wechat codes with and without bubbles", APP_TYPE_WECHAT,
             [](Conversation& c) {
                 // Twenty-two codes go in and 18 bubbles are expected, so four codes draw nothing
                 // even though their messages have text.
                 for (int code : {1, 49, 50, 3, 47, 43, 62, 34, 42, 48, 50050, 50150, 50350, 40050, 40150, 40350,
                                  40049, 70049, 10000, 10001, 2, 12345})
                     c.AddMessage(QStringLiteral("text"), code);
             },
             // The two tips are centred without a date line.
             Repeat(16, QStringLiteral("M+")) + QStringList{"M-", "M-"}},
            {"wechat red packet and transfer", APP_TYPE_WECHAT,
             [](Conversation& c) {
                 // The red packet has no attachment at all and still gets its card. The text at
                 // the end shows that a message after the cards gets its usual bubble and date
                 // line.
                 c.AddMessage(QString(), MESSAGE_TYPE_RED_PACKET);
                 c.AddMessage(QString(), MESSAGE_TYPE_TRANSFER).AddAttachment(0).status = 1;
                 c.AddMessage(QStringLiteral("after"), MESSAGE_TYPE_TEXT);
             },
             {"R", "R", "M+"}},
            {"whatsapp", APP_TYPE_WHATSAPP,
             [file](Conversation& c) {
                 // Nine messages go in and five bubbles come out, each with its date line, as none
                 // of these messages draws more than one.
                 Media(c, 1, MEDIA_KIND_IMAGE, file, file, QStringLiteral("text wins over media"));
                 Media(c, 1, MEDIA_KIND_IMAGE, QString(), QString());          // picture without file
                 Media(c, 1, MEDIA_KIND_LOCATION, QString(), QString());       // location needs none
                 Media(c, 1, MEDIA_KIND_OTHER, file, QString());
                 Media(c, 1, MEDIA_KIND_OTHER, QString(), QString());          // nothing at all
                 Media(c, MESSAGE_TYPE_LOCATION, MEDIA_KIND_LOCATION, QString(), QString());
                 Media(c, MESSAGE_TYPE_LOCATION, 9, QString(), file);          // unknown kind, location kept
                 Media(c, 1, 9, file, file);                                   // unknown kind dropped
                 Media(c, 1, MEDIA_KIND_AUDIO, file, QString());
             },
             {"M+", "M+", "M+", "M+", "M+"}},
            {"kik", APP_TYPE_KIK,
             [file](Conversation& c) {
                 // This one message gives the first two bubbles: the picture with the date line,
                 // then the caption without it. The plain text gives the third, and the other
                 // messages give none.
                 Media(c, 1, MEDIA_KIND_IMAGE, QString(), file, QStringLiteral("caption"));
                 Media(c, 1, MEDIA_KIND_AUDIO, QString(), file, QStringLiteral("dropped with its text"));
                 Media(c, 1, MEDIA_KIND_OTHER, QString(), QString(), QStringLiteral("plain"));
                 Media(c, 1, MEDIA_KIND_OTHER, QString(), QString());
                 Media(c, 1, MEDIA_KIND_VIDEO, file, QString()); // media path alone draws nothing
             },
             {"M+", "M-", "M+"}},
            {"viber", APP_TYPE_VIBER,
             [](Conversation& c) {
                 // An empty text draws nothing here, so the single bubble belongs to the second
                 // message.
                 c.AddMessage(QString());
                 c.AddMessage(QStringLiteral("hello"));
             },
             {"M+"}},
            {"line", APP_TYPE_LINE,
             [](Conversation& c) {
                 // Eight codes with the same text and six bubbles: two of the codes are dropped in
                 // spite of their text.
                 for (int code : {1, 3, 42, 43, 48, 50353, 2, 47})
                     c.AddMessage(QStringLiteral("x"), code);
             },
             Repeat(6, QStringLiteral("M+"))},
            {"message attachments and text", APP_TYPE_MESSAGE,
             [file](Conversation& c) {
                 // Gives three bubbles, "M+ M- M-": two pictures, then the text. The date line
                 // belongs to the message, so just its first bubble carries it.
                 Message& two = c.AddMessage(QStringLiteral("two pictures and text"));
                 two.AddAttachment(ATTACHMENT_TYPE_IMAGE).filePath = file;
                 two.AddAttachment(ATTACHMENT_TYPE_IMAGE).filePath = file;
                 c.AddMessage(QStringLiteral("nothing attached worth a bubble")).AddAttachment(ATTACHMENT_TYPE_NONE);
                 c.AddMessage(QString()).AddAttachment(ATTACHMENT_TYPE_IMAGE); // no file: nothing
                 c.AddMessage(QStringLiteral("after an unknown kind")).AddAttachment(9);
                 // Neither text nor attachment, yet it counts among the five "M+" expected from
                 // these six messages; the one that draws nothing is the picture without a file.
                 c.AddMessage(QString());
                 Message& card = c.AddMessage(QString());
                 card.AddAttachment(ATTACHMENT_TYPE_CONTACT_CARD);
                 card.AddAttachment(ATTACHMENT_TYPE_AUDIO);
             },
             {"M+", "M-", "M-", "M+", "M+", "M+", "M+", "M-"}},
            {"message whose first attachments make no bubble", APP_TYPE_MESSAGE,
             [file](Conversation& c) {
                 // The date line goes to the first bubble that is really made, not to the first
                 // attachment: the two leading attachments draw nothing, so the third gets "M+",
                 // and the location and the text get "M-".
                 Message& late = c.AddMessage(QStringLiteral("and a text"));
                 late.AddAttachment(ATTACHMENT_TYPE_NONE);
                 late.AddAttachment(ATTACHMENT_TYPE_IMAGE); // no file
                 late.AddAttachment(ATTACHMENT_TYPE_IMAGE).filePath = file;
                 late.AddAttachment(ATTACHMENT_TYPE_LOCATION);
             },
             {"M+", "M-", "M-"}},
        };

        for (const Case& test : cases) {
            ChatApplication app(test.app);
            // An empty conversation takes the first row, so whatever the window shows of that row
            // by itself adds no bubbles to those under test.
            app.AddConversation(QStringLiteral("empty"));
            Conversation& conversation = app.AddConversation(QStringLiteral("built"));
            test.fill(conversation);
            // Has to come after fill, which creates the messages, and before the builder, which
            // reads their time. A time set inside fill would be overwritten here.
            for (auto& message : conversation.messages)
                message->time = kTime;
            CThirdAppWinFrame window(&app, 0, false, nullptr);
            RunBuilder(window, test.app, conversation);
            QStringList seen;
            for (QWidget* bubble : Bubbles(window)) {
                seen.append(Describe(bubble));
                QVERIFY2(!ShowsPlaceholder(bubble), test.name);
            }
            // The lists are compared whole, so a missing, extra or misplaced bubble fails alike.
            // The message prints what was seen, such as "viber: M+", and the cases after a failing
            // one are not run.
            QVERIFY2(seen == test.bubbles, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(test.name),
                                                                                    seen.join(QLatin1Char(' ')))));
        }
    }

    void weChatTipsAndRedPacketTexts()
    {
        ChatApplication app(APP_TYPE_WECHAT);
        app.AddConversation(QStringLiteral("empty"));
        Conversation& c = app.AddConversation(QStringLiteral("tips"));
        c.AddMessage(QStringLiteral("  got  SystemMessages_HongbaoIcon.png  "), MESSAGE_TYPE_SYSTEM_TIP);
        c.AddMessage(QStringLiteral("  got  systemmessages_hongbaoicon.png  "), MESSAGE_TYPE_SYSTEM_TIP);
        c.AddMessage(QString(), MESSAGE_TYPE_RED_PACKET).time = QStringLiteral("08:00");
        Message& transfer = c.AddMessage(QString(), MESSAGE_TYPE_TRANSFER);
        Attachment& detail = transfer.AddAttachment(0);
        detail.status = 3;
        detail.title = QStringLiteral("lunch");
        detail.description = QStringLiteral("20.00");
        Message& packet = c.AddMessage(QString(), MESSAGE_TYPE_RED_PACKET);
        packet.AddAttachment(0).title = QStringLiteral("best wishes");
        // The core counts a detail it cannot give: the card shows without a wish.
        for (int code : {MESSAGE_TYPE_RED_PACKET, MESSAGE_TYPE_TRANSFER})
            c.AddMessage(QString(), code).attachments.push_back(nullptr);

        CThirdAppWinFrame window(&app, 0, false, nullptr);
        window.BuildWeChatMessages(0, 7, &c);
        // A snapshot of pointers to the window's widgets. The click at the end removes them, so
        // the texts have to be read before it.
        const QWidgetList bubbles = Bubbles(window);
        QCOMPARE(bubbles.size(), 7);
        // The index is the message's position as well as the bubble's, because each of the seven
        // messages gives exactly one bubble.
        auto text = [&bubbles](int i, const char* label) {
            return bubbles[i]->findChild<QLabel*>(QLatin1String(label))->text();
        };
        // The exact spelling makes a red-packet tip (simplified), any other a system tip.
        QCOMPARE(text(0, "label_content"), QStringLiteral("got SystemMessages_HongbaoIcon.png"));
        // The blanks are the evidence: this tip keeps its leading, trailing and double blanks,
        // while the one before has them trimmed and folded into single ones.
        QCOMPARE(text(1, "label_content"), QStringLiteral("  got  systemmessages_hongbaoicon.png  "));
        QCOMPARE(text(2, "label_time"), QStringLiteral("08:00"));
        QVERIFY(text(2, "label_wish").isEmpty());
        // A card takes its texts from the first attachment: the title becomes the wish and, on a
        // transfer, the description becomes the amount line.
        QCOMPARE(text(3, "label_wish"), QStringLiteral("lunch"));
        QCOMPARE(text(3, "label_getRed"), QStringLiteral("20.00"));
        QCOMPARE(text(4, "label_wish"), QStringLiteral("best wishes"));
        QVERIFY(text(5, "label_wish").isEmpty());
        QVERIFY(text(6, "label_wish").isEmpty());

        // Choosing another conversation clears both kinds of bubble.
        emit window.findChild<QTableWidget*>(QStringLiteral("TableMessageList"))->cellClicked(0, 0);
        // No event loop runs between the click and these checks, so bubbles merely marked with
        // deleteLater would still be found among the window's children.
        QVERIFY(Bubbles(window).isEmpty());
        QVERIFY(window.findChildren<VLRedPacket*>().isEmpty());
        QVERIFY(window.findChildren<VLMessageControl*>().isEmpty());
    }
};

// The windows are widgets, so the test needs the full application object that this macro creates.
QTEST_MAIN(tst_CThirdAppWinFrame_builders)
#include "tst_CThirdAppWinFrame_builders.moc"
