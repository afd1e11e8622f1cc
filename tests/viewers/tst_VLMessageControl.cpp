/*
 * Builds message bubbles from simulated messages and reads back what they would show: text,
 * picture size, style, and which of the side labels are visible. The constructor takes the
 * application kind and the message and already sets the picture for some kinds. A Set call
 * afterwards puts in the text or the picture of the others, and the checks then look up the labels
 * by object name. Pictures are compared pixel by pixel with the skin file scaled in the same way.
 * Geometry is read after a layout pass, since most bubbles are not put on screen.
 */
#include <QLayout>
#include <QTextLayout>
#include <memory>
#include <QtTest>

#include "BubbleFixture.h"
#include "OneLineText.h"
#include "contract/SE_MessageType.h"
#include "VLMessageControl.h"
#include "VLRedPacketBackground.h"

// Makes the enum known to Qt's meta-type system, which a test data column and QFETCH need for
// their type.
Q_DECLARE_METATYPE(SE_ApplicationType)

namespace {

// Finds the label anywhere below the bubble. For an unknown name the result is null and the
// callers use it unchecked, so the names here have to match the object names in the bubble.
QLabel* Part(QWidget* bubble, const char* name)
{
    return bubble->findChild<QLabel*>(QLatin1String(name));
}

QLabel* Content(QWidget* bubble)
{
    return Part(bubble, "label_content");
}

// Asks whether the label would show if the bubble did. Plain isVisible() would be false for all
// labels of a bubble that was never shown.
bool Shows(QWidget* bubble, const char* name)
{
    return Part(bubble, name)->isVisibleTo(bubble);
}

// "WxH", "missing" or "" as a path of the fixture.
QString PathFor(BubbleFixture& files, const QString& picture)
{
    if (picture.isEmpty())
        return QString();
    if (picture == QLatin1String("missing"))
        return files.Missing();
    // "400x300" becomes a picture 400 wide and 300 high.
    const QStringList sides = picture.split(QLatin1Char('x'));
    return files.Picture(sides.at(0).toInt(), sides.at(1).toInt());
}

// Lays the bubble out at its fixed width, as the message column does.
void LayOut(QWidget* bubble)
{
    // A widget that isn't on screen gets no layout events, so the layout is activated by hand.
    // Without it the labels would keep their initial geometry.
    bubble->resize(320, bubble->sizeHint().height());
    bubble->layout()->activate();
}

} // namespace

class tst_VLMessageControl : public QObject
{
    Q_OBJECT

private slots:
    void fittedPictures_data();
    void fittedPictures();
    void messageAndNotePictures();
    void messageVideoWithoutThumbnail();
    void fixedPictures_data();
    void fixedPictures();
    void picturesWithText_data();
    void picturesWithText();
    void textBubbles_data();
    void textBubbles();
    void markupShowsLiterally();
    void hostileTextShowsAsItsRowShowsIt_data();
    void hostileTextShowsAsItsRowShowsIt();
    void sideOfTextBubble_data();
    void sideOfTextBubble();
    void redPacketTipByCaseSensitiveMarker();
    void redPacketTipTextIsSimplified();
    void noPlaceholderShows_data();
    void noPlaceholderShows();
    void systemTipWrapsFrom260Pixels();
    void insertLineBreaks();
    void wordsStayWholeInTextBubbles_data();
    void wordsStayWholeInTextBubbles();
    void longTextShowsItsFirstScreens_data();
    void longTextShowsItsFirstScreens();
    void noteTextBlock();
    void backgroundPaintsOnlyWithAPicture();
    void grabs();

private:
    // Supplies the messages and picture paths. As a member it outlives the bubbles, which live
    // inside the single tests.
    BubbleFixture m_files;
};

// The photo sizes follow from a box of 90x120 for upright pictures and 120x90 for the others,
// keeping the shape. 1000x2000 is scaled by 0.06 to 60x120, and 2000x1000 by the same factor to
// 120x60.
void tst_VLMessageControl::fittedPictures_data()
{
    QTest::addColumn<SE_ApplicationType>("app");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("own");
    QTest::addColumn<QString>("thumbnail");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<QString>("fallback");   // skin picture shown instead, fitted into expected

    QTest::newRow("portrait photo") << APP_TYPE_WECHAT << 3 << 5 << false << "1000x2000" << "" << QSize(60, 120) << "";
    QTest::newRow("landscape photo") << APP_TYPE_WECHAT << 3 << 5 << true << "2000x1000" << "" << QSize(120, 60) << "";
    // The height of 90 is the limit: 2000 times 0.045 is 90 on both sides.
    QTest::newRow("square photo takes the landscape box") << APP_TYPE_WECHAT << 3 << 5 << false << "2000x2000" << ""
                                                          << QSize(90, 90) << "";
    // 60x80 fits the box already, and the factor isn't allowed above 1.
    QTest::newRow("small photo is not enlarged") << APP_TYPE_WECHAT << 3 << 5 << false << "60x80" << "" << QSize(60, 80) << "";
    // 400 has to come down to 120, a factor of 0.3, which leaves 15 of the 50 pixels of width.
    QTest::newRow("narrow photo limited per side") << APP_TYPE_WECHAT << 3 << 5 << false << "50x400" << ""
                                                   << QSize(15, 120) << "";
    // The media file is used because the thumbnail path is empty.
    QTest::newRow("media when no thumbnail") << APP_TYPE_LINE << 3 << 5 << false << "" << "1000x2000" << QSize(60, 120) << "";
    // A thumbnail path that is set wins even if it can't be read: the readable media file is left
    // aside and the failure picture shows.
    QTest::newRow("unreadable thumbnail is not retried with the media")
        << APP_TYPE_WECHAT << 3 << 5 << false << "missing" << "400x300" << QSize(128, 128) << "/Application/openimgfailed.png";
    QTest::newRow("no picture at all") << APP_TYPE_WECHAT << 3 << 5 << false << "" << "" << QSize(128, 128)
                                       << "/Application/openimgfailed.png";
    // Videos get a larger box than photos: 400 comes down to 150, a factor of 0.375, and 300 gives
    // 112.5, which is cut to 112.
    QTest::newRow("wechat video") << APP_TYPE_WECHAT << 43 << 5 << false << "400x300" << "" << QSize(150, 112) << "";
    QTest::newRow("short video") << APP_TYPE_WECHAT << 62 << 5 << true << "400x300" << "" << QSize(150, 112) << "";
    QTest::newRow("line video") << APP_TYPE_LINE << 43 << 5 << false << "300x400" << "" << QSize(112, 150) << "";
    QTest::newRow("own video without picture") << APP_TYPE_WECHAT << 43 << 5 << true << "missing" << "" << QSize(130, 122)
                                               << "/AppImages/SelfSendVideo.png";
    QTest::newRow("received video without picture") << APP_TYPE_WECHAT << 43 << 5 << false << "" << "" << QSize(130, 122)
                                                    << "/AppImages/OtherSendVideo.png";
    // The same 400x300 file that gives 150x112 in other applications is limited to 120x90 here.
    QTest::newRow("whatsapp video takes the photo boxes") << APP_TYPE_WHATSAPP << 0 << 1 << false << "400x300" << ""
                                                          << QSize(120, 90) << "";
    QTest::newRow("whatsapp own video without picture") << APP_TYPE_WHATSAPP << 0 << 1 << true << "" << "" << QSize(130, 122)
                                                        << "/AppImages/WhatsAppSelfSendVideo.png";
    QTest::newRow("whatsapp image") << APP_TYPE_WHATSAPP << 0 << 0 << true << "" << "2000x1000" << QSize(120, 60) << "";
    // The kind differs from the image and video rows above, yet a thumbnail path is enough for the
    // picture to show.
    QTest::newRow("whatsapp other kind with media") << APP_TYPE_WHATSAPP << 0 << 5 << false << "1000x2000" << ""
                                                    << QSize(60, 120) << "";
    QTest::newRow("kik image") << APP_TYPE_KIK << 0 << 0 << false << "2000x1000" << "" << QSize(120, 60) << "";
    QTest::newRow("kik video") << APP_TYPE_KIK << 0 << 1 << false << "400x300" << "" << QSize(150, 112) << "";
}

