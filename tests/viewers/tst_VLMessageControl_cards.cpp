// Contact cards, transfers, red packets and notices: the bubbles whose
// content is a card picture or a caption on a coloured ground.

#include <QLayout>
#include <QPainter>
#include <QtTest>

#include "BubbleFixture.h"
#include "contract/SE_MediaKind.h"
#include "contract/SE_MessageType.h"
#include "VLMessageControl.h"

Q_DECLARE_METATYPE(SE_ApplicationType)

namespace {

// The message column is as wide as every bubble in it.
const int kColumnWidth = 320;

QImage OnWhite(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage PictureOnWhite(const QString& name)
{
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
    QRect shown = w->rect();
    for (QWidget* child = w; child != top; child = child->parentWidget()) {
        shown.translate(child->pos());
        shown &= child->parentWidget()->rect();
    }
    return shown;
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
        QTest::addColumn<SE_ApplicationType>("app");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("picture");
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
        QCOMPARE(card->size(), expected.size());
        QCOMPARE(Unclipped(card, bubble).size(), expected.size());
        const QRect place(card->mapTo(bubble, QPoint()), card->size());
        QVERIFY(bubble->rect().contains(place));
        // Own cards sit at the right edge, received ones at the left.
        QVERIFY(own ? place.right() >= kColumnWidth - 20 : place.left() <= 20);
        const QImage shown = OnWhite(bubble).copy(place);
        SaveGrab(bubble, QStringLiteral("card-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        QCOMPARE(shown, expected);
    }

private:
    BubbleFixture m_files;
};

QTEST_MAIN(tst_VLMessageControl_cards)
#include "tst_VLMessageControl_cards.moc"
