// Contact cards, transfers, red packets and notices: the bubbles whose
// content is a card picture or a caption on a coloured ground.

#include <QLayout>
#include <QScrollArea>
#include <QPainter>
#include <cmath>
#include <QtTest>

#include "BubbleFixture.h"
#include "CThirdAppWinFrame.h"
#include "ChatFakes.h"
#include "contract/SE_AttachmentType.h"
#include "contract/SE_MediaKind.h"
#include "contract/SE_MessageType.h"
#include "VLMessageControl.h"
#include "VLRedPacket.h"

// Builds chat bubbles from simulated messages, shows them in real windows and checks the drawn
// result: cards against their source pictures, clipping by parent widgets, an icon's presence, and
// the contrast and size of captions. The helpers render a bubble onto white, work out what part of
// a child stays visible, and estimate the colours of text and ground. The tests follow one order:
// fill the message fields, construct the bubble, call its finishing setters, show the window, wait
// for exposure, then measure. Measuring earlier would read geometry that the layout has not
// settled.
Q_DECLARE_METATYPE(SE_ApplicationType)

namespace {

// The message column is as wide as every bubble in it.
const int kColumnWidth = 320;

QImage OnWhite(QWidget* widget)
{
    // The image takes the widget's own size, so a position in the widget is the same position in
    // the picture.
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // Passing only DrawChildren leaves out DrawWindowBackground, which render() would otherwise
    // include. Transparent parts then show the white fill instead of the window's grey, and the
    // result can be compared with PictureOnWhite.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage PictureOnWhite(const QString& name)
{
    // The expected picture is composed as OnWhite composes a bubble, in the same format and over
    // the same white, so translucent edges blend to the same values and an exact comparison is
    // possible.
    const QImage picture(SkinPicture(name));
    QImage image(picture.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
    return image;
}

// The part of rect that every widget from w up to top lets show.
QRect Unclipped(QWidget* w, QWidget* top)
{
    // The rectangle starts in w's coordinates. Each step moves it into the parent's coordinates
    // and cuts it to the parent's area, so the result is in top's coordinates. For example, a
    // label 260 wide at x = 80 in a parent 320 wide covers 80 to 339 and is cut to 80 to 319,
    // leaving 240. top must be w itself or an ancestor of it, or the walk runs past the last
    // parent to a null pointer.
    QRect shown = w->rect();
    for (QWidget* child = w; child != top; child = child->parentWidget()) {
        shown.translate(child->pos());
        shown &= child->parentWidget()->rect();
    }
    return shown;
}

// Relative luminance and contrast ratio as the accessibility guidelines
// define them.
double Luminance(QColor colour)
{
    // Undoes the sRGB gamma for one channel in the range 0 to 1; very dark values use the linear
    // part of the curve.
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(QColor a, QColor b)
{
    // The order of the arguments does not matter, because the lighter colour always goes on top.
    // The ratio runs from 1 for equal luminance to 1.05 / 0.05 = 21 for black on white.
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The ground a label's text lies on, as drawn: the commonest colour of the
// label's area in a picture of the whole bubble.
QColor Ground(const QImage& bubble, QLabel* label, QWidget* top)
{
    // The picture must show top at its full size and the label must lie inside it, since the area
    // is used directly as pixel coordinates.
    const QRect area(label->mapTo(top, QPoint()), label->size());
    QHash<QRgb, int> counts;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[bubble.pixel(x, y)];
    // Starting at -1 lets the first colour counted win. If the area is empty nothing is counted
    // and the result is black; a tie goes to whichever colour the hash yields first.
    QRgb commonest = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    return QColor(commonest);
}

// The colour the label's text is drawn in, once its style is applied.
QColor Ink(QLabel* label)
{
    // Style sheet colours reach the palette only when the widget is polished, so this has to come
    // before the palette is read. The colour is taken from the palette and not from pixels,
    // because antialiasing mixes text pixels with the ground.
    label->ensurePolished();
    return label->palette().color(label->foregroundRole());
}

} // namespace

class tst_VLMessageControl_cards : public QObject
{
    Q_OBJECT

private slots:
    // Each chat's card bubble as its builder makes it, at the column's
    // width: the whole card picture shows, all four borders included.
    void contactCardsFitTheColumn_data()
    {
        // A column's type must match the QFETCH that reads it. The enum can be used here because
        // it is declared as a metatype at the top.
        QTest::addColumn<SE_ApplicationType>("app");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("picture");
        // Received cards share one picture in all four chats. Among own cards only WeChat has a
        // picture of its own; the other three share one.
        const QString received = QStringLiteral("/AppImages/OtherSendContactCard.png");
        const QString ownWeChat = QStringLiteral("/AppImages/SelfSendContactCard.png");
        const QString ownOther = QStringLiteral("/AppImages/WhatAppSelfSendContactCard.png");
        QTest::newRow("wechat received") << APP_TYPE_WECHAT << false << received;
        QTest::newRow("wechat own") << APP_TYPE_WECHAT << true << ownWeChat;
        QTest::newRow("whatsapp received") << APP_TYPE_WHATSAPP << false << received;
        QTest::newRow("whatsapp own") << APP_TYPE_WHATSAPP << true << ownOther;
        QTest::newRow("line received") << APP_TYPE_LINE << false << received;
        QTest::newRow("line own") << APP_TYPE_LINE << true << ownOther;
        QTest::newRow("message received") << APP_TYPE_MESSAGE << false << received;
        QTest::newRow("message own") << APP_TYPE_MESSAGE << true << ownOther;
    }
    void contactCardsFitTheColumn()
    {
        QFETCH(SE_ApplicationType, app);
        QFETCH(bool, own);
        QFETCH(QString, picture);
        SimulatedMessage::Fields fields;
        fields.bSelfSend = own;
        fields.nTypeCode = MESSAGE_TYPE_CONTACT_CARD;
        fields.nMediaKind = MEDIA_KIND_CONTACT_CARD;
        fields.strTime = QStringLiteral("2024-05-01 10:00:00");
        QWidget column;
        auto* layout = new QVBoxLayout(&column);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* bubble = new VLMessageControl(app, m_files.Message(fields), &column);
        // Equal minimum and maximum pin the bubble to the column's width, so the card has to fit
        // in 320 pixels and cannot widen its bubble.
        bubble->setMinimumWidth(kColumnWidth);
        bubble->setMaximumWidth(kColumnWidth);
        if (app == APP_TYPE_MESSAGE)
            bubble->SetMessageContactCard(); // the Message builder sets no side
        else
            bubble->SetSide();
        bubble->SetDate(fields.strTime);
        layout->addWidget(bubble);
        column.resize(kColumnWidth, column.sizeHint().height());
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));

        auto* card = bubble->findChild<QLabel*>(QStringLiteral("label_content"));
        const QImage expected = PictureOnWhite(picture);
        // Two different failures are told apart here: a label given the wrong size by its layout,
        // and a label of the right size that a parent cuts off.
        QCOMPARE(card->size(), expected.size());
        QCOMPARE(Unclipped(card, bubble).size(), expected.size());
        // The card's place in the bubble's coordinates. With right() inclusive, a card flush with
        // the right edge ends at 319; the side check below accepts 300 or more for own cards and a
        // left of 20 or less for received ones.
        const QRect place(card->mapTo(bubble, QPoint()), card->size());
        QVERIFY(bubble->rect().contains(place));
        // Own cards sit at the right edge, received ones at the left.
        QVERIFY(own ? place.right() >= kColumnWidth - 20 : place.left() <= 20);
        const QImage shown = OnWhite(bubble).copy(place);
        // Called before the comparison because a failing QCOMPARE returns from the function at
        // once. Spaces in the row's name become hyphens, so "wechat own" gives card-wechat-own.
        SaveGrab(bubble, QStringLiteral("card-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        QCOMPARE(shown, expected);
    }

    // In the chat viewer (whose width is fixed): every card of a
    // conversation lies whole inside the message pane.
    void contactCardsFitTheViewer_data()
    {
        QTest::addColumn<int>("app");
        QTest::newRow("message") << int(APP_TYPE_MESSAGE);
        QTest::newRow("wechat") << int(APP_TYPE_WECHAT);
        QTest::newRow("line") << int(APP_TYPE_LINE);
    }
    void contactCardsFitTheViewer()
    {
        QFETCH(int, app);
        using namespace chatfakes;
        // Declared before the viewer, which receives its address, so that it is destroyed after
        // the viewer.
        ChatApplication chats(app);
        Conversation& conversation = chats.AddConversation(QStringLiteral("Cards"));
        for (bool own : {false, true}) {
            Message& card = conversation.AddMessage(QString(), MESSAGE_TYPE_CONTACT_CARD);
            card.self = own;
            // Only the Message chat's cards get an attachment here; the WeChat and LINE cards are
            // made from the message type alone.
            if (app == APP_TYPE_MESSAGE)
                card.AddAttachment(ATTACHMENT_TYPE_CONTACT_CARD);
        }
        CThirdAppWinFrame viewer(&chats, 0, false, nullptr);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        viewer.ShowConversation(&conversation);
        // Lets pending layout and show events run, so that the bubbles have their final geometry
        // before they are measured.
        QCoreApplication::processEvents();
        auto* pane = viewer.findChild<QScrollArea*>(QStringLiteral("TableMessageDetail"));
        const auto bubbles = viewer.findChildren<VLMessageControl*>();
        // Without this count the loop below would pass even if no bubble had been made.
        QCOMPARE(bubbles.size(), 2);
        for (VLMessageControl* bubble : bubbles) {
            auto* card = bubble->findChild<QLabel*>(QStringLiteral("label_content"));
            // Guards the next check: a label squeezed to almost nothing would also show its full
            // width.
            QVERIFY(card->width() > 200);
            // Only the width is compared, so a card may be partly scrolled out vertically. One
            // scrolled out entirely gives an empty rectangle of width 0 and fails, which matters
            // if more messages are added to the conversation.
            const QRect shown = Unclipped(card, pane->viewport());
            QVERIFY2(shown.width() == card->width(),
                     qPrintable(QStringLiteral("%1 of %2 pixels show").arg(shown.width()).arg(card->width())));
        }
    }

    // The room the card keeps free left of the wish and its second line
    // holds the card's icon, not an empty patch of blue.
    void cardsShowAnIconLeftOfTheWish_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("own");
        QTest::addColumn<int>("status");
        QTest::newRow("red packet, own") << int(MESSAGE_TYPE_RED_PACKET) << true << 0;
        QTest::newRow("red packet, received") << int(MESSAGE_TYPE_RED_PACKET) << false << 0;
        QTest::newRow("transfer sent, own") << int(MESSAGE_TYPE_TRANSFER) << true << 1;
        QTest::newRow("transfer accepted, received") << int(MESSAGE_TYPE_TRANSFER) << false << 3;
    }
    void cardsShowAnIconLeftOfTheWish()
    {
        QFETCH(int, code);
        QFETCH(bool, own);
        QFETCH(int, status);
        SimulatedMessage::Fields fields;
        fields.nTypeCode = code;
        fields.bSelfSend = own;
        SimulatedAttachment::Fields detail;
        detail.nStatus = status;
        VLRedPacket bubble(m_files.Message(fields, {detail}), nullptr);
        // Both lines are given text for red packets and transfers alike, so that each row measures
        // the same two labels.
        bubble.SetWishAndText(QStringLiteral("¥120.00"), QStringLiteral("Received"));
        bubble.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        const QImage picture = OnWhite(&bubble);
        auto* wish = bubble.findChild<QLabel*>(QStringLiteral("label_wish"));
        auto* second = bubble.findChild<QLabel*>(QStringLiteral("label_getRed"));
        // The card's colour is sampled under the wish and serves as the reference for "empty" in
        // the count below.
        const QColor ground = Ground(picture, wish, &bubble);
        // From the card's left edge to where the text begins, over both lines.
        const QRect lines = QRect(wish->mapTo(&bubble, QPoint()), wish->size())
                                .united(QRect(second->mapTo(&bubble, QPoint()), second->size()));
        // contentsRect() is in the label's own coordinates, so its left is the inset that keeps
        // the text clear of the icon.
        const int textStart = lines.left() + wish->contentsRect().left();
        // Leaves 4 pixels free on each side. With an inset of 60, the room starts at 4, is 52 wide
        // and ends 4 short of the text.
        const QRect room(lines.left() + 4, lines.top(), textStart - lines.left() - 8, lines.height());
        // Needs an inset of more than 38 pixels, so a missing inset fails here and does not leave
        // an empty room to count in.
        QVERIFY(room.width() > 30);
        int marked = 0;
        for (int y = room.top(); y <= room.bottom(); ++y)
            for (int x = room.left(); x <= room.right(); ++x)
                marked += QColor(picture.pixel(x, y)) != ground;
        // More than a fifth of the room must differ from the ground. In a room of 52 by 50, that
        // is at least 521 of 2600 pixels.
        QVERIFY2(marked > room.width() * room.height() / 5,
                 qPrintable(QStringLiteral("%1 of %2 pixels differ from the card").arg(marked).arg(room.width() * room.height())));
    }

    // Every caption on a card or a notice can be read: 4.5:1 against its
    // ground, at 11 pixels or more. Prints the table of pairs it measured.
    void captionsAreReadable()
    {
        // One bubble to measure. The widget is both what gets rendered and the root under which
        // the labels are looked up by object name.
        struct Row
        {
            QString bubble;
            QWidget* widget;
            QStringList labels;
        };
        // The column is the parent of the bubbles and deletes them; the rows only borrow pointers.
        // All bubbles are built first and shown together once, then measured.
        QWidget column;
        auto* layout = new QVBoxLayout(&column);
        std::vector<Row> rows;
        auto card = [&](const QString& name, int code, bool own, int status) {
            SimulatedMessage::Fields fields;
            fields.nTypeCode = code;
            fields.bSelfSend = own;
            SimulatedAttachment::Fields detail;
            detail.strTitle = QStringLiteral("¥120.00");
            detail.strDescription = QStringLiteral("Received");
            detail.nStatus = status;
            auto* bubble = new VLRedPacket(m_files.Message(fields, {detail}), &column);
            bubble->SetTime(QStringLiteral("2024-05-01 10:00:00"));
            // A red packet gets only its wish here, while a transfer gets both lines, so the
            // second caption may be empty and is then skipped when measuring.
            if (code == MESSAGE_TYPE_RED_PACKET)
                bubble->SetWish(QStringLiteral("Happy birthday!"));
            else
                bubble->SetWishAndText(detail.strTitle, detail.strDescription);
            layout->addWidget(bubble);
            rows.push_back({name, bubble, {"label_wish", "label_getRed", "label_red_bottom"}});
        };
        card("red packet, own", MESSAGE_TYPE_RED_PACKET, true, 0);
        card("red packet, received", MESSAGE_TYPE_RED_PACKET, false, 0);
        card("transfer sent, own", MESSAGE_TYPE_TRANSFER, true, 1);
        card("transfer accepted, own", MESSAGE_TYPE_TRANSFER, true, 3);
        card("transfer sent, received", MESSAGE_TYPE_TRANSFER, false, 1);
        card("transfer accepted, received", MESSAGE_TYPE_TRANSFER, false, 3);
        // The finishing setter comes in as a member pointer, since the two notices differ only in
        // which argument-free method completes them.
        auto notice = [&](const QString& name, int code, const QString& text, void (VLMessageControl::*finish)()) {
            SimulatedMessage::Fields fields;
            fields.nTypeCode = code;
            fields.strContent = text;
            auto* bubble = new VLMessageControl(APP_TYPE_WECHAT, m_files.Message(fields), &column);
            bubble->setFixedWidth(kColumnWidth);
            (bubble->*finish)();
            layout->addWidget(bubble);
            rows.push_back({name, bubble, {"label_content"}});
        };
        notice("red packet notice", MESSAGE_TYPE_RED_PACKET_TIP, QStringLiteral("Wilma Wik opened your Red Packet"),
               &VLMessageControl::SetRedPacketTip);
        notice("system notice", MESSAGE_TYPE_SYSTEM_TIP, QStringLiteral("You recalled a message"),
               &VLMessageControl::SetSystemTip);
        for (bool own : {false, true}) {
            SimulatedMessage::Fields fields;
            fields.nTypeCode = MESSAGE_TYPE_VOICE;
            fields.bSelfSend = own;
            fields.strContent = QStringLiteral("0:14");
            auto* bubble = new VLMessageControl(APP_TYPE_WECHAT, m_files.Message(fields), &column);
            bubble->setFixedWidth(kColumnWidth);
            bubble->SetVoice();
            layout->addWidget(bubble);
            rows.push_back({own ? "voice, own" : "voice, received", bubble, {"label_content"}});
        }
        // Text bubbles of every chat, own and received.
        using Finish = void (*)(VLMessageControl*);
        // Lambdas without captures convert to this plain function pointer, which lets one table
        // hold setters that take the text and setters that take nothing.
        const struct
        {
            const char* name;
            SE_ApplicationType app;
            Finish finish;
        } texts[] = {
            {"wechat", APP_TYPE_WECHAT, [](VLMessageControl* b) { b->SetText(QStringLiteral("Hello")); }},
            {"line", APP_TYPE_LINE, [](VLMessageControl* b) { b->SetText(QStringLiteral("Hello")); }},
            {"kik", APP_TYPE_KIK, [](VLMessageControl* b) { b->SetText(QStringLiteral("Hello")); }},
            {"whatsapp", APP_TYPE_WHATSAPP, [](VLMessageControl* b) { b->SetWhatsAppText(); }},
            {"message", APP_TYPE_MESSAGE, [](VLMessageControl* b) { b->SetMessageText(); }},
            {"viber", APP_TYPE_VIBER, [](VLMessageControl* b) { b->SetMessageText(); b->SetViberStyle(); }},
        };
        // Six chats times two sides gives twelve bubbles, each named after its chat and side in
        // the table.
        for (const auto& text : texts) {
            for (bool own : {false, true}) {
                SimulatedMessage::Fields fields;
                fields.nTypeCode = 1;
                fields.bSelfSend = own;
                fields.strContent = QStringLiteral("Hello");
                auto* bubble = new VLMessageControl(text.app, m_files.Message(fields), &column);
                bubble->setFixedWidth(kColumnWidth);
                text.finish(bubble);
                layout->addWidget(bubble);
                rows.push_back({QString::fromLatin1(text.name) + (own ? QStringLiteral(" text, own") : QStringLiteral(" text, received")),
                                bubble, {"label_content"}});
            }
        }
        // A style sheet without a selector also applies to descendants, so widgets with no
        // background rule of their own turn white, while a widget's own rule still wins. It is set
        // before the bubbles are shown and measured.
        column.setStyleSheet(QStringLiteral("background-color: white;"));
        column.resize(kColumnWidth, column.sizeHint().height());
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        SaveGrab(&column, QStringLiteral("captions"));

        // The column widths match those of the row format below; change both together.
        qInfo("%-28s %-17s %-7s %-7s %6s %4s", "bubble", "caption", "text", "ground", "ratio", "px");
        QStringList unreadable;
        for (const Row& row : rows) {
            const QImage picture = OnWhite(row.widget);
            for (const QString& name : row.labels) {
                auto* label = row.widget->findChild<QLabel*>(name);
                // A caption that is hidden or empty shows no text, so it is left out of both the
                // table and the verdict. isVisibleTo() looks only at the widgets up to the bubble.
                if (!label->isVisibleTo(row.widget) || label->text().isEmpty())
                    continue;
                const QColor ink = Ink(label);
                const QColor ground = Ground(picture, label, row.widget);
                const double ratio = Contrast(ink, ground);
                // QFontInfo reports the size of the font really in use; QFont::pixelSize() would
                // return -1 for a font set in points.
                const int pixels = QFontInfo(label->font()).pixelSize();
                qInfo("%-28s %-17s %-7s %-7s %6.2f %4d", qPrintable(row.bubble), qPrintable(name),
                      qPrintable(ink.name()), qPrintable(ground.name()), ratio, pixels);
                // Failures are collected, not raised at once, so the table is complete and the
                // final message names each bad pair, such as "voice, own/label_content".
                if (ratio < 4.5 || pixels < 11)
                    unreadable << row.bubble + QLatin1Char('/') + name;
            }
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral(", "))));
    }

private:
    // One instance serves all the tests that build bubbles directly and lives as long as the test
    // object.
    BubbleFixture m_files;
};

// Supplies main() with an application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_VLMessageControl_cards)
#include "tst_VLMessageControl_cards.moc"