// No Set call is made: whatever the label holds here was put there by the constructor from the
// message's fields.
void tst_VLMessageControl::fittedPictures()
{
    QFETCH(SE_ApplicationType, app);
    QFETCH(int, code);
    QFETCH(int, kind);
    QFETCH(bool, own);
    QFETCH(QString, thumbnail);
    QFETCH(QString, media);
    QFETCH(QSize, expected);
    QFETCH(QString, fallback);

    SimulatedMessage::Fields fields;
    fields.nTypeCode = code;
    fields.nMediaKind = kind;
    fields.bSelfSend = own;
    fields.strThumbnailPath = PathFor(m_files, thumbnail);
    fields.strMediaPath = PathFor(m_files, media);
    VLMessageControl bubble(app, m_files.Message(fields), nullptr);

    QLabel* content = Content(&bubble);
    if (fallback.isEmpty()) {
        QCOMPARE(content->pixmap(Qt::ReturnByValue).size(), expected);
    } else {
        const QImage shown = ShownImage(content);
        QCOMPARE(shown, Fitted(fallback, expected));
        // The row gives the box, and the fitted picture can be smaller than it. The checks below
        // need the size that really shows.
        expected = shown.size();
    }
    // Minimum and maximum both equal the picture, so the layout can neither stretch nor squeeze
    // the label.
    QCOMPARE(content->minimumSize(), expected);
    QCOMPARE(content->maximumSize(), expected);
    QVERIFY(!Shows(&bubble, "label_leftSend"));
    QVERIFY(!Shows(&bubble, "label_rightSend"));
}

