#include "CMessageListItem.h"
#include "ui_CMessageListItem.h"

#include "CControler.h"
#include "CSkin.h"
#include "SkinPixmap.h"
#include "contract/IDataAttachment.h"
#include "contract/IDataConversation.h"
#include "contract/IDataMessage.h"
#include "contract/IDataNote.h"
#include "RecordPicture.h"
#include "RecordText.h"
#include "RowPictures.h"
#include "contract/SE_ApplicationType.h"
#include "contract/SE_AttachmentType.h"
#include "contract/SE_MediaKind.h"
#include "contract/SE_MessageType.h"
#include "VLStyleSheet.h"
#include "OneLineText.h"
#include "VLElideLabel.h"

#include <QFontMetrics>

namespace {
const int kAvatarSize = 30;
const int kMessageWidth = 200;

// What a WhatsApp or Kik message's media kind shows as, by the type code
// of the same kind.
int MediaKindCode(IDataMessage* message)
{
    switch (message->GetMediaKind()) {
    case MEDIA_KIND_IMAGE: return MESSAGE_TYPE_IMAGE;
    case MEDIA_KIND_VIDEO: return MESSAGE_TYPE_VIDEO;
    case MEDIA_KIND_AUDIO: return MESSAGE_TYPE_AUDIO;
    case MEDIA_KIND_LOCATION: return MESSAGE_TYPE_LOCATION;
    case MEDIA_KIND_CONTACT_CARD: return MESSAGE_TYPE_CONTACT_CARD;
    default:
        // Its bubble shows the picture when there is one.
        if (!message->GetMediaPath().isEmpty() || !message->GetThumbnailPath().isEmpty())
            return MESSAGE_TYPE_IMAGE;
        return message->GetTypeCode();
    }
}

// The same for the first attachment of a Message (SMS/iMessage).
int AttachmentCode(IDataMessage* message)
{
    IDataAttachment* attachment = message->GetAttachmentCount() != 0 ? message->GetAttachment(0) : nullptr;
    switch (attachment ? attachment->GetType() : ATTACHMENT_TYPE_NONE) {
    case ATTACHMENT_TYPE_IMAGE: return MESSAGE_TYPE_IMAGE;
    case ATTACHMENT_TYPE_VIDEO: return MESSAGE_TYPE_VIDEO;
    case ATTACHMENT_TYPE_AUDIO: return MESSAGE_TYPE_AUDIO;
    case ATTACHMENT_TYPE_LOCATION: return MESSAGE_TYPE_LOCATION;
    case ATTACHMENT_TYPE_CONTACT_CARD: return MESSAGE_TYPE_CONTACT_CARD;
    default: return message->GetTypeCode();
    }
}
}

CMessageListItem::CMessageListItem(bool bHideCheck, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CMessageListItem)
{
    ui->setupUi(this);
    Reset();
    Init();
    if (bHideCheck)
        ui->LabelClick->hide();
}

CMessageListItem::~CMessageListItem() = default;

// Runs once, from the constructor. A second call would connect the tick label again, and one click
// would then flip the tick twice and leave it as it was.
void CMessageListItem::Init()
{
    ui->LabelHeadPortrait->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
    ui->LabelClick->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
    ui->LabelTime->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
    ui->LabelName->setFont(g_skin.GetFontStyle(CSkin::Font_Body13));
    ui->LabelNumber->setFont(g_skin.GetFontStyle(CSkin::Font_Small11));

    m_strImagePath = g_skin.GetImagePath();
    m_strDefaultAvatar = m_strImagePath + QStringLiteral("/Application/DefaultAvatar.png");
    m_strSelectImage = m_strImagePath + QStringLiteral("/Application/Combox_select.png");
    m_strUnselectImage = m_strImagePath + QStringLiteral("/Application/Combox_unselect.png");

    ui->LabelHeadPortrait->SetPixmap(SkinPixmap(m_strDefaultAvatar));
    for (QWidget* label : {static_cast<QWidget*>(ui->LabelName), static_cast<QWidget*>(ui->LabelTime),
                           static_cast<QWidget*>(ui->LabelNumber), static_cast<QWidget*>(ui->LabelClick)})
        label->setAttribute(Qt::WA_TranslucentBackground);
    ui->LabelName->setWordWrap(false);
    ui->LabelNumber->setWordWrap(false);
    connect(ui->LabelClick, &VLLabel::Signal_LabelClicked, this, &CMessageListItem::Slot_LabelClicked);
    // Comes after the image paths are set, because SetChecked loads its picture from them.
    SetChecked(true);
}

