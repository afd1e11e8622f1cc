/*
 * Checks how a red packet or transfer card looks for a given message code, direction and
 * attachment status. The tests get simulated messages from one shared fixture, build a card on
 * them, set time and texts through its setters, then look up child widgets by object name and
 * compare margins, painting, texts and visibility. Two of the tests are table driven: Qt Test runs
 * the function ending in _data first, then calls the test once for each row, where QFETCH reads
 * the columns by name. The last test also saves a picture of several cards in one column.
 */
#include <QLayout>
#include <QtTest>

#include "BubbleFixture.h"
#include "contract/SE_MessageType.h"
#include "VLRedPacket.h"
#include "VLRedPacketBackground.h"

// Needed before QMargins can be a column type in addColumn() and QFETCH. The macro has to stand
// outside any namespace and ahead of its first use.
Q_DECLARE_METATYPE(QMargins)

namespace {

// Returns null if the card has no label of that name. The callers use the result at once, so the
// names given here must match the object names in the form.
QLabel* Part(QWidget* card, const char* name)
{
    return card->findChild<QLabel*>(QLatin1String(name));
}

QImage CardPainting(QWidget* card)
{
    return OwnPainting(card->findChild<VLRedPacketBackground*>(QStringLiteral("widget_redPacket")));
}

// The elision test measures with this font. Its widths agree with the card's as long as the card
// elides with the same family and pixel size.
QFont WishFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(12);
    return font;
}

} // namespace

class tst_VLRedPacket : public QObject
{
    Q_OBJECT

private slots:
    void layouts_data();
    void layouts();
    void cardWithoutLayoutShowsNoPlaceholders_data();
    void cardWithoutLayoutShowsNoPlaceholders();
    void formAloneShowsNoPlaceholders();
    void wishIsElidedAt120Pixels();
    void grabs();

private:
    // The status goes into the attachments, not into the message, so with attachments at 0 it has
    // no effect. The tests never delete the message they get back.
    SimulatedMessage* Card(int code, bool own, int status, int attachments = 1)
    {
        SimulatedMessage::Fields fields;
        fields.nTypeCode = code;
        fields.bSelfSend = own;
        std::vector<SimulatedAttachment::Fields> parts;
        for (int i = 0; i < attachments; ++i) {
            SimulatedAttachment::Fields part;
            part.strTitle = QStringLiteral("Best wishes");
            part.strDescription = QStringLiteral("Received");
            part.nStatus = status;
            parts.push_back(part);
        }
        return m_files.Message(fields, parts);
    }

    // Makes the messages for all the tests. The cards are locals of the test functions, so they
    // are gone before this member is destroyed.
    BubbleFixture m_files;
};

void tst_VLRedPacket::layouts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("own");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QString>("secondLine");
    QTest::addColumn<QString>("caption");

    // QMargins takes left, top, right, bottom. An own card keeps 100 pixels free on its left and
    // so sits to the right; a received card is the mirror image.
    const QMargins left(100, 0, 0, 0);
    const QMargins right(0, 0, 100, 0);
    const QString packet = QStringLiteral("微信红包");
    const QString transfer = QStringLiteral("微信转账");
    const QString open = QStringLiteral("领取红包");
    // For red packets the second line is a fixed text: the attachment's description, "Received",
    // must not appear, since SetWish() is given the title alone.
    QTest::newRow("own red packet") << 50049 << true << 0 << "/AppImages/RedPacketSelfSend.png" << left << open << packet;
    QTest::newRow("received red packet") << 50049 << false << 0 << "/AppImages/RedPacketOtherSend.png" << right << open
                                         << packet;
    // A transfer's picture depends on direction and status together: status 1 expects the Send
    // pictures, 3 the Accepted ones. Its second line is the description set in Card().
    QTest::newRow("own transfer sent") << 60049 << true << 1 << "/AppImages/TransferSelfSend.png" << left << "Received"
                                       << transfer;
    QTest::newRow("own transfer accepted") << 60049 << true << 3 << "/AppImages/TransferSelfAccepted.png" << left
                                           << "Received" << transfer;
    QTest::newRow("received transfer sent") << 60049 << false << 1 << "/AppImages/TransferOtherSend.png" << right
                                            << "Received" << transfer;
    QTest::newRow("received transfer accepted") << 60049 << false << 3 << "/AppImages/TransferOtherAccepted.png" << right
                                                << "Received" << transfer;
}