// For these two kinds the picture isn't taken from the message; the test hands over a path after
// construction. Own and received pictures also differ in which side gets the filler.
void tst_VLMessageControl::messageAndNotePictures()
{
    SimulatedMessage::Fields fields;
    fields.bSelfSend = true;
    VLMessageControl own(APP_TYPE_MESSAGE, m_files.Message(fields), nullptr);
    own.SetMessageImage(m_files.Picture(2000, 1000));
    // One box for every shape.
    QCOMPARE(Content(&own)->pixmap(Qt::ReturnByValue).size(), QSize(90, 45));
    QVERIFY(Content(&own)->styleSheet().contains(QLatin1String("rgb(255, 255, 255)")));
    // The filler on the other side pushes the picture over.
    QVERIFY(Shows(&own, "label_leftSend"));
    // The side label has two uses: a tail beside a text, and here an empty space 100 pixels wide.
    QCOMPARE(Part(&own, "label_leftSend")->minimumWidth(), 100);
    QVERIFY(!Shows(&own, "label_rightSend"));
    // The alignment also holds vertical flags, so they are masked out before comparing.
    QCOMPARE(Part(&own, "label_date")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    fields.bSelfSend = false;
    VLMessageControl received(APP_TYPE_MESSAGE, m_files.Message(fields), nullptr);
    received.SetMessageImage(m_files.Missing());
    // The failure picture gets a box of 128x128, larger than the one for a picture that can be
    // read.
    QCOMPARE(ShownImage(Content(&received)), Fitted(QStringLiteral("/Application/openimgfailed.png"), QSize(128, 128)));
    QVERIFY(Shows(&received, "label_rightSend"));
    QVERIFY(!Shows(&received, "label_leftSend"));
    QCOMPARE(Part(&received, "label_date")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    VLMessageControl note(APP_TYPE_NOTE, m_files.Message({}), nullptr);
    note.SetNoteImage(m_files.Missing());
    // In a note the failure picture has to keep to the note's own box of 90x120.
    QCOMPARE(ShownImage(Content(&note)), Fitted(QStringLiteral("/Application/openimgfailed.png"), QSize(90, 120)));
    VLMessageControl notePhoto(APP_TYPE_NOTE, m_files.Message({}), nullptr);
    notePhoto.SetNoteImage(m_files.Picture(50, 400));
    // 120/400 is 0.3, and 0.3 times 50 is 15, the same result as for a narrow photo in a chat.
    QCOMPARE(Content(&notePhoto)->pixmap(Qt::ReturnByValue).size(), QSize(15, 120));
}

// Message videos show a fixed skin picture at its natural size when there is no usable thumbnail,
// and the fitted thumbnail otherwise.
void tst_VLMessageControl::messageVideoWithoutThumbnail()
{
    const QImage video(SkinPicture(QStringLiteral("/scanresult/WeChatSendVideo.png")));
    // An empty path and a path to no file have to lead to the same picture.
    for (const QString& thumbnail : {QString(), m_files.Missing()}) {
        SimulatedMessage::Fields fields;
        fields.bSelfSend = false;
        fields.strThumbnailPath = thumbnail;
        VLMessageControl bubble(APP_TYPE_MESSAGE, m_files.Message(fields), nullptr);
        bubble.SetMessageVideo();
        // Two images count as equal just when their formats match too, so the skin picture is
        // converted before comparing.
        QCOMPARE(ShownImage(Content(&bubble)), video.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(Content(&bubble)->width(), video.width());
        QCOMPARE(Content(&bubble)->minimumWidth(), video.width());
        QVERIFY(Shows(&bubble, "label_rightSend"));
        QCOMPARE(Part(&bubble, "label_rightSend")->minimumWidth(), 100);
        QVERIFY(!Shows(&bubble, "label_leftSend"));
    }

    SimulatedMessage::Fields fields;
    fields.strThumbnailPath = m_files.Picture(400, 300);
    VLMessageControl withThumbnail(APP_TYPE_MESSAGE, m_files.Message(fields), nullptr);
    withThumbnail.SetMessageVideo();
    // 400 comes down to 90, a factor of 0.225; 300 gives 67.5, cut to 67. A message video thus
    // gets the small message box and not the 150 pixels of the chat videos.
    QCOMPARE(Content(&withThumbnail)->pixmap(Qt::ReturnByValue).size(), QSize(90, 67));
}

// Lists pictures that are shown as they are, without scaling. For the chat applications the type
// code or the media kind selects the picture during construction; the last three rows have neutral
// values and rely on the call.
void tst_VLMessageControl::fixedPictures_data()
{
    QTest::addColumn<SE_ApplicationType>("app");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("own");
    QTest::addColumn<QString>("call");       // a Message builder operation, or "" for the initialiser's picture
    QTest::addColumn<QString>("picture");

    QTest::newRow("wechat own card") << APP_TYPE_WECHAT << 42 << 5 << true << "" << "/AppImages/SelfSendContactCard.png";
    QTest::newRow("wechat received card") << APP_TYPE_WECHAT << 42 << 5 << false << "" << "/AppImages/OtherSendContactCard.png";
    QTest::newRow("wechat received location") << APP_TYPE_WECHAT << 48 << 5 << false << ""
                                              << "/AppImages/OtherSendLocation.png";
    // LINE shares its own card with WhatsApp, while its own location in the next row uses the
    // general one.
    QTest::newRow("line own card") << APP_TYPE_LINE << 42 << 5 << true << "" << "/AppImages/WhatAppSelfSendContactCard.png";
    QTest::newRow("line own location") << APP_TYPE_LINE << 48 << 5 << true << "" << "/AppImages/SelfSendLocation.png";
    QTest::newRow("whatsapp own card") << APP_TYPE_WHATSAPP << 0 << 4 << true << ""
                                       << "/AppImages/WhatAppSelfSendContactCard.png";
    QTest::newRow("whatsapp received audio") << APP_TYPE_WHATSAPP << 0 << 2 << false << ""
                                             << "/AppImages/WhatAppOtherSendAudio.png";
    // Here the code decides and not the kind, unlike the two WhatsApp rows above, where the code
    // is 0.
    QTest::newRow("whatsapp location by code") << APP_TYPE_WHATSAPP << 48 << 3 << true << ""
                                               << "/AppImages/SelfSendLocation.png";
    QTest::newRow("message own audio") << APP_TYPE_MESSAGE << 0 << 5 << true << "audio" << "/AppImages/WhatAppSelfSendAudio.png";
    QTest::newRow("message received card") << APP_TYPE_MESSAGE << 0 << 5 << false << "card"
                                           << "/AppImages/OtherSendContactCard.png";
    // Not the location picture of the chat rows: received message locations have a different one.
    QTest::newRow("message received location") << APP_TYPE_MESSAGE << 0 << 5 << false << "location"
                                               << "/AppImages/WeChatSendLocation.png";
}

void tst_VLMessageControl::fixedPictures()
{
    QFETCH(SE_ApplicationType, app);
    QFETCH(int, code);
    QFETCH(int, kind);
    QFETCH(bool, own);
    QFETCH(QString, call);
    QFETCH(QString, picture);

    SimulatedMessage::Fields fields;
    fields.nTypeCode = code;
    fields.nMediaKind = kind;
    fields.bSelfSend = own;
    // Takes out the fixture's default text, so that the picture is all the label has to show.
    fields.strContent.clear();
    VLMessageControl bubble(app, m_files.Message(fields), nullptr);
    if (call == QLatin1String("audio"))
        bubble.SetMessageAudio();
    else if (call == QLatin1String("card"))
        bubble.SetMessageContactCard();
    else if (call == QLatin1String("location"))
        bubble.SetMessageLocation();

    const QImage expected = QImage(SkinPicture(picture)).convertToFormat(QImage::Format_ARGB32);
    // A skin file that fails to load gives a null image, and a label without a picture could then
    // pass as equal.
    QVERIFY(!expected.isNull());
    QCOMPARE(ShownImage(Content(&bubble)), expected);
    QCOMPARE(Content(&bubble)->minimumSize(), expected.size());
    QCOMPARE(Content(&bubble)->maximumSize(), expected.size());
}

// These bubbles have a picture behind the text. Audio is 131 wide and calls are 202, and the
// padding of 40 or 50 pixels is on the right for own and on the left for received ones.
void tst_VLMessageControl::picturesWithText_data()
{
    QTest::addColumn<SE_ApplicationType>("app");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("own");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("padding");

    QTest::newRow("own voice") << APP_TYPE_WECHAT << 34 << true << "/AppImages/SelfSendAudio.png" << QSize(131, 38)
                               << "padding-right:40px";
    QTest::newRow("received line audio") << APP_TYPE_LINE << 50353 << false << "/AppImages/OtherSendAudio.png"
                                         << QSize(131, 38) << "padding-left:40px";
    QTest::newRow("received voice call") << APP_TYPE_WECHAT << 50150 << false << "/AppImages/OtherSendVoiceCall.png"
                                         << QSize(202, 38) << "padding-left:50px";
    QTest::newRow("own video chat") << APP_TYPE_WECHAT << 40350 << true << "/AppImages/SelfSendVideoChat.png"
                                    << QSize(202, 38) << "padding-right:50px";
}

void tst_VLMessageControl::picturesWithText()
{
    QFETCH(SE_ApplicationType, app);
    QFETCH(int, code);
    QFETCH(bool, own);
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(QString, padding);

    SimulatedMessage::Fields fields;
    fields.nTypeCode = code;
    fields.bSelfSend = own;
    fields.strContent = QStringLiteral("0:42");
    VLMessageControl bubble(app, m_files.Message(fields), nullptr);
    // Needed after construction: it is the call that these four message types share for putting
    // their text on the picture.
    bubble.SetVoice();

    // The picture is painted by the widget behind the label, not held by the label, so it has to
    // be checked there.
    auto* background = bubble.findChild<VLRedPacketBackground*>(QStringLiteral("widget"));
    QCOMPARE(background->size(), size);
    QCOMPARE(background->minimumSize(), size);
    // Stretched to the given size regardless of its shape, unlike photos, which keep theirs.
    QCOMPARE(OwnPainting(background), Stretched(SkinPicture(picture), size));
    QCOMPARE(Content(&bubble)->text(), QStringLiteral("0:42"));
    QVERIFY(Content(&bubble)->styleSheet().contains(padding));
    // The text is set on the side where the padding is, so the two have to change together.
    QCOMPARE(Content(&bubble)->alignment() & Qt::AlignHorizontal_Mask, own ? Qt::AlignRight : Qt::AlignLeft);
}

// Runs the same four texts through three ways of setting a bubble's text, because each way has to
// clean its input by itself.
void tst_VLMessageControl::hostileTextShowsAsItsRowShowsIt_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString rlo = QStringLiteral(u"Evil \u202Egnp.exe and forced LTR");
    // The length is passed because the text would otherwise end at the NUL: 6 letters, the NUL and
    // 5 letters make 12.
    const QString nul = QString::fromUtf16(u"Before\0After", 12);
    // Has a bell and an escape, each replaced by one U+FFFD, and a CR LF that becomes a single
    // line break. The "[1m" after the escape is ordinary text and stays.
    const QString controls = QStringLiteral(u"a\u0007b\u001B[1mc\r\nd");
    const QStringList calls{"text", "whatsapp", "message"};
    for (const QString& call : calls) {
        // The override character is removed, so the letters after it show in the order in which
        // they are stored.
        QTest::addRow("%s: right-to-left override", qPrintable(call)) << call << rlo << "Evil gnp.exe and forced LTR";
        QTest::addRow("%s: NUL", qPrintable(call)) << call << nul << QStringLiteral(u"Before\uFFFDAfter");
        QTest::addRow("%s: controls and CR LF", qPrintable(call)) << call << controls << QStringLiteral(u"a\uFFFDb\uFFFD[1mc\nd");
        // The embedding is never closed in the input. It becomes an isolate that is closed before
        // the line break, so the z on the next line keeps its own direction.
        QTest::addRow("%s: embedding", qPrintable(call))
            << call << QStringLiteral(u"x\u202By\nz") << QStringLiteral(u"x\u2067y\u2069\nz");
    }
}

// After checking the bubble's text it compares its first line with the first line of the raw text,
// both made into one line. The raw text is split at CR or LF, since its CR LF hasn't been folded
// yet.
void tst_VLMessageControl::hostileTextShowsAsItsRowShowsIt()
{
    QFETCH(QString, call);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    SimulatedMessage::Fields fields;
    fields.strContent = text;
    const SE_ApplicationType app = call == QLatin1String("text")       ? APP_TYPE_WECHAT
                                   : call == QLatin1String("whatsapp") ? APP_TYPE_WHATSAPP
                                                                       : APP_TYPE_MESSAGE;
    // The text goes into the message as well, because two of the three calls below take no
    // argument and read it from there.
    VLMessageControl bubble(app, m_files.Message(fields, {}), nullptr);
    if (call == QLatin1String("text"))
        bubble.SetText(text);
    else if (call == QLatin1String("whatsapp"))
        bubble.SetWhatsAppText();
    else
        bubble.SetMessageText();
    QCOMPARE(bubble.findChild<QLabel*>(QStringLiteral("label_content"))->text(), shown);
    // The row's line is the bubble's first line, as one line.
    QCOMPARE(OneLineText::Safe(shown.section(QLatin1Char('\n'), 0, 0)),
             OneLineText::Safe(text.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0)));
}

// Each row names the call that sets the text, the bubble colour and the side labels expected to
// show. The colour depends on the application and, within it, on who sent the message.
void tst_VLMessageControl::textBubbles_data()
{
    QTest::addColumn<SE_ApplicationType>("app");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("group");
    QTest::addColumn<int>("attachments");   // titles "one", "two", ...
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");    // of the bubble's style
    QTest::addColumn<QString>("tail");      // "left", "right" or "" for none shown

    const QString hello = QStringLiteral("Hello");
    QTest::newRow("wechat own text") << APP_TYPE_WECHAT << 1 << true << false << 0 << "text" << hello << "#a0e75a" << "right";
    QTest::newRow("wechat received text") << APP_TYPE_WECHAT << 1 << false << false << 0 << "text" << hello << "#e6e6e6"
                                          << "left";
    // With no emoji picture the bubble falls back to a word in brackets and shows no tail.
    QTest::newRow("wechat own emoji without picture") << APP_TYPE_WECHAT << 47 << true << false << 0 << "emoji" << "[Emoji]"
                                                      << "#a0e75a" << "";
    QTest::newRow("wechat received emoji without picture") << APP_TYPE_WECHAT << 47 << false << false << 0 << "emoji"
                                                           << "[Emoji]" << "#e6e6e6" << "";
    // The parts supply the text, not the content "Hello" that the message also has, so without
    // parts the bubble is empty.
    QTest::newRow("app text without attachments") << APP_TYPE_WECHAT << 40049 << true << false << 0 << "app" << ""
                                                  << "#a0e75a" << "right";
    // The titles are joined in order, one on each line.
    QTest::newRow("app text of three parts") << APP_TYPE_WECHAT << 70049 << false << false << 3 << "app"
                                             << "one\ntwo\nthree" << "#e6e6e6" << "left";
    QTest::newRow("line own text") << APP_TYPE_LINE << 1 << true << false << 0 << "text" << hello << "#b4eb89" << "";
    // A code that LINE has no picture for is treated as text.
    QTest::newRow("line other code is text") << APP_TYPE_LINE << 49 << false << false << 0 << "text" << hello << "#e6e6e6"
                                             << "";
    QTest::newRow("kik own text") << APP_TYPE_KIK << 0 << true << false << 0 << "text" << hello << "#9bde6d" << "";
    // The sender's name goes on a line of its own in front of the text. It appears in groups and
    // for received messages, as the next two rows show by leaving out one condition each.
    QTest::newRow("whatsapp received group text") << APP_TYPE_WHATSAPP << 0 << false << true << 0 << "whatsapp"
                                                  << "Ann:\nHello" << "#e6e6e6" << "left";
    QTest::newRow("whatsapp own group text") << APP_TYPE_WHATSAPP << 0 << true << true << 0 << "whatsapp" << hello
                                             << "#dbf7c7" << "right";
    QTest::newRow("whatsapp received text outside a group") << APP_TYPE_WHATSAPP << 0 << false << false << 0 << "whatsapp"
                                                            << hello << "#e6e6e6" << "left";
    // "both" means that both side labels are visible. The picture check in the test body is
    // skipped for such rows.
    QTest::newRow("message own text") << APP_TYPE_MESSAGE << 0 << true << false << 0 << "message" << hello << "#1f6ae8"
                                      << "both";
    QTest::newRow("message received text") << APP_TYPE_MESSAGE << 0 << false << false << 0 << "message" << hello
                                           << "#e6e6e6" << "both";
    QTest::newRow("viber own text") << APP_TYPE_VIBER << 0 << true << false << 0 << "viber" << hello << "#c9eaf6" << "both";
}

void tst_VLMessageControl::textBubbles()
{
    QFETCH(SE_ApplicationType, app);
    QFETCH(int, code);
    QFETCH(bool, own);
    QFETCH(bool, group);
    QFETCH(int, attachments);
    QFETCH(QString, call);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QFETCH(QString, tail);

    // Limits the attachments column to 3, as the column's value is used as an index here.
    static const char* const titles[] = {"one", "two", "three"};
    std::vector<SimulatedAttachment::Fields> parts;
    for (int i = 0; i < attachments; ++i) {
        SimulatedAttachment::Fields part;
        part.strTitle = QLatin1String(titles[i]);
        parts.push_back(part);
    }
    SimulatedMessage::Fields fields;
    fields.nTypeCode = code;
    fields.bSelfSend = own;
    fields.bGroup = group;
    fields.strContent = QStringLiteral("Hello");
    fields.strSenderName = QStringLiteral("Ann");
    fields.nMediaKind = app == APP_TYPE_WHATSAPP ? 0 : 5;   // a WhatsApp text wins over its picture
    fields.strThumbnailPath = app == APP_TYPE_WHATSAPP ? m_files.Picture(60, 80) : QString();
    VLMessageControl bubble(app, m_files.Message(fields, parts), nullptr);
    bubble.SetDate(QStringLiteral("2024-05-01 10:00:00"));
    if (call == QLatin1String("text"))
        bubble.SetText(fields.strContent);
    else if (call == QLatin1String("app"))
        bubble.SetAppText();
    else if (call == QLatin1String("emoji"))
        bubble.SetEmoji();
    else if (call == QLatin1String("whatsapp"))
        bubble.SetWhatsAppText();
    else if (call == QLatin1String("message"))
        bubble.SetMessageText();
    else if (call == QLatin1String("viber")) {
        // The order matters: the message text call gives the bubble its normal look, and the Viber
        // call then changes the style.
        bubble.SetMessageText();
        bubble.SetViberStyle();
    }

    QLabel* content = Content(&bubble);
    QCOMPARE(content->text(), text);
    // A label holds a text or a picture. For WhatsApp this shows that the text call has replaced
    // the picture set from the thumbnail.
    QVERIFY(content->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(content->textFormat(), Qt::PlainText);
    QVERIFY2(content->styleSheet().contains(colour), qPrintable(content->styleSheet()));
    QCOMPARE(Shows(&bubble, "label_leftSend"), tail == QLatin1String("left") || tail == QLatin1String("both"));
    QCOMPARE(Shows(&bubble, "label_rightSend"), tail == QLatin1String("right") || tail == QLatin1String("both"));
    // A tail on one side has to have a picture too; a visible but empty label would pass the two
    // checks above.
    if (tail == QLatin1String("left") || tail == QLatin1String("right")) {
        QLabel* shown = Part(&bubble, tail == QLatin1String("left") ? "label_leftSend" : "label_rightSend");
        QVERIFY(!shown->pixmap(Qt::ReturnByValue).isNull());
    }
    // The deletion marks and the red packet icon belong to other states and have to stay hidden
    // for plain texts.
    QVERIFY(!Shows(&bubble, "label_leftDeleteMark"));
    QVERIFY(!Shows(&bubble, "label_rightDeleteMark"));
    QVERIFY(!Shows(&bubble, "label_getRedPacketIcon"));
    QCOMPARE(Part(&bubble, "label_date")->text(), QStringLiteral("2024-05-01 10:00:00"));
}

// Puts tags, an entity, a link and an image into the text, the sender and the date. Labels guess
// the format by default and would render such text, so plain text has to be set explicitly.
void tst_VLMessageControl::markupShowsLiterally()
{
    const QString markup = QStringLiteral("<b>bold</b> &amp; <a href=\"http://example.com\">link</a><img src=\"x.png\">");
    SimulatedMessage::Fields fields;
    fields.strContent = markup;
    // In a group the sender's name ends up in the bubble as well, so it needs the same treatment
    // as the text.
    fields.strSenderName = QStringLiteral("<i>Eve</i>");
    fields.bGroup = true;
    fields.nMediaKind = 5;
    for (SE_ApplicationType app : {APP_TYPE_WECHAT, APP_TYPE_WHATSAPP, APP_TYPE_MESSAGE}) {
        VLMessageControl bubble(app, m_files.Message(fields), nullptr);
        bubble.SetDate(markup);
        if (app == APP_TYPE_WECHAT)
            bubble.SetText(markup);
        else if (app == APP_TYPE_WHATSAPP)
            bubble.SetWhatsAppText();
        else
            bubble.SetMessageText();
        QLabel* content = Content(&bubble);
        QCOMPARE(content->textFormat(), Qt::PlainText);
        QVERIFY(!content->openExternalLinks());
        // Breaks for the width may fall anywhere in the markup, so they are removed before
        // comparing.
        QString shown = content->text();
        shown.remove(QLatin1Char('\n'));
        // Compares the end only, because the WhatsApp bubble starts with the sender's name.
        QVERIFY2(shown.endsWith(markup), qPrintable(shown));
        QCOMPARE(Part(&bubble, "label_date")->textFormat(), Qt::PlainText);
        if (app == APP_TYPE_WHATSAPP)
            QVERIFY(shown.startsWith(QLatin1String("<i>Eve</i>:")));
    }
}

void tst_VLMessageControl::sideOfTextBubble_data()
{
    QTest::addColumn<SE_ApplicationType>("app");
    QTest::addColumn<bool>("own");
    QTest::newRow("wechat own") << APP_TYPE_WECHAT << true;
    QTest::newRow("wechat received") << APP_TYPE_WECHAT << false;
    QTest::newRow("message own") << APP_TYPE_MESSAGE << true;
    QTest::newRow("message received") << APP_TYPE_MESSAGE << false;
}

// Checks positions in pixels after a layout pass at 320, the width LayOut() gives a bubble.
void tst_VLMessageControl::sideOfTextBubble()
{
    QFETCH(SE_ApplicationType, app);
    QFETCH(bool, own);
    SimulatedMessage::Fields fields;
    fields.bSelfSend = own;
    fields.strContent = QStringLiteral("Hi");
    VLMessageControl bubble(app, m_files.Message(fields), nullptr);
    bubble.SetDate(QStringLiteral("10:00"));
    if (app == APP_TYPE_WECHAT) {
        bubble.SetText(fields.strContent);
        // In a chat the side is set by a separate call after the text, while the message text call
        // below takes care of it itself.
        bubble.SetSide();
    } else {
        bubble.SetMessageText();
    }
    LayOut(&bubble);

    QLabel* content = Content(&bubble);
    // The label may sit inside other widgets, so its corner is converted to the bubble's
    // coordinates first.
    const QRect box(content->mapTo(&bubble, QPoint()), content->size());
    // The fixed width makes the next checks meaningful: QRect::right() is left plus width minus 1,
    // so an own bubble 210 wide has to start at 99 or later to reach 308.
    QCOMPARE(content->width(), 210);
    // The tail and the spacings are all that is left beside the bubble.
    if (own)
        QVERIFY2(box.right() >= 320 - 12, qPrintable(QString::number(box.right())));
    else
        QVERIFY2(box.left() <= 12, qPrintable(QString::number(box.left())));
    QLabel* date = Part(&bubble, "label_date");
    QCOMPARE(date->alignment() & Qt::AlignHorizontal_Mask, own ? Qt::AlignRight : Qt::AlignLeft);
    // The date is moved in by 6 pixels on the side of its bubble.
    QVERIFY(date->styleSheet().contains(own ? QLatin1String("padding-right: 6px") : QLatin1String("padding-left: 6px")));
}

// Compares a red packet tip, where the icon element turns into the icon label, with a system tip
// that has the same element in lower case and shows it as text.
void tst_VLMessageControl::redPacketTipByCaseSensitiveMarker()
{
    SimulatedMessage::Fields fields;
    fields.nTypeCode = MESSAGE_TYPE_SYSTEM_TIP;
    fields.strContent = QStringLiteral("<img src=\"SystemMessages_HongbaoIcon.png\"/> Ann opened your Red Packet");
    VLMessageControl tip(APP_TYPE_WECHAT, m_files.Message(fields), nullptr);
    tip.SetRedPacketTip();
    QVERIFY(Shows(&tip, "label_getRedPacketIcon"));
    QVERIFY(!Shows(&tip, "label_date"));
    QVERIFY(!Shows(&tip, "label_leftSend"));
    QVERIFY(!Shows(&tip, "label_rightSend"));
    // The core's icon element is drawn by the icon label; the rest is text.
    QCOMPARE(Content(&tip)->text(), QStringLiteral("Ann opened your Red Packet"));
    QCOMPARE(Content(&tip)->textFormat(), Qt::PlainText);
    // A tip that fits on one line is 20 pixels high.
    QCOMPARE(Content(&tip)->height(), 20);
    auto* background = tip.findChild<VLRedPacketBackground*>(QStringLiteral("widget"));
    // Has to come before the background is compared, because the picture is stretched to the size
    // that the layout gives the widget.
    LayOut(&tip);
    QCOMPARE(OwnPainting(background), Stretched(SkinPicture(QStringLiteral("/AppImages/SystemTipBackground.png")),
                                                 background->size()));

    fields.strContent = QStringLiteral("<img src=\"systemmessages_hongbaoicon.png\"/> Ann opened your Red Packet");
    VLMessageControl system(APP_TYPE_WECHAT, m_files.Message(fields), nullptr);
    system.SetSystemTip();
    QVERIFY(!Shows(&system, "label_getRedPacketIcon"));
    QVERIFY(!Shows(&system, "label_date"));
    QVERIFY(Content(&system)->styleSheet().contains(QLatin1String("#d5d5d5")));
    // The whole content shows, element included, since nothing was recognised as the icon.
    QCOMPARE(Content(&system)->text(), fields.strContent);
    QCOMPARE(Content(&system)->textFormat(), Qt::PlainText);
}

void tst_VLMessageControl::redPacketTipTextIsSimplified()
{
    SimulatedMessage::Fields fields;
    fields.nTypeCode = MESSAGE_TYPE_RED_PACKET_TIP;
    // Has blanks at both ends, a line break, a run of blanks and a tab; each run becomes one blank
    // and the ends go.
    fields.strContent = QStringLiteral("  Ann \n opened   your\tRed Packet  ");
    VLMessageControl tip(APP_TYPE_WECHAT, m_files.Message(fields), nullptr);
    tip.SetRedPacketTip();
    QCOMPARE(Content(&tip)->text(), QStringLiteral("Ann opened your Red Packet"));
    QVERIFY(Shows(&tip, "label_getRedPacketIcon"));
    // Nothing else shaped like a tag is taken out of the record's text.
    fields.strContent = QStringLiteral("I <3 you > ok <b>bold</b> <img src=\"other.png\"/>");
    // A new bubble for the changed text: the fields were passed on when the first one was built.
    VLMessageControl heart(APP_TYPE_WECHAT, m_files.Message(fields), nullptr);
    heart.SetRedPacketTip();
    QCOMPARE(Content(&heart)->text(), fields.strContent);
    QCOMPARE(Content(&heart)->textFormat(), Qt::PlainText);
    QCOMPARE(Content(&heart)->height(), 20);

    // A tip longer than its line wraps inside the bubble rather than being cut.
    fields.strContent = QStringLiteral("<img src=\"SystemMessages_HongbaoIcon.png\"/> Wilma Wik opened the Red Packet you sent to the family group");
    VLMessageControl longTip(APP_TYPE_WECHAT, m_files.Message(fields), nullptr);
    // The text is about twice as long as a single line can hold, so the label has to wrap and grow
    // in height.
    longTip.SetRedPacketTip();
    // As the message column lays it out: its height for its width.
    QVERIFY(longTip.hasHeightForWidth());
    // Height follows from width for a wrapped text. Using the size hint instead could give a
    // height that belongs to another width.
    longTip.resize(320, longTip.heightForWidth(320));
    longTip.show();
    // Lets the layout work queued by show() run, so that the geometry below is final.
    QCoreApplication::processEvents();
    QLabel* text = Content(&longTip);
    QCOMPARE(text->text(), QStringLiteral("Wilma Wik opened the Red Packet you sent to the family group"));
    QVERIFY(text->wordWrap());
    const QRect line(text->mapTo(&longTip, QPoint()), text->size());
    QVERIFY2(line.left() >= 0 && line.right() < 320, qPrintable(QStringLiteral("%1..%2").arg(line.left()).arg(line.right())));
    // Checks that the label got at least the height its wrapped text needs; with less, the last
    // line would be cut off.
    QVERIFY2(text->height() >= text->heightForWidth(text->width()),
             qPrintable(QStringLiteral("%1 < %2").arg(text->height()).arg(text->heightForWidth(text->width()))));
    // Centred: both sides keep free room.
    LayOut(&tip);
    QWidget* background = tip.findChild<VLRedPacketBackground*>(QStringLiteral("widget"));
    const QRect box(background->mapTo(&tip, QPoint()), background->size());
    // With the next check this keeps the box between 40 and 279 of the 320 pixels.
    QVERIFY(box.left() >= 40);
    QVERIFY(320 - box.right() > 40);
}

// The application is a plain int because two rows use values outside the enum: -1 for the
// constructor without a message, and 99 for a kind that the bubble doesn't know.
void tst_VLMessageControl::noPlaceholderShows_data()
{
    QTest::addColumn<int>("app");
    QTest::addColumn<bool>("withMessage");
    QTest::addColumn<QString>("date");
    QTest::newRow("form alone") << -1 << false << QString();
    QTest::newRow("unknown kind") << 99 << true << QStringLiteral("10:00");
    // A null date means that SetDate() isn't called. The next row has an empty but not null one,
    // so there the call is made with an empty text.
    QTest::newRow("wechat, date never set") << int(APP_TYPE_WECHAT) << true << QString();
    QTest::newRow("kik, empty date") << int(APP_TYPE_KIK) << true << QStringLiteral("");
    QTest::newRow("message without its message") << int(APP_TYPE_MESSAGE) << false << QStringLiteral("10:00");
    QTest::newRow("note without its message") << int(APP_TYPE_NOTE) << false << QString();
    QTest::newRow("note") << int(APP_TYPE_NOTE) << true << QString();
}

void tst_VLMessageControl::noPlaceholderShows()
{
    QFETCH(int, app);
    QFETCH(bool, withMessage);
    QFETCH(QString, date);
    SimulatedMessage::Fields fields;
    fields.strContent = QStringLiteral("Buy milk");
    SimulatedMessage* message = withMessage ? m_files.Message(fields) : nullptr;
    // A negative value selects the constructor that takes just a parent, leaving the form as it
    // was set up.
    std::unique_ptr<VLMessageControl> bubble(app < 0 ? new VLMessageControl(nullptr)
                                                     : new VLMessageControl(SE_ApplicationType(app), message, nullptr));
    // Tests for null and not for empty, which keeps the two date rows apart.
    if (!date.isNull())
        bubble->SetDate(date);
    // Called for the row without a message too: the note's text comes from the argument, so it has
    // to show either way.
    if (app == APP_TYPE_NOTE)
        bubble->SetNoteText(QStringLiteral("Buy milk"));
    bubble->show();
    LayOut(bubble.get());

    for (QLabel* label : bubble->findChildren<QLabel*>()) {
        // Hidden labels may keep such a word; it matters just for those that would show.
        if (label->isVisibleTo(bubble.get()))
            QVERIFY2(!QStringList({"dateTime", "l", "icon", "r"}).contains(label->text()),
                     qPrintable(label->objectName() + QLatin1Char('=') + label->text()));
    }
    // A date line shows only with a date.
    QCOMPARE(Shows(bubble.get(), "label_date"), !date.isEmpty() && app != APP_TYPE_NOTE);
    if (app == APP_TYPE_NOTE) {
        // The note's text shows in its block, message or none.
        QCOMPARE(bubble->minimumWidth(), 400);
        QVERIFY(Shows(bubble.get(), "label_content"));
        QCOMPARE(Content(bubble.get())->text(), QStringLiteral("Buy milk"));
    }
}

// Builds two texts that differ by one character and lie on both sides of 260 pixels, so a limit
// that is off by more than that character's width fails.
void tst_VLMessageControl::systemTipWrapsFrom260Pixels()
{
    QFont font(QStringLiteral("Segoe UI"));
    // Has to be the font in which the tip is measured, or the two texts wouldn't meet at the
    // limit.
    font.setPixelSize(10);
    const QFontMetrics metrics(font);
    QString shorter;
    QString text = QStringLiteral("i");
    // Keeps the previous text at each step. When the loop ends, "shorter" is the last one below
    // 260 and "text" the first at or above it.
    while (metrics.horizontalAdvance(text) < 260) {
        shorter = text;
        // Adds an m when the length is a multiple of 5 and an i otherwise.
        text += QLatin1Char(text.size() % 5 ? 'i' : 'm');
    }
    QVERIFY(metrics.horizontalAdvance(shorter) < 260);

    SimulatedMessage::Fields fields;
    fields.nTypeCode = MESSAGE_TYPE_SYSTEM_TIP;
    fields.strContent = shorter;
    VLMessageControl narrow(APP_TYPE_WECHAT, m_files.Message(fields), nullptr);
    narrow.SetSystemTip();
    QVERIFY(!Content(&narrow)->wordWrap());
    // Below the limit the label isn't held to 260 pixels, so the tip stays on one line.
    QVERIFY(Content(&narrow)->maximumWidth() > 260);

    fields.strContent = text;
    VLMessageControl wide(APP_TYPE_WECHAT, m_files.Message(fields), nullptr);
    wide.SetSystemTip();
    QVERIFY(Content(&wide)->wordWrap());
    // From the limit on the label is exactly 260 wide, whatever the length of the text.
    QCOMPARE(Content(&wide)->minimumWidth(), 260);
    QCOMPARE(Content(&wide)->maximumWidth(), 260);
}

// Calls the breaking method of a bubble directly, with a narrow width of 100 to get many breaks
// from short texts.
void tst_VLMessageControl::insertLineBreaks()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(14);
    const QFontMetrics metrics(font);
    // A bubble without a message is enough, since the text and the width are all that the method
    // is given.
    VLMessageControl bubble(nullptr);
    bubble.SetWrapWidth(100);

    QCOMPARE(bubble.InsertLineBreaks(QString()), QString());

    // A word three times the line: cut inside the word, every line narrower.
    QString word;
    // Appends letters in a cycle until the word is at least 300 wide; it has no blank, so no break
    // can fall between words.
    while (metrics.horizontalAdvance(word) < 300)
        word += QStringLiteral("abcdefghij").at(word.size() % 10);
    const QString broken = bubble.InsertLineBreaks(word);
    QCOMPARE(QString(broken).remove(QLatin1Char('\n')), word);
    const QStringList lines = broken.split(QLatin1Char('\n'));
    // Two lines below 100 would hold less than 200 of the 300 pixels, so there have to be at least
    // three.
    QVERIFY(lines.size() >= 3);
    for (const QString& line : lines) {
        int width = 0;
        for (QChar c : line)
            width += metrics.horizontalAdvance(c);
        QVERIFY2(width < 100, qPrintable(line));
    }

    // Never before a blank or a line break; the text's own breaks restart the count.
    const QString spaced = QStringLiteral("aaaa bbbb cccc dddd\neeee ffff\r\ngggg hhhh iiii");
    const QString spacedBroken = bubble.InsertLineBreaks(spaced);
    // The text has breaks of its own, so they are removed on both sides to see that nothing else
    // changed.
    QCOMPARE(QString(spacedBroken).remove(QLatin1Char('\n')), QString(spaced).remove(QLatin1Char('\n')));
    QVERIFY(!spacedBroken.contains(QStringLiteral("\n ")));
    QVERIFY(!spacedBroken.contains(QStringLiteral("\n\n")));
    QVERIFY(!spacedBroken.contains(QStringLiteral("\n\r")));

    // Characters outside the basic plane stay whole.
    const QString faces = QString(QStringLiteral("\U0001F600")).repeated(40);
    // Each face takes two UTF-16 units, so a line with an odd number of units would have half a
    // face at one end.
    const QString facesBroken = bubble.InsertLineBreaks(faces);
    // Without a break the loop below would see just one line of 80 units and pass.
    QVERIFY(facesBroken.contains(QLatin1Char('\n')));
    for (const QString& line : facesBroken.split(QLatin1Char('\n')))
        QCOMPARE(line.size() % 2, 0);
}

// Covers ordinary sentences, where no word needs a cut, and a link whose path is one word of 84
// letters and more, which fits on no line.
void tst_VLMessageControl::wordsStayWholeInTextBubbles_data()
{
    QTest::addColumn<SE_ApplicationType>("app");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("text");
    const QString lunch = QStringLiteral("Are we still on for lunch tomorrow? Did you see the match last night? "
                                         "Photos from the weekend coming up");
    // The blanks around the link matter: "see" and "ok" have to stay whole beside the word that is
    // cut.
    const QString link = QStringLiteral("see https://example.org/") + QStringLiteral("averyveryverylongpath").repeated(4) + " ok";
    QTest::newRow("message") << APP_TYPE_MESSAGE << "message" << lunch;
    QTest::newRow("viber") << APP_TYPE_VIBER << "viber" << lunch;
    QTest::newRow("note") << APP_TYPE_NOTE << "note" << lunch;
    QTest::newRow("wechat") << APP_TYPE_WECHAT << "text" << lunch;
    QTest::newRow("message link") << APP_TYPE_MESSAGE << "message" << link;
    QTest::newRow("wechat link") << APP_TYPE_WECHAT << "text" << link;
    QTest::newRow("whatsapp link") << APP_TYPE_WHATSAPP << "whatsapp" << link;
    QTest::newRow("kik link") << APP_TYPE_KIK << "text" << link;
}

// Repeats the label's own wrapping with a QTextLayout and looks at the lines that come out,
// because the label breaks its text further than the line breaks stored in it.
void tst_VLMessageControl::wordsStayWholeInTextBubbles()
{
    QFETCH(SE_ApplicationType, app);
    QFETCH(QString, call);
    QFETCH(QString, text);
    SimulatedMessage::Fields fields;
    fields.nTypeCode = MESSAGE_TYPE_TEXT;
    fields.strContent = text;
    fields.nMediaKind = 5;
    VLMessageControl bubble(app, m_files.Message(fields), nullptr);
    if (call == QLatin1String("message") || call == QLatin1String("viber")) {
        // The message call comes second, so it has to cope with a text that is already set.
        bubble.SetText(text);
        bubble.SetMessageText();
    } else if (call == QLatin1String("note")) {
        bubble.SetNoteText(text);
    } else if (call == QLatin1String("whatsapp")) {
        bubble.SetWhatsAppText();
    } else {
        bubble.SetText(text);
    }
    bubble.resize(320, bubble.heightForWidth(320));
    bubble.show();
    QCoreApplication::processEvents();

    // The label's own lines as it lays them out at its width: whole words,
    // and the long path cut only because no line holds it.
    QLabel* content = Content(&bubble);
    // The width left for text: the label's inner rectangle less its margin on both sides.
    const int width = content->contentsRect().width() - 2 * content->margin();
    QStringList lines;
    // Stored line breaks start new paragraphs, each laid out by itself.
    for (const QString& paragraph : content->text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, content->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);   // as a label wraps
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set before the line is read, because it decides how much text
            // the line takes.
            line.setLineWidth(width);
            // Zero-width spaces are break chances and not part of the text, so they go before the
            // pieces are compared with words.
            lines << paragraph.mid(line.textStart(), line.textLength()).remove(QChar(0x200B));
            // With wrapping at words, a long word without break chances would stick out beyond the
            // width here.
            QVERIFY2(line.naturalTextWidth() <= width, qPrintable(lines.last()));
        }
        layout.endLayout();
    }
    QString shown = content->text();
    shown.remove(QLatin1Char('\n')).remove(QChar(0x200B));
    // Breaks and break chances are all that may have been added; nothing of the text may be lost.
    QCOMPARE(shown, text);
    const QStringList words = text.split(QLatin1Char(' '));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        QVERIFY2(!line.isEmpty(), qPrintable(lines.join(QLatin1Char('|'))));
        for (const QString& piece : line.split(QLatin1Char(' '))) {
            // The piece has to be one of the text's words as it stands.
            const bool whole = words.contains(piece);
            // Otherwise it has to occur in exactly one word, and that word must be at least as
            // wide as the line. A cut through a shorter word fails.
            const bool ofTheLongWord = words.filter(piece).size() == 1
                && QFontMetrics(content->font()).horizontalAdvance(words.filter(piece).first()) >= width;
            QVERIFY2(whole || ofTheLongWord, qPrintable(QStringLiteral("\"%1\" in %2").arg(piece, lines.join(QLatin1Char('|')))));
        }
    }
}