// Unbinds the row. Answers still on their way become stale here, so none of them is taken for the
// next conversation.
void CMessageListItem::Reset()
{
    m_bHeadImageLoaded = false;
    AnswersGoStale();
    m_pConversation = nullptr;
    m_bHighlight = false;
    ui->LabelName->clear();
    ui->LabelTime->clear();
    ui->LabelNumber->clear();
    m_nIndex = -1;
}

void CMessageListItem::SetMessage(QString text)
{
    const int lineEnd = text.indexOf(QLatin1Char('\n'));
    const QString line = OneLineText::Safe(lineEnd < 0 ? text : text.left(lineEnd));
    // Elided in the font it is drawn in, to the room up to the date's
    // right edge.
    ui->LabelNumber->setText(QFontMetrics(ui->LabelNumber->font()).elidedText(line, Qt::ElideRight, PreviewRoom()));
    ui->LabelNumber->setToolTip(OneLineText::ToolTip(line));
}

// Measures once and keeps the width; -1 means not measured yet. QRect::right() is the last pixel
// inside, hence the + 1: a time label ending at 269 and a preview starting at 50 give 220. Results
// below kMessageWidth are raised to 200.
int CMessageListItem::PreviewRoom()
{
    if (m_nPreviewRoom < 0) {
        // A row that was never shown may not be laid out yet, so the layout is run before its
        // geometry is read.
        ui->LayouToverall->activate();
        m_nPreviewRoom = qMax(kMessageWidth, ui->LabelTime->geometry().right() - ui->LabelNumber->geometry().left() + 1);
    }
    return m_nPreviewRoom;
}

// The name takes the room up to the date's text, as the layout gives it.
void CMessageListItem::SetName(QString name)
{
    ui->LabelName->SetOneLine(name);
}

void CMessageListItem::SetConversation(IDataConversation* pConversation, int nIndex)
{
    m_nIndex = nIndex;
    m_pConversation = pConversation;
    // A row bound again waits for its own head image.
    m_bHeadImageLoaded = false;
    AnswersGoStale();

    const bool checked = pConversation->IsChecked();
    QString headImage = pConversation->GetHeadImagePath();
    if (headImage.isEmpty())
        headImage = m_strDefaultAvatar;

    QString time;
    QString text;
    if (pConversation->GetMessageCount() != 0) {
        IDataMessage* message = pConversation->GetMessage(0);
        if (message) {
            time = message->GetTime();
            text = RecordText::RowSummary(message->GetContent());
            MessageSummary(SummaryCode(message), &text);
        }
    }
    SetName(pConversation->GetName());
    SetMessage(text);
    SetTimeText(time);

    QPixmap avatar = RowPicture(headImage, QSize(kAvatarSize, kAvatarSize), this,
                                [this](const QPixmap& late) { ui->LabelHeadPortrait->SetPixmap(late); });
    if (avatar.isNull())
        avatar = ScaledSkinPicture(m_strDefaultAvatar, QSize(kAvatarSize, kAvatarSize));
    ui->LabelHeadPortrait->SetPixmap(avatar);
    SetChecked(checked);
}

void CMessageListItem::SetApplicationType(int nType)
{
    m_nAppType = nType;
}