void tst_VLRedPacket::layouts()
{
    QFETCH(int, code);
    QFETCH(bool, own);
    QFETCH(int, status);
    QFETCH(QString, picture);
    QFETCH(QMargins, margins);
    QFETCH(QString, secondLine);
    QFETCH(QString, caption);

    SimulatedMessage* message = Card(code, own, status);
    VLRedPacket card(message, nullptr);
    card.SetTime(QStringLiteral("2024-05-01 10:00:00"));
    // As the chat viewer fills it.
    IDataAttachment* details = message->GetAttachment(0);
    // The rows hold plain numbers while this branch uses the constant, so the red packet rows
    // reach SetWish() only while the constant equals 50049.
    if (code == MESSAGE_TYPE_RED_PACKET)
        card.SetWish(details->GetTitle());
    else
        card.SetWishAndText(details->GetTitle(), details->GetDescription());

    QCOMPARE(card.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_5"))->contentsMargins(), margins);
    QCOMPARE(CardPainting(&card), Stretched(SkinPicture(picture), QSize(220, 84)));
    QCOMPARE(Part(&card, "label_getRed")->text(), secondLine);
    QCOMPARE(Part(&card, "label_red_bottom")->text(), caption);
    QCOMPARE(Part(&card, "label_wish")->text(), QStringLiteral("Best wishes"));
    QCOMPARE(Part(&card, "label_time")->text(), QStringLiteral("2024-05-01 10:00:00"));
    // alignment() also carries the vertical flags; without the mask the comparison with a purely
    // horizontal value would fail.
    QCOMPARE(Part(&card, "label_time")->alignment() & Qt::AlignHorizontal_Mask, own ? Qt::AlignRight : Qt::AlignLeft);
    // The card is never shown, so isVisible() would be false for every label. isVisibleTo() tells
    // whether the label would appear if the card did.
    QVERIFY(!Part(&card, "label_delete_other")->isVisibleTo(&card));
    QVERIFY(!Part(&card, "label_delete_send")->isVisibleTo(&card));
    for (const char* text : {"label_wish", "label_getRed"})
        QVERIFY(Part(&card, text)->styleSheet().contains(QLatin1String("color: white")));
}

void tst_VLRedPacket::cardWithoutLayoutShowsNoPlaceholders_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("attachments");
    QTest::addColumn<QString>("caption");
    // Three ways to end up without a layout: a status that is neither 1 nor 3, no attachment to
    // read a status from, and a code of another kind. The caption is still expected in each case.
    QTest::newRow("transfer in an unknown state") << 60049 << 2 << 1 << "微信转账";
    QTest::newRow("transfer without details") << 60049 << 1 << 0 << "微信转账";
    QTest::newRow("another message") << 1 << 1 << 1 << "微信红包";
}

void tst_VLRedPacket::cardWithoutLayoutShowsNoPlaceholders()
{
    QFETCH(int, code);
    QFETCH(int, status);
    QFETCH(int, attachments);
    QFETCH(QString, caption);

    VLRedPacket card(Card(code, false, status, attachments), nullptr);
    // QImage compares size and format along with the pixels, so the expected image has to be
    // ARGB32 at exactly 220 by 84.
    QImage blank(220, 84, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    QCOMPARE(CardPainting(&card), blank);
    QCOMPARE(Part(&card, "label_red_bottom")->text(), caption);
    // "TextLabel" is the text Qt Designer gives a new label. A hidden label may keep it, but a
    // visible one that still has it was never filled.
    for (QLabel* label : card.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&card))
            QVERIFY2(label->text() != QLatin1String("TextLabel"), qPrintable(label->objectName()));
    }
}

void tst_VLRedPacket::formAloneShowsNoPlaceholders()
{
    VLRedPacket card(nullptr);
    for (QLabel* label : card.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&card))
            QVERIFY2(label->text() != QLatin1String("TextLabel"), qPrintable(label->objectName()));
    }
}

void tst_VLRedPacket::wishIsElidedAt120Pixels()
{
    const QFontMetrics metrics(WishFont());
    QString fits;
    QString wish = QStringLiteral("W");
    // Adds letters in the pattern WiiWiiW until the text reaches 120 pixels. Afterwards fits holds
    // the last text below the limit and wish the first one at or over it, whatever font the
    // machine really supplies.
    while (metrics.horizontalAdvance(wish) < 120) {
        fits = wish;
        wish += QLatin1Char(wish.size() % 3 ? 'i' : 'W');
    }
    const QString longer = wish + QStringLiteral(" and a very happy new year");

    VLRedPacket card(Card(MESSAGE_TYPE_RED_PACKET, true, 0), nullptr);
    card.SetWish(fits);
    QCOMPARE(Part(&card, "label_wish")->text(), fits);
    // The same card is filled a second time, so this also checks that new texts replace the
    // earlier wish.
    card.SetWishAndText(longer, QStringLiteral("<b>second</b>"));
    const QString shown = Part(&card, "label_wish")->text();
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(metrics.horizontalAdvance(shown) <= 120);
    QCOMPARE(Part(&card, "label_getRed")->text(), QStringLiteral("<b>second</b>"));
    // text() returns the markup unchanged in either format. The format decides whether the tags
    // are shown as typed or turned into bold text, so it is checked separately.
    QCOMPARE(Part(&card, "label_getRed")->textFormat(), Qt::PlainText);
    QCOMPARE(Part(&card, "label_wish")->textFormat(), Qt::PlainText);
}

void tst_VLRedPacket::grabs()
{
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    const struct { int code; bool own; int status; } cards[] = {
        {50049, false, 0}, {50049, true, 0}, {60049, false, 1}, {60049, true, 3}};
    for (const auto& c : cards) {
        SimulatedMessage* message = Card(c.code, c.own, c.status);
        // The column becomes the parent and deletes the cards when it goes out of scope.
        auto* card = new VLRedPacket(message, &column);
        card->SetTime(QStringLiteral("2024-05-01 10:00:00"));
        if (c.code == MESSAGE_TYPE_RED_PACKET)
            card->SetWish(QStringLiteral("Happy birthday, all the best for the coming year"));
        else
            card->SetWishAndText(QString(QChar(0x00A5)) + QStringLiteral("88.00"), QStringLiteral("Transfer to you"));
        layout->addWidget(card);
    }
    column.setStyleSheet(QStringLiteral("background-color: white;"));
    // The height comes from the layout's size hint, so this has to follow the loop that adds the
    // cards.
    column.resize(330, column.sizeHint().height());
    SaveGrab(&column, QStringLiteral("redpackets"));
    QVERIFY(!column.grab().isNull());
}

// The test class is defined in a .cpp file, so the moc output has to be included below, after the
// class.
QTEST_MAIN(tst_VLRedPacket)
#include "tst_VLRedPacket.moc"