// Uses two lengths around the limit of 10000 characters: 9000 shows whole, and 1048576 is
// shortened. Each way of setting a text gets both.
void tst_VLMessageControl::longTextShowsItsFirstScreens_data()
{
    QTest::addColumn<SE_ApplicationType>("app");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("whole");
    for (int length : {9000, 1 << 20}) {
        const bool whole = length < 10000;
        const QByteArray size = QByteArray::number(length);
        QTest::newRow(QByteArray("message " + size).constData()) << APP_TYPE_MESSAGE << "message" << length << whole;
        QTest::newRow(QByteArray("wechat " + size).constData()) << APP_TYPE_WECHAT << "text" << length << whole;
        QTest::newRow(QByteArray("whatsapp " + size).constData()) << APP_TYPE_WHATSAPP << "whatsapp" << length << whole;
        QTest::newRow(QByteArray("note " + size).constData()) << APP_TYPE_NOTE << "note" << length << whole;
        QTest::newRow(QByteArray("system tip " + size).constData()) << APP_TYPE_WECHAT << "tip" << length << whole;
    }
}

void tst_VLMessageControl::longTextShowsItsFirstScreens()
{
    QFETCH(SE_ApplicationType, app);
    QFETCH(QString, call);
    QFETCH(int, length);
    QFETCH(bool, whole);
    // The sentence is 57 characters with its break. For 9000 the division gives 157 and one more
    // makes 158 copies, or 9006 characters, which are then cut to the exact length.
    QString text = QStringLiteral("Lorem ipsum dolor sit amet, consectetur adipiscing elit.\n").repeated(length / 57 + 1);
    text.truncate(length);
    SimulatedMessage::Fields fields;
    fields.nTypeCode = call == QLatin1String("tip") ? MESSAGE_TYPE_SYSTEM_TIP : MESSAGE_TYPE_TEXT;
    fields.strContent = text;
    fields.nMediaKind = 5;
    VLMessageControl bubble(app, m_files.Message(fields), nullptr);
    if (call == QLatin1String("message"))
        bubble.SetMessageText();
    else if (call == QLatin1String("note"))
        bubble.SetNoteText(text);
    else if (call == QLatin1String("whatsapp"))
        bubble.SetWhatsAppText();
    else if (call == QLatin1String("tip"))
        bubble.SetSystemTip();
    else
        bubble.SetText(text);

    QString shown = Content(&bubble)->text();
    // Break chances are taken out first, or they would count as characters in the sizes below.
    shown.remove(QChar(0x200B));
    if (whole) {
        // Breaks are ignored on both sides, because the bubble adds its own for the width.
        QCOMPARE(QString(shown).remove(QLatin1Char('\n')), QString(text).remove(QLatin1Char('\n')));
        return;
    }
    // The start of the text, and a last line that says how much is left out.
    const int mark = shown.lastIndexOf(QLatin1Char('\n'));
    const QString start = shown.left(mark).remove(QLatin1Char('\n'));
    // A range and not one number: the breaks are gone from the count, so it is lower than the
    // 10000 characters kept.
    QVERIFY(start.size() > 5000 && start.size() <= 10000);
    QVERIFY(QString(text).remove(QLatin1Char('\n')).startsWith(start));
    // For 1048576 characters the number is 1038576, written with the separators of the default
    // locale. The count assumes exactly 10000 characters kept, breaks included.
    QCOMPARE(shown.mid(mark + 1), QStringLiteral("… %1 more characters not shown").arg(QLocale().toString(text.size() - 10000)));
}

