/*
 * Builds the card in one pass from the constructor: Init sets the fonts, then picks one of six
 * Show methods by message kind, sender and, for a transfer, the status of its first attachment.
 * Each Show method has ShowCard set the side, picture and label styles, then writes its fixed
 * texts. The setters fill in time, wish and second line later without touching the layout. The red
 * packet Show methods write the second line themselves, so SetWishAndText has to follow them to
 * replace it.
 */
#include "VLRedPacket.h"
#include "ui_VLRedPacket.h"

#include <QFontMetrics>

#include "CSkin.h"
#include "contract/IDataAttachment.h"
#include "contract/IDataMessage.h"
#include "contract/SE_MessageType.h"

namespace {

// The card's texts are the app's own and stay the same in every language.
const QString RedPacketCaption = QStringLiteral("微信红包");
const QString RedPacketOpen = QStringLiteral("领取红包");
const QString TransferCaption = QStringLiteral("微信转账");

const int WishWidth = 120;

// White on the card's blue; grey for the time line and for the caption,
// which lies on the card's white strip.
const char* const CardInk = "white";
const char* const GreyInk = "#666666";

// The side is pasted into the property name: "white", "left", 50, "center" gives "color: white;
// padding-left: 50px; text-align: center;".
QString CardLabelStyle(const char* colour, const char* side, int padding, const char* align)
{
    return QStringLiteral("QLabel{ color: %1; padding-%2: %3px; text-align: %4;}")
        .arg(QLatin1String(colour), QLatin1String(side))
        .arg(padding)
        .arg(QLatin1String(align));
}

// Serves only to measure the wish. The size is in pixels, the unit of WishWidth, so the screen's
// logical DPI does not change the result.
QFont WishFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

VLRedPacket::VLRedPacket(IDataMessage* pMessage, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VLRedPacket)
    , m_pMessage(pMessage)
{
    ui->setupUi(this);
    Init();
}

// Init is not run, so the form keeps its own fonts and has no card picture until a Show method is
// called.
VLRedPacket::VLRedPacket(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VLRedPacket)
{
    ui->setupUi(this);
    ClearPlaceholders();
}

VLRedPacket::~VLRedPacket() = default;

void VLRedPacket::Init()
{
    ui->label_time->setFont(g_skin.GetFontStyle(CSkin::Font_Small11));
    ui->label_wish->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
    ui->label_getRed->setFont(g_skin.GetFontStyle(CSkin::Font_Small11));
    // The card's caption is read like any other small text.
    ui->label_red_bottom->setFont(g_skin.GetFontStyle(CSkin::Font_Small11));
    // These three labels lie on the card's picture and must not paint a background over it.
    ui->label_wish->setAttribute(Qt::WA_TranslucentBackground);
    ui->label_getRed->setAttribute(Qt::WA_TranslucentBackground);
    ui->label_red_bottom->setAttribute(Qt::WA_TranslucentBackground);

    // Done before the null check, so that a card without a message also loses its placeholders.
    ClearPlaceholders();
    if (!m_pMessage)
        return;

    const bool own = m_pMessage->IsSelfSend();
    switch (m_pMessage->GetTypeCode()) {
    case MESSAGE_TYPE_RED_PACKET:
        own ? ShowSelfRedPacket() : ShowOtherRedPacket();
        break;
    case MESSAGE_TYPE_TRANSFER: {
        // A transfer without an attachment counts as status 0, which is neither 1 (sent) nor 3
        // (accepted), so it ends in the last branch with just a caption.
        const int status = m_pMessage->GetAttachmentCount() > 0 && m_pMessage->GetAttachment(0)
                               ? m_pMessage->GetAttachment(0)->GetStatus()
                               : 0;
        if (status == 1)
            own ? ShowTransferSelfSend() : ShowTransferOtherSend();
        else if (status == 3)
            own ? ShowTransferSelfAccepted() : ShowTransferOtherAccepted();
        else {
            // No card picture for a transfer in an unknown state, but it is
            // not labelled a red packet either.
            ui->label_getRed->clear();
            ui->label_red_bottom->setText(TransferCaption);
        }
        break;
    }
    default:
        break;
    }
}

void VLRedPacket::ClearPlaceholders()
{
    // The form's placeholders never show: a card without details stays
    // blank rather than reading "TextLabel".
    ui->label_time->clear();
    ui->label_wish->clear();
    ui->label_delete_other->hide();
    ui->label_delete_send->hide();
}

void VLRedPacket::ShowCard(bool own, const QString& pictureName, bool ownTransfer)
{
    // The 100 pixel margin lies opposite the sender's edge: on the left it pushes an own card
    // right, on the right it keeps a received one left.
    if (own)
        ui->verticalLayout_5->setContentsMargins(100, 0, 0, 0);
    else
        ui->verticalLayout_5->setContentsMargins(0, 0, 100, 0);
    ui->label_delete_other->hide();
    ui->label_delete_send->hide();
    // If the file cannot be loaded, the background paints nothing and the texts still show.
    ui->widget_redPacket->SetBackground(g_skin.GetImagePath() + pictureName);

    const char* side = own ? "right" : "left";
    ui->label_time->setStyleSheet(CardLabelStyle(GreyInk, side, 4, ownTransfer ? "right" : "center"));
    if (own)
        ui->label_time->setAlignment(Qt::AlignRight);
    // Texts on a received card start 4 pixels further right than on an own one: 54 against 50
    // here, 14 against 10 for the caption.
    const int textPadding = own ? 50 : 54;
    ui->label_wish->setStyleSheet(CardLabelStyle(CardInk, "left", textPadding, "center"));
    ui->label_getRed->setStyleSheet(CardLabelStyle(CardInk, "left", textPadding, "center"));
    ui->label_red_bottom->setStyleSheet(CardLabelStyle(GreyInk, "left", own ? 10 : 14, "bottom"));
}

void VLRedPacket::ShowSelfRedPacket()
{
    ShowCard(true, QStringLiteral("/AppImages/RedPacketSelfSend.png"), false);
    ui->label_getRed->setText(RedPacketOpen);
    ui->label_red_bottom->setText(RedPacketCaption);
}

void VLRedPacket::ShowOtherRedPacket()
{
    ShowCard(false, QStringLiteral("/AppImages/RedPacketOtherSend.png"), false);
    ui->label_getRed->setText(RedPacketOpen);
    ui->label_red_bottom->setText(RedPacketCaption);
}

// Like the other transfer cards, sets no second line; that text comes from SetWishAndText.
void VLRedPacket::ShowTransferSelfSend()
{
    ShowCard(true, QStringLiteral("/AppImages/TransferSelfSend.png"), true);
    ui->label_red_bottom->setText(TransferCaption);
}

void VLRedPacket::ShowTransferSelfAccepted()
{
    ShowCard(true, QStringLiteral("/AppImages/TransferSelfAccepted.png"), true);
    ui->label_red_bottom->setText(TransferCaption);
}

void VLRedPacket::ShowTransferOtherSend()
{
    ShowCard(false, QStringLiteral("/AppImages/TransferOtherSend.png"), false);
    ui->label_red_bottom->setText(TransferCaption);
}

void VLRedPacket::ShowTransferOtherAccepted()
{
    ShowCard(false, QStringLiteral("/AppImages/TransferOtherAccepted.png"), false);
    ui->label_red_bottom->setText(TransferCaption);
}

void VLRedPacket::SetTime(const QString& time)
{
    ui->label_time->setText(time);
}

void VLRedPacket::SetWish(const QString& wish)
{
    const QFontMetrics metrics(WishFont());
    // A wish measuring 90 pixels is set whole; one of 150 loses its end, so that the rest and the
    // ellipsis fit into 120. An empty wish blanks the line.
    ui->label_wish->setText(metrics.horizontalAdvance(wish) >= WishWidth
                                ? metrics.elidedText(wish, Qt::ElideRight, WishWidth)
                                : wish);
}

void VLRedPacket::SetWishAndText(const QString& wish, const QString& text)
{
    SetWish(wish);
    ui->label_getRed->setText(text);
}