// Only WeChat and Line tell every kind by type code. WhatsApp and Kik
// tell theirs by media kind, and Messages by its attachments, so a photo
// or a location there comes with a text code and no text; it is named
// as its bubble draws it. A WhatsApp message with a text shows the text.
int CMessageListItem::SummaryCode(IDataMessage* pMessage) const
{
    switch (m_nAppType) {
    case APP_TYPE_WHATSAPP:
        return pMessage->GetContent().isEmpty() && pMessage->GetTypeCode() != MESSAGE_TYPE_LOCATION
            ? MediaKindCode(pMessage) : pMessage->GetTypeCode();
    case APP_TYPE_KIK:
        if (pMessage->GetMediaKind() == MEDIA_KIND_IMAGE || pMessage->GetMediaKind() == MEDIA_KIND_VIDEO)
            return MediaKindCode(pMessage);
        return pMessage->GetTypeCode();
    case APP_TYPE_MESSAGE:
        return pMessage->GetContent().isEmpty() ? AttachmentCode(pMessage) : pMessage->GetTypeCode();
    default:
        return pMessage->GetTypeCode();
    }
}

void CMessageListItem::SetRecord(IDataRecord* pRecord, int nIndex)
{
    // The cast is unchecked: the record passed in must be a note.
    IDataNote* note = static_cast<IDataNote*>(pRecord);
    m_nIndex = nIndex;
    SetName(note->GetTitle());
    SetMessage(RecordText::NoteBodyText(note->GetContent()));
    SetTimeText(note->GetCreateTime());
    ui->LabelHeadPortrait->SetPixmap(ScaledSkinPicture(m_strDefaultAvatar, QSize(kAvatarSize, kAvatarSize)));
    ui->LabelHeadPortrait->hide();
}

void CMessageListItem::SetIndex(int nIndex)
{
    m_nIndex = nIndex;
}

void CMessageListItem::SetChecked(bool bChecked)
{
    m_bChecked = bChecked;
    ui->LabelClick->setPixmap(SkinPixmap(bChecked ? m_strSelectImage : m_strUnselectImage));
}

void CMessageListItem::SetHighlight(bool bHighlight)
{
    // A style sheet set again polishes the whole row: only a change pays.
    if (bHighlight == m_bHighlight)
        return;
    m_bHighlight = bHighlight;
    setStyleSheet(bHighlight ? QStringLiteral("background-color:#e0ecff;")
                             : QStringLiteral("background-color:#ffffff;"));
}

void CMessageListItem::MessageSummary(int nTypeCode, QString* pText)
{
    switch (nTypeCode) {
    case MESSAGE_TYPE_IMAGE: *pText = tr("[Photo]"); break;
    case MESSAGE_TYPE_VOICE: *pText = tr("[Audio]"); break;
    case MESSAGE_TYPE_CONTACT_CARD: *pText = tr("[Contact Card]"); break;
    case MESSAGE_TYPE_VIDEO: *pText = tr("[Video]"); break;
    case MESSAGE_TYPE_EMOJI: *pText = tr("[Emoji]"); break;
    case MESSAGE_TYPE_LOCATION: *pText = tr("[Location]"); break;
    case MESSAGE_TYPE_LINK: *pText = tr("[Link]"); break;
    case MESSAGE_TYPE_AUDIO: *pText = tr("[Audio]"); break;
    case MESSAGE_TYPE_SHORT_VIDEO: *pText = tr("[Video]"); break;
    case MESSAGE_TYPE_APP_LINK: *pText = tr("[Link]"); break;
    case MESSAGE_TYPE_RED_PACKET: *pText = tr("[Red Packet]"); break;
    case MESSAGE_TYPE_TRANSFER: *pText = tr("[Transfer Money]"); break;
    default: break;
    }
}

// Only a click emits the signal. SetChecked alone stays silent, so binding a row does not report a
// tick.
void CMessageListItem::Slot_LabelClicked()
{
    m_bChecked = !m_bChecked;
    SetChecked(m_bChecked);
    emit Signal_SubSelected(m_bChecked, m_nIndex);
}