// A note is a single block of text: fixed in width, with no date, side labels, marks or icon.
// Markup handed to it shows as typed, so turning it into lines has to happen before this call.
void tst_VLMessageControl::noteTextBlock()
{
    VLMessageControl block(APP_TYPE_NOTE, m_files.Message({}), nullptr);
    // The constructor fixes the width by itself, before any text is set.
    QCOMPARE(block.minimumWidth(), 400);
    QCOMPARE(block.maximumWidth(), 400);
    block.SetNoteText(QStringLiteral("<div>Shopping</div> ") + QString(QLatin1Char('x')).repeated(200));
    QLabel* content = Content(&block);
    QCOMPARE(content->minimumWidth(), 420);
    QVERIFY(content->wordWrap());
    QVERIFY(content->text().startsWith(QLatin1String("<div>Shopping</div>")));
    // The 200 letters have no blank, so these breaks have to be inside the word.
    QVERIFY(content->text().count(QLatin1Char('\n')) >= 2);
    QCOMPARE(content->textFormat(), Qt::PlainText);
    // The hidden labels are listed one by one, so a failure names the one that shows.
    for (const char* hidden : {"label_date", "label_leftSend", "label_rightSend", "label_leftDeleteMark",
                               "label_rightDeleteMark", "label_getRedPacketIcon"})
        QVERIFY2(!Shows(&block, hidden), hidden);
}