void CMessageListItem::SetCheckEnabled(bool bEnabled)
{
    ui->LabelClick->setEnabled(bEnabled);
}

// Once a download answer was handled for this binding the animation no longer starts, so it cannot
// cover the final picture.
void CMessageListItem::ShowLoadingAvatar()
{
    if (m_bHeadImageLoaded)
        return;
    ui->LabelHeadPortrait->SetMovie(m_strImagePath + (m_bHighlight ? QStringLiteral("/Application/LoadingAvatarSelected.gif")
                                                                    : QStringLiteral("/Application/LoadingAvatar.gif")));
}

void CMessageListItem::HeadImageAsked()
{
    ++m_nDownloadsDue;
}

void CMessageListItem::AnswersGoStale()
{
    m_nStaleDownloads += m_nDownloadsDue;
    m_nDownloadsDue = 0;
    m_nStaleLoads += m_nLoadsDue;
    m_nLoadsDue = 0;
}

// Relies on answers coming in the order asked, so stale ones arrive first. With two downloads
// open, a new binding gives nStale 2 and nDue 0, and one new request makes nDue 1. The next two
// answers return false; the third returns true and brings nDue to 0.
bool CMessageListItem::TakeAnswer(int& nDue, int& nStale)
{
    if (nStale > 0) {
        --nStale;
        return false;
    }
    if (nDue > 0)
        --nDue;
    return true;
}

void CMessageListItem::SlotSetWeChatHeadImage(bool isSuccess, void* pTaskIndex)
{
    if (pTaskIndex != this)
        return;
    // Counted before the check below, so an answer that is then dropped still comes off the count.
    if (!TakeAnswer(m_nDownloadsDue, m_nStaleDownloads))
        return;
    if (m_bHeadImageLoaded)
        return;
    m_bHeadImageLoaded = true;
    if (!isSuccess) {
        ShowHeadImage(false, QPixmap());
        return;
    }
    CControler* controler = CControler::GetInitance();
    // The connection is asked for at every successful download; unique, it still delivers a loaded
    // image to the slot once.
    connect(controler, &CControler::SignalImageLoadEnd, this, &CMessageListItem::SlotSetHeadImage,
            Qt::UniqueConnection);
    if (m_pConversation && controler->GetDownloadThreadStates()) {
        ++m_nLoadsDue;
        controler->PostImageLoadTask(m_pConversation->GetHeadImagePath(), this);
    }
}

// The controller's signal reaches every connected row, so the row first checks that the task was
// its own.
void CMessageListItem::SlotSetHeadImage(bool isSuccess, QPixmap pixmap, void* pTaskIndex)
{
    if (pTaskIndex != this)
        return;
    if (!TakeAnswer(m_nLoadsDue, m_nStaleLoads))
        return;
    ShowHeadImage(isSuccess, pixmap);
}

void CMessageListItem::ShowHeadImage(bool isSuccess, const QPixmap& pixmap)
{
    if (isSuccess)
        ui->LabelHeadPortrait->SetPixmap(AvatarScaled(pixmap));
    else
        ui->LabelHeadPortrait->SetPixmap(SkinPixmap(m_strDefaultAvatar));
    m_bHeadImageLoaded = true;
}

void CMessageListItem::SetTimeText(const QString& time)
{
    // Cuts the seconds: "2024-01-02 10:20:30" has its last colon at 16, so "2024-01-02 10:20" is
    // shown. Text without a colon is shown whole.
    const int lastColon = time.lastIndexOf(QLatin1Char(':'));
    ui->LabelTime->setText(OneLineText::Safe(lastColon < 0 ? time : time.left(lastColon)));
}

QPixmap CMessageListItem::AvatarScaled(const QPixmap& pixmap)
{
    // The result is 30 by 30 whatever the source: a 60 by 40 picture is squeezed, not cropped.
    return pixmap.scaled(kAvatarSize, kAvatarSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