// Goes through three states of the background widget: no picture yet, a picture, and a path that
// can't be read.
void tst_VLMessageControl::backgroundPaintsOnlyWithAPicture()
{
    VLRedPacketBackground background(nullptr);
    background.resize(100, 30);
    // A transparent image of the same size and format stands for "nothing painted".
    QImage blank(background.size(), QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    QCOMPARE(OwnPainting(&background), blank);

    const QString picture = SkinPicture(QStringLiteral("/AppImages/RedPacketSelfSend.png"));
    background.SetBackground(picture);
    QCOMPARE(OwnPainting(&background), Stretched(picture, QSize(100, 30)));
    // A bad path has to clear the previous picture; keeping it would show a background that
    // belongs to another message.
    background.SetBackground(m_files.Missing());
    QCOMPARE(OwnPainting(&background), blank);
}

// Stacks bubbles of several kinds in one column and saves a picture of it. The check at the end
// just asks for a picture that isn't null, so how the column looks is left to the eye.
void tst_VLMessageControl::grabs()
{
    // A column of bubbles as the chat viewer stacks them.
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    layout->setSpacing(0);
    // Takes the fields by value, so setting the time here leaves the caller's copy alone. The
    // column is the parent and deletes the bubbles. "finish" runs before the bubble joins the
    // layout, so its text is in place when sizes are worked out.
    auto add = [&](SE_ApplicationType app, SimulatedMessage::Fields fields, auto finish) {
        fields.strTime = QStringLiteral("2024-05-01 10:00:00");
        auto* bubble = new VLMessageControl(app, m_files.Message(fields), &column);
        bubble->SetDate(fields.strTime);
        finish(bubble);
        layout->addWidget(bubble);
    };
    SimulatedMessage::Fields text;
    text.strContent = QStringLiteral("Are we still on for <b>dinner</b> tonight? I booked the table at seven.");
    // Capturing by reference is fine because add() runs the function before it returns, while the
    // text is still the one meant.
    add(APP_TYPE_WECHAT, text, [&](VLMessageControl* b) { b->SetText(text.strContent); b->SetSide(); });
    // The same fields are used again with just the side changed, which gives a received and an own
    // bubble with equal text.
    text.bSelfSend = true;
    add(APP_TYPE_WECHAT, text, [&](VLMessageControl* b) { b->SetText(text.strContent); b->SetSide(); });
    SimulatedMessage::Fields tip;
    tip.nTypeCode = MESSAGE_TYPE_SYSTEM_TIP;
    tip.strContent = QStringLiteral("You recalled a message");
    add(APP_TYPE_WECHAT, tip, [](VLMessageControl* b) { b->SetSystemTip(); });
    tip.nTypeCode = MESSAGE_TYPE_RED_PACKET_TIP;
    tip.strContent = QStringLiteral("Ann opened your Red Packet");
    add(APP_TYPE_WECHAT, tip, [](VLMessageControl* b) { b->SetRedPacketTip(); });
    SimulatedMessage::Fields voice;
    voice.nTypeCode = MESSAGE_TYPE_VOICE;
    voice.strContent = QStringLiteral("0:12");
    add(APP_TYPE_WECHAT, voice, [](VLMessageControl* b) { b->SetVoice(); });
    SimulatedMessage::Fields photo;
    photo.nTypeCode = MESSAGE_TYPE_IMAGE;
    photo.bSelfSend = true;
    photo.strThumbnailPath = m_files.Picture(400, 300);
    // The picture comes from the constructor, so all that is left to do is to set the side.
    add(APP_TYPE_WECHAT, photo, [](VLMessageControl* b) { b->SetSide(); });
    SimulatedMessage::Fields sms;
    sms.strContent = QStringLiteral("Your parcel is waiting at the post office, pick it up before Friday.");
    add(APP_TYPE_MESSAGE, sms, [](VLMessageControl* b) { b->SetMessageText(); });
    sms.bSelfSend = true;
    sms.strContent = QStringLiteral("Thanks!");
    add(APP_TYPE_MESSAGE, sms, [](VLMessageControl* b) { b->SetMessageText(); });
    SimulatedMessage::Fields group;
    group.bGroup = true;
    group.strSenderName = QStringLiteral("Ann");
    group.strContent = QStringLiteral("See you all there");
    add(APP_TYPE_WHATSAPP, group, [](VLMessageControl* b) { b->SetWhatsAppText(); });
    // The width is fixed first and the height taken from the hint, so that the column has room for
    // its bubbles before it is grabbed.
    column.resize(320, column.sizeHint().height());
    column.setStyleSheet(QStringLiteral("background-color: white;"));
    SaveGrab(&column, QStringLiteral("bubbles"));
    QVERIFY(!column.grab().isNull());
}

QTEST_MAIN(tst_VLMessageControl)
#include "tst_VLMessageControl.moc"
