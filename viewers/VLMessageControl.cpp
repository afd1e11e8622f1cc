/*
 * Builds one chat bubble, tip or note block in two passes. The constructor picks an Init method by
 * application, which sets fonts, styles, pictures and the side; a caller then finishes the bubble
 * with the Set methods, which fill in text and date and stretch the spacer opposite the sender.
 * Own and received messages mirror each other, and IsOwn decides between them. Long text is cut by
 * ShownStart or BubbleText before it is laid out. Pictures read through RecordPicture::ReadSoon
 * may arrive after the call that asked for them has returned.
 */
#include "VLMessageControl.h"
#include "ui_VLMessageControl.h"

#include <QFontMetrics>
#include <QPixmap>
#include <QSpacerItem>

#include "CSkin.h"
#include "contract/IDataAttachment.h"
#include "contract/IDataMessage.h"
#include "RecordPicture.h"
#include "RecordText.h"
#include "contract/SE_MediaKind.h"
#include "contract/SE_MessageType.h"
#include "OneLineText.h"

namespace {

// Text on a bubble reads at 4.5:1 or more: a darker grey on the green
// grounds, a deeper blue under the white of own Messages.
const char* const WeChatOwnStyle =
    "QLabel{background-color: #a0e75a; color:#4d4d4d;padding-left:14px;padding-top:10px;padding-right:14px;padding-bottom:10px;border-radius:4px;}";
const char* const WeChatReceivedStyle =
    "QLabel{background-color: #e6e6e6; color:#666666;padding-left:14px;padding-top:10px;padding-right:14px;padding-bottom:10px;border-radius:4px;}";
const char* const WeChatEmojiOwnStyle =
    "QLabel{background-color:#a0e75a;color:#4d4d4d;padding-left:14px;padding-top:10px;padding-right:14px;padding-bottom:10px;border-radius:4px;}";
const char* const LineOwnStyle =
    "QLabel{background-color:#b4eb89; color:#4d4d4d; padding-left:14px;padding-top:10px;padding-right:14px;padding-bottom:10px;border-radius:4px;}";
const char* const KikOwnStyle =
    "QLabel{background-color:#9bde6d; color:#4d4d4d; padding-left:14px;padding-top:10px;padding-right:14px;padding-bottom:10px;border-radius:4px;}";
const char* const ViberOwnStyle =
    "QLabel{background-color:#c9eaf6; color:#666666; padding-left:14px;padding-top:10px;padding-right:14px;padding-bottom:10px;border-radius:4px;}";
const char* const OtherReceivedStyle =
    "QLabel{background-color:#e6e6e6; color:#666666; padding-left:14px;padding-top:10px;padding-right:14px;padding-bottom:10px;border-radius:4px;}";
const char* const WhatsAppOwnStyle =
    "QLabel{ background-color: #dbf7c7; color:#666666; padding-left:14px;padding-top:10px;padding-right:14px;padding-bottom:10px;border-radius:4px;}";
const char* const WhatsAppReceivedStyle =
    "QLabel{ background-color: #e6e6e6; color:#666666; padding-left:14px;padding-top:10px;padding-right:14px;padding-bottom:10px;border-radius:4px;}";
const char* const MessageOwnStyle =
    "QLabel{background-color:#1f6ae8; color:rgb(255, 255, 255); padding-left:14px;padding-top:10px;padding-right:14px;padding-bottom:10px;border-radius:4px;}";
const char* const MessageReceivedStyle =
    "QLabel{background-color:#e6e6e6; color:rgb(102, 102, 102); padding-left:14px;padding-top:10px;padding-right:14px;padding-bottom:10px;border-radius:4px;}";
// Notices are grey (#d5d5d5, the tip background picture too); white on it
// cannot be read, this dark grey reads at 5:1.
const char* const NoticeInk = "#555555";

QString SystemTipStyle()
{
    return QStringLiteral("QLabel{background-color:#d5d5d5;color: %1;padding-left:4px;padding-top:6px;padding-right:4px;"
                          "padding-bottom:6px;border-radius:4px;}")
        .arg(QLatin1String(NoticeInk));
}

// Names no ground colour, because the tip's background picture is painted by the widget behind the
// label and has to show through.
QString RedPacketTipStyle()
{
    return QStringLiteral("QLabel{color: %1;padding-left:4px;padding-right:4px;;border-radius:4px;}").arg(QLatin1String(NoticeInk));
}

const char* const NoteBlockStyle = "background-color: rgb(255, 255, 255); border-radius:2px;";
const char* const DateOwnStyle = "QLabel{ color: #666666; padding-right: 6px;text-align: center;}";
const char* const DateReceivedStyle = "QLabel{ color: #666666; padding-left: 6px;text-align: center;}";

const int TextBubbleWidth = 210;
const int SystemTipWidth = 260;
// The bubble's 320 pixels less the tip's two 40-pixel sides, its icon (11)
// and the icon's margin (6).
const int RedPacketTipWidth = 320 - 2 * 40 - 11 - 6;
// Height of a one-line red-packet tip, and the least height of one that wraps.
const int RedPacketTipHeight = 20;
// The two wrap widths are measured in CharWidthFont and not in the label's font, so they are not
// widths on the screen.
const int MessageWrapWidth = 260;
const int NoteWrapWidth = 420;

const QSize PhotoPortrait(90, 120);
const QSize PhotoLandscape(120, 90);
const QSize VideoPortrait(120, 150);
const QSize VideoLandscape(150, 120);
const QSize PhotoFallbackBox(128, 128);
const QSize VideoFallbackBox(130, 122);

const char* const FailedPicture = "/Application/openimgfailed.png";

// What a bubble lays out of a long text: its first screens. The rest is
// told of in a last line, so the time a bubble takes follows what it shows.
const int BubbleTextLength = 10000;
const int BubbleTextLines = 400;

// The start of text that a bubble lays out, every line made safe as a
// row's text is, so a bubble shows what its row and a search see.
QString ShownStart(const QString& text)
{
    // Unlike BubbleText, this adds no line about what was left out.
    return OneLineText::Lines(RecordText::LeadingPart(text, BubbleTextLength, BubbleTextLines));
}

// text as a bubble shows it: its start, broken into lines by breakLines,
// and a line that says how much is left out when that is not all of it.
template <typename Break>
QString BubbleText(const QString& text, Break breakLines)
{
    const QString shown = RecordText::LeadingPart(text, BubbleTextLength, BubbleTextLines);
    QString lines = breakLines(OneLineText::Lines(shown));
    // Compared before breaking, because breakLines may add characters and the size of lines then
    // says nothing about a cut. When 10000 of 12500 characters are shown, the last line counts
    // 2500, with the locale's digit grouping from %L1.
    if (shown.size() < text.size())
        lines += QLatin1Char('\n') + VLMessageControl::tr("… %L1 more characters not shown").arg(text.size() - shown.size());
    return lines;
}

// The one font that GetCharWidth and InsertLineBreaks measure in. It is fixed here, so the breaks
// in message and note text do not follow the skin's fonts.
QFont CharWidthFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(14);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

// A fallback picture fitted into its box; pictures are only ever made smaller.
QPixmap FittedFallback(const QString& path, QSize box)
{
    // In a 128x128 box a 200x100 picture comes out as 128x64, while a 100x100 one is left alone. A
    // file that does not load gives a null pixmap, which is returned as it is.
    const QPixmap picture(path);
    if (!picture.isNull() && (picture.width() > box.width() || picture.height() > box.height()))
        return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

// A fitted picture on the content label, which takes its size.
void ShowContentPicture(QLabel* content, const QPixmap& picture)
{
    content->setPixmap(picture);
    // Equal minimum and maximum keep the layout from stretching or squeezing the picture. A null
    // pixmap has size 0x0, so the label then takes no room.
    content->setMinimumSize(picture.size());
    content->setMaximumSize(picture.size());
}

} // namespace

VLMessageControl::VLMessageControl(SE_ApplicationType eType, IDataMessage* pMessage, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VLWeChatContentShow)
    , m_pMessage(pMessage)
{
    ui->setupUi(this);
    ClearPlaceholders();
    // A note block reads nothing of its message, so it is styled even when
    // the note's message is missing.
    if (!m_pMessage && eType != APP_TYPE_NOTE)
        return;
    // The null test has to come first: InitWeChat, InitLine, InitKik and InitWhatsApp read
    // m_pMessage unchecked. A type without a case keeps the bare form with its placeholders
    // cleared.
    switch (eType) {
    case APP_TYPE_LINE: InitLine(); break;
    case APP_TYPE_WECHAT: InitWeChat(); break;
    case APP_TYPE_WHATSAPP: InitWhatsApp(); break;
    case APP_TYPE_MESSAGE:
    case APP_TYPE_VIBER: InitMessageFrame(); break;
    case APP_TYPE_KIK: InitKik(); break;
    case APP_TYPE_NOTE: InitNote(); break;
    default: break;
    }
}

// No Init method runs here, so fonts, tails and spacers stay as the form has them until a Set
// method changes them.
VLMessageControl::VLMessageControl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VLWeChatContentShow)
{
    ui->setupUi(this);
    ClearPlaceholders();
}

VLMessageControl::~VLMessageControl() = default;

// ---- initialisers -------------------------------------------------------

void VLMessageControl::ClearPlaceholders()
{
    // The form's designer texts are never shown. The date line waits for a
    // date; the delete marks and the tip icon are hidden by every initialiser
    // and shown by none, save the icon of a red-packet tip.
    ui->label_date->clear();
    ui->label_date->hide();
    ui->label_leftDeleteMark->clear();
    ui->label_rightDeleteMark->clear();
    ui->label_getRedPacketIcon->clear();
    HideDeleteMarks();
    ui->label_getRedPacketIcon->hide();
}

// Shared first step of the Init methods, except InitNote, which does its own. nDateFont is a
// CSkin::FontStyle passed as an int and cast back unchecked, so pass only values of that enum.
void VLMessageControl::StartStep(int nDateFont)
{
    ui->label_getRedPacketIcon->hide();
    m_strImagePath = g_skin.GetImagePath();
    ui->label_date->setFont(g_skin.GetFontStyle(static_cast<CSkin::FontStyle>(nDateFont)));
    // LabelLines later measures text in this font, so it has to be in place before any text is
    // set. The two kinds of tip replace it with a smaller one.
    ui->label_content->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
}

// Shared last step for bubbles that have a side. Collapsing the spacer on the sender's side moves
// an own message to the right and a received one to the left. WeChatTails draws the sender's tail
// and hides the other, NoTails hides both, and KeepTails leaves them as the caller set them.
void VLMessageControl::SideStep(TailRule rule)
{
    if (IsOwn()) {
        ui->label_date->setStyleSheet(QLatin1String(DateOwnStyle));
        ui->label_date->setAlignment(Qt::AlignRight);
        Collapse(ui->horizontalSpacer_right);
        if (rule == WeChatTails) {
            // Setting a pixmap does not show a hidden label, so the tail stays away where
            // InitWeChat has called HideTails for an emoji or a medium.
            ui->label_rightSend->setPixmap(QPixmap(Picture(QStringLiteral("/AppImages/SelfSend.png"))));
            ui->label_leftSend->hide();
        }
    } else {
        ui->label_date->setStyleSheet(QLatin1String(DateReceivedStyle));
        ui->label_date->setAlignment(Qt::AlignLeft);
        Collapse(ui->horizontalSpacer_left);
        if (rule == WeChatTails) {
            ui->label_leftSend->setPixmap(QPixmap(Picture(QStringLiteral("/AppImages/OtherSend.png"))));
            ui->label_rightSend->hide();
        }
    }
    if (rule == NoTails)
        HideTails();
    HideDeleteMarks();
}

void VLMessageControl::HideDeleteMarks()
{
    ui->label_leftDeleteMark->hide();
    ui->label_rightDeleteMark->hide();
}

void VLMessageControl::HideTails()
{
    ui->label_leftSend->hide();
    ui->label_rightSend->hide();
}

void VLMessageControl::InitWeChat()
{
    StartStep(CSkin::Font_Small11);
    const bool own = IsOwn();
    switch (m_pMessage->GetTypeCode()) {
    case MESSAGE_TYPE_TEXT:
    case MESSAGE_TYPE_APP_LINK:
    case MESSAGE_TYPE_APP_TEXT:
        ui->label_content->setStyleSheet(QLatin1String(own ? WeChatOwnStyle : WeChatReceivedStyle));
        SetTextBubbleSize();
        break;
    case MESSAGE_TYPE_SYSTEM_TIP:
        // A red-packet notice can come as an ordinary system tip; the icon's name in its content
        // tells the two apart.
        if (m_pMessage->GetContent().contains(RecordText::RedPacketIconName()))
            ShowRedPacketTip();
        else
            ShowSystemTip();
        // Tips leave before SideStep, which would push them to one side and style a date line they
        // do not show. SetSystemTip and SetRedPacketTip give both side spacers the same width
        // instead.
        return;
    case MESSAGE_TYPE_RED_PACKET_TIP:
        ShowRedPacketTip();
        return;
    case MESSAGE_TYPE_EMOJI:
        HideTails();
        // Without a picture path the emoji becomes a text bubble. SetEmoji makes the same test
        // later and writes the words into it, so the two conditions must stay alike.
        if (!m_pMessage->GetEmojiPath().isEmpty()) {
            LoadEmoji();
        } else {
            ui->label_content->setStyleSheet(QLatin1String(own ? WeChatEmojiOwnStyle : WeChatReceivedStyle));
            SetTextBubbleSize();
        }
        break;
    default:
        // Media has no coloured bubble: either the label holds the picture, or the background of
        // ui->widget is seen through the label.
        ui->label_content->setAttribute(Qt::WA_TranslucentBackground);
        HideTails();
        switch (m_pMessage->GetTypeCode()) {
        case MESSAGE_TYPE_IMAGE: LoadImage(); break;
        case MESSAGE_TYPE_VIDEO:
        case MESSAGE_TYPE_SHORT_VIDEO: LoadVideo(); break;
        case MESSAGE_TYPE_VOICE: LoadAudio(); break;
        case MESSAGE_TYPE_CONTACT_CARD: LoadContactCard(); break;
        case MESSAGE_TYPE_LOCATION: LoadLocation(); break;
        case MESSAGE_TYPE_VOICE_CALL_1:
        case MESSAGE_TYPE_VOICE_CALL_2:
        case MESSAGE_TYPE_VOICE_CALL_3: LoadVoiceCall(); break;
        case MESSAGE_TYPE_VIDEO_CHAT_1:
        case MESSAGE_TYPE_VIDEO_CHAT_2:
        case MESSAGE_TYPE_VIDEO_CHAT_3: LoadVideoChat(); break;
        // An unknown type gets neither style nor picture, but SideStep below still places it and
        // styles its date.
        default: break;
        }
        break;
    }
    SideStep(WeChatTails);
}

// Any type without a case here is styled as a text bubble, whereas InitWeChat leaves an unknown
// type without a style.
void VLMessageControl::InitLine()
{
    HideDeleteMarks();
    StartStep(CSkin::Font_Body12);
    switch (m_pMessage->GetTypeCode()) {
    case MESSAGE_TYPE_LINE_AUDIO: LoadAudio(); break;
    case MESSAGE_TYPE_VIDEO: LoadVideo(); break;
    case MESSAGE_TYPE_CONTACT_CARD: SetMessageContactCard(); break;
    case MESSAGE_TYPE_LOCATION: LoadLocation(); break;
    case MESSAGE_TYPE_IMAGE: LoadImage(); break;
    default:
        ui->label_content->setStyleSheet(QLatin1String(IsOwn() ? LineOwnStyle : OtherReceivedStyle));
        SetTextBubbleSize();
        break;
    }
    SideStep(NoTails);
}

// Chooses by media kind, where InitLine and InitWeChat go by type code. Kinds other than image and
// video become text bubbles.
void VLMessageControl::InitKik()
{
    HideDeleteMarks();
    StartStep(CSkin::Font_Small11);
    switch (m_pMessage->GetMediaKind()) {
    case MEDIA_KIND_IMAGE: LoadImage(); break;
    case MEDIA_KIND_VIDEO: LoadVideo(); break;
    default:
        ui->label_content->setStyleSheet(QLatin1String(IsOwn() ? KikOwnStyle : OtherReceivedStyle));
        SetTextBubbleSize();
        break;
    }
    SideStep(NoTails);
}

void VLMessageControl::InitWhatsApp()
{
    StartStep(CSkin::Font_Small11);
    if (!m_pMessage->GetContent().isEmpty()) {
        // A text wins over any media the message also has.
        ShowWhatsAppText();
    } else {
        HideTails();
        // A location may be told by the type code, the media kind or both. With both, the call
        // runs twice and only sets the same picture and sizes again; with another handled kind,
        // that kind's picture is set last and stays.
        if (m_pMessage->GetTypeCode() == MESSAGE_TYPE_LOCATION)
            LoadWhatsAppLocation();
        switch (m_pMessage->GetMediaKind()) {
        case MEDIA_KIND_IMAGE: LoadWhatsAppImage(); break;
        case MEDIA_KIND_VIDEO: LoadWhatsAppVideo(); break;
        case MEDIA_KIND_AUDIO: LoadWhatsAppAudio(); break;
        case MEDIA_KIND_LOCATION: LoadWhatsAppLocation(); break;
        case MEDIA_KIND_CONTACT_CARD: LoadWhatsAppContactCard(); break;
        case MEDIA_KIND_OTHER:
            // An unnamed kind is tried as a picture as long as there is some path. If it cannot be
            // read, the failed picture shows; with no path at all the label is left empty.
            if (!m_pMessage->GetMediaPath().isEmpty() || !m_pMessage->GetThumbnailPath().isEmpty())
                LoadWhatsAppImage();
            break;
        default: break;
        }
    }
    // KeepTails, because the tails are settled by now: ShowWhatsAppText has left one with its own
    // picture, and the media branch has hidden both.
    SideStep(KeepTails);
}

// Prepares only the frame, without looking at the message's type. Style and content are left to
// the finishing methods, such as SetMessageText, SetMessageImage or SetViberStyle.
void VLMessageControl::InitMessageFrame()
{
    HideDeleteMarks();
    StartStep(CSkin::Font_Body12);
    SideStep(KeepTails);
}

// A note block has no sender, so SideStep is not called and no spacer is touched here; SetNoteText
// collapses both of them.
void VLMessageControl::InitNote()
{
    setMinimumWidth(400);
    setMaximumWidth(400);
    ui->label_getRedPacketIcon->hide();
    HideDeleteMarks();
    HideDate();
    HideTails();
    m_strImagePath = g_skin.GetImagePath();
    ui->label_content->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
}

// Bounds for a label that has no fixed width yet. SetText and SetAppText replace them with
// TextBubbleWidth, while the short text of SetEmoji keeps them.
void VLMessageControl::SetTextBubbleSize()
{
    ui->label_content->setMaximumWidth(300);
    ui->label_content->setMinimumWidth(40);
    ui->label_content->setScaledContents(true);
    ui->label_content->adjustSize();
}

void VLMessageControl::ShowSystemTip()
{
    ui->label_content->setStyleSheet(SystemTipStyle());
    ui->label_content->setFont(g_skin.GetFontStyle(CSkin::Font_Small11));
    HideDate();
    HideTipFrame();
}

void VLMessageControl::HideTipFrame()
{
    HideTails();
    HideDeleteMarks();
    // Hiding a label gives its room back to the layout, but a spacer item keeps its size. Without
    // these four calls the tip would stay as tall as a bubble with tails and marks.
    Collapse(ui->verticalSpacer_leftDeleteMark);
    Collapse(ui->verticalSpacer_leftSend);
    Collapse(ui->verticalSpacer_rightSend);
    Collapse(ui->verticalSpacer_rightDeleteMark);
}

void VLMessageControl::ShowRedPacketTip()
{
    ui->label_getRedPacketIcon->setAttribute(Qt::WA_TranslucentBackground);
    ui->label_getRedPacketIcon->setPixmap(QPixmap(Picture(QStringLiteral("/AppImages/GetRedPacketIcon.png"))));
    ui->label_getRedPacketIcon->show();
    // The 6 pixels on the left are the icon's margin that RedPacketTipWidth subtracts, so the two
    // have to change together.
    ui->gridLayout->setContentsMargins(6, 0, 0, 0);
    ui->widget->SetBackground(Picture(QStringLiteral("/AppImages/SystemTipBackground.png")));
    ui->label_content->setStyleSheet(RedPacketTipStyle());
    ui->label_content->setFont(g_skin.GetFontStyle(CSkin::Font_Small11));
    // One line tall for now; SetRedPacketTip lifts the limit again when the text has to wrap.
    ui->label_content->setFixedHeight(RedPacketTipHeight);
    ui->label_content->setAttribute(Qt::WA_TranslucentBackground);
    ui->label_date->setFont(g_skin.GetFontStyle(CSkin::Font_Small11));
    HideDate();
    HideTipFrame();
}

// Sets the tail and the colours only; the words come later from SetWhatsAppText. Just the tail on
// the sender's side is left, and SideStep must not choose again.
void VLMessageControl::ShowWhatsAppText()
{
    if (IsOwn()) {
        ui->label_leftSend->hide();
        ui->label_rightSend->setPixmap(QPixmap(Picture(QStringLiteral("/AppImages/WhatAppSelfSend.png"))));
        ui->label_content->setStyleSheet(QLatin1String(WhatsAppOwnStyle));
    } else {
        ui->label_rightSend->hide();
        ui->label_leftSend->setPixmap(QPixmap(Picture(QStringLiteral("/AppImages/OtherSend.png"))));
        ui->label_content->setStyleSheet(QLatin1String(WhatsAppReceivedStyle));
    }
    ui->label_content->setFixedWidth(TextBubbleWidth);
    ui->label_content->setScaledContents(true);
    ui->label_content->adjustSize();
}

// ---- finishing operations -----------------------------------------------

void VLMessageControl::SetDate(const QString& text)
{
    ui->label_date->setText(OneLineText::Safe(text));
    // Tips and note blocks keep their date line hidden; an empty date
    // shows no line.
    ui->label_date->setVisible(m_bDateLine && !text.isEmpty());
}

// Clearing the flag makes the hiding last: a later SetDate with a text would otherwise bring the
// line back.
void VLMessageControl::HideDate()
{
    m_bDateLine = false;
    ui->label_date->hide();
}

void VLMessageControl::SetText(const QString& text)
{
    ui->label_content->setWordWrap(true);
    ui->label_content->setFixedWidth(TextBubbleWidth);
    ui->label_content->setMargin(5);
    // Comes last because LabelLines measures the label itself, so its width, margin and style must
    // already be final.
    ui->label_content->setText(LabelLines(text));
}

// The sender's own spacer has been collapsed by SideStep. Stretching the opposite one takes up the
// spare width and holds the bubble at the sender's edge.
void VLMessageControl::SetSide()
{
    Expand(OtherSideSpacer());
}

// The text lies over the picture that ShowOnBackground has put behind the label, so neither width
// nor word wrap is changed here.
void VLMessageControl::SetVoice()
{
    ui->label_content->setText(ShownStart(Content()));
    SetSide();
}

void VLMessageControl::SetAppText()
{
    ui->label_content->setFixedWidth(TextBubbleWidth);
    QStringList titles;
    if (m_pMessage) {
        const qint64 count = static_cast<qint64>(m_pMessage->GetAttachmentCount());
        for (qint64 i = 0; i < count; ++i) {
            // A null attachment is passed over, but one with an empty title still takes a line:
            // the titles "a", "" and "b" give three lines. With no attachments the text is empty.
            if (IDataAttachment* attachment = m_pMessage->GetAttachment(i))
                titles << OneLineText::Safe(attachment->GetTitle());
        }
    }
    ui->label_content->setText(LabelLines(titles.join(QLatin1Char('\n'))));
    ui->label_content->setWordWrap(true);
    SetSide();
}

void VLMessageControl::SetEmoji()
{
    // With a path, LoadEmoji has already put a picture or its fallback on the label, and setText
    // would replace it.
    if (!m_pMessage || m_pMessage->GetEmojiPath().isEmpty())
        ui->label_content->setText(tr("[Emoji]"));
}

void VLMessageControl::SetRedPacketTip()
{
    const QString text = RecordText::RedPacketTipText(Content());
    ui->label_content->setText(ShownStart(text));
    // A tip too long for its one line between the two 40-pixel sides wraps
    // instead of running out of the bubble, so all of it shows.
    if (ui->label_content->sizeHint().width() > RedPacketTipWidth) {
        ui->label_content->setWordWrap(true);
        ui->label_content->setFixedWidth(RedPacketTipWidth);
        // Set a second time because LabelLines needs the fixed width, 320 - 80 - 11 - 6 = 223
        // pixels, while the size hint above had to be taken from the unwrapped text.
        ui->label_content->setText(LabelLines(text));
        // ShowRedPacketTip fixed the height at 20 pixels. Now 20 is only the minimum and the
        // maximum is lifted, or the second line would be cut off.
        ui->label_content->setMinimumHeight(RedPacketTipHeight);
        ui->label_content->setMaximumHeight(QWIDGETSIZE_MAX);
        QSizePolicy policy = ui->label_content->sizePolicy(); // keeps the height for width
        policy.setVerticalPolicy(QSizePolicy::Preferred);
        ui->label_content->setSizePolicy(policy);
    }
    // Equal widths keep the tip in the middle. RedPacketTipWidth counts on 40 pixels at each side.
    Spread(ui->horizontalSpacer_left, 40);
    Spread(ui->horizontalSpacer_right, 40);
}

void VLMessageControl::SetSystemTip()
{
    const QString content = Content();
    const QString text = ShownStart(content);
    ui->label_content->setText(text);
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(10);
    font.setWeight(QFont::Normal);
    // The choice is made in the 10-pixel font above and not in the label's own: a text of 259
    // pixels stays as it is, one of 260 gets the fixed width and wraps.
    if (QFontMetrics(font).horizontalAdvance(text) >= SystemTipWidth) {
        ui->label_content->setFixedWidth(SystemTipWidth);
        ui->label_content->setWordWrap(true);
        // Takes the whole content and not the shortened text, so that BubbleText can tell how much
        // was left out.
        ui->label_content->setText(LabelLines(content));
    }
    Spread(ui->horizontalSpacer_left, 30);
    Spread(ui->horizontalSpacer_right, 30);
}

void VLMessageControl::SetWhatsAppText()
{
    ui->label_content->setWordWrap(true);
    ui->label_content->setFixedWidth(TextBubbleWidth);
    ui->label_content->setMargin(5);
    // In a group a received message is headed by its sender's name. Name and content are joined
    // before LabelLines, so the name counts towards the length limit too.
    if (m_pMessage && m_pMessage->IsGroupMessage() && !IsOwn())
        ui->label_content->setText(LabelLines(OneLineText::Safe(m_pMessage->GetSenderName()) + QStringLiteral(":\n") + Content()));
    else
        ui->label_content->setText(LabelLines(Content()));
    SetSide();
}

void VLMessageControl::SetMessageText()
{
    ui->label_content->setFixedWidth(TextBubbleWidth);
    ui->label_content->setMargin(5);
    ui->label_content->setScaledContents(true);
    ui->label_content->adjustSize();
    // BrokenLines reads this width through InsertLineBreaks, so it has to be set first. It stays
    // in force for later calls.
    m_nWrapWidth = MessageWrapWidth;
    ui->label_content->setText(BrokenLines(Content()));
    // The style may follow the text here, since BrokenLines measures in CharWidthFont and does not
    // ask the label for its padding.
    ui->label_content->setStyleSheet(QLatin1String(IsOwn() ? MessageOwnStyle : MessageReceivedStyle));
    SetSide();
}

// Changes only colours and side and leaves the text alone. SetMessageText sets a style as well, so
// where both are used this one has to come after it.
void VLMessageControl::SetViberStyle()
{
    ui->label_content->setStyleSheet(QLatin1String(IsOwn() ? ViberOwnStyle : OtherReceivedStyle));
    SetSide();
}

void VLMessageControl::SetNoteText(QString text)
{
    // A note belongs to neither side, so both spacers give up their room to the block.
    Collapse(ui->horizontalSpacer_left);
    Collapse(ui->horizontalSpacer_right);
    ui->label_content->setFixedWidth(NoteWrapWidth);
    m_nWrapWidth = NoteWrapWidth;
    ui->label_content->setWordWrap(true);
    ui->label_content->setText(BrokenLines(text));
    ui->label_content->setStyleSheet(QLatin1String(NoteBlockStyle));
}

// Counts for the line breaks made after it. SetMessageText and SetNoteText put their own width in
// its place.
void VLMessageControl::SetWrapWidth(int nWidth)
{
    m_nWrapWidth = nWidth;
}

// ---- line breaks --------------------------------------------------------

int VLMessageControl::GetCharWidth(QString text) const
{
    // Measures the whole string, not a single character.
    return QFontMetrics(CharWidthFont()).horizontalAdvance(text);
}

// Does not limit the length; BrokenLines passes in only the start of the text that is shown.
QString VLMessageControl::InsertLineBreaks(QString text) const
{
    return RecordText::BreakLines(text, m_nWrapWidth, QFontMetrics(CharWidthFont()));
}

int VLMessageControl::LabelTextWidth() const
{
    // The label's fixed width less what its style pads, its margin and the
    // indent a label with a frame keeps on its side (as QLabel lays out).
    QLabel* label = ui->label_content;
    // Padding from the style sheet reaches the label's margins when it is polished, which
    // otherwise waits until it is first shown. Unpolished, the width would come out too large.
    label->ensurePolished();
    const QMargins padding = label->contentsMargins();
    // maximumWidth holds what setFixedWidth was given; for a label without a fixed width it is
    // merely the upper bound. With a width of 210, 14 pixels of padding at each side and a margin
    // of 5, this gives 210 - 28 - 10 = 172.
    int width = label->maximumWidth() - padding.left() - padding.right() - 2 * label->margin();
    // A negative indent means that QLabel works one out from half the width of an x. If x is 8
    // pixels wide, a margin of 0 takes off 4 pixels, and a margin of 5 takes off none because 4 -
    // 5 is below zero.
    if (label->indent() < 0 && label->frameWidth() > 0)
        width -= qMax(0, label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin());
    return width;
}

QString VLMessageControl::BrokenLines(const QString& text) const
{
    return BubbleText(text, [this](const QString& shown) { return InsertLineBreaks(shown); });
}

// For labels that wrap words themselves: width and metrics are the label's own, where BrokenLines
// uses m_nWrapWidth and CharWidthFont. Call it only after the label is set up.
QString VLMessageControl::LabelLines(const QString& text) const
{
    const int width = LabelTextWidth();
    const QFontMetrics metrics = ui->label_content->fontMetrics();
    return BubbleText(text, [&](const QString& shown) { return RecordText::BreakableLongWords(shown, width, metrics); });
}

// ---- pictures -----------------------------------------------------------

QString VLMessageControl::ThumbnailElseMedia() const
{
    if (!m_pMessage)
        return QString();
    // Only an empty path moves on to the media file. A thumbnail that is named but cannot be read
    // ends in the caller's fallback picture instead.
    if (!m_pMessage->GetThumbnailPath().isEmpty())
        return m_pMessage->GetThumbnailPath();
    return m_pMessage->GetMediaPath();
}

// Has three outcomes: a picture that is ready is shown at once, one still being decoded gets a
// placeholder that the callback replaces, and one that cannot be read gives way to the fallback.
void VLMessageControl::ShowFitted(const QString& source, QSize portrait, QSize landscape, const QString& fallback,
                                  QSize fallbackBox)
{
    // Portrait pictures take the portrait box, squares the landscape one.
    const RecordPicture::Fit fit = [portrait, landscape](const QSize& stored) {
        // A stored size of 600x800 takes the portrait box; 800x600 and 800x800 take the landscape
        // one.
        return RecordPicture::Within(stored, stored.height() > stored.width() ? portrait : landscape);
    };
    QLabel* content = ui->label_content;
    const QString fallbackPath = Picture(fallback);
    // The callback can run after this method has returned, so it holds the fallback's path and box
    // by value and uses neither this object nor its message.
    const RecordPicture::Soon soon =
        RecordPicture::ReadSoon(source, fit, content, [content, fallbackPath, fallbackBox](const QImage& image) {
            ShowContentPicture(content, image.isNull() ? FittedFallback(fallbackPath, fallbackBox) : QPixmap::fromImage(image));
        });
    if (!soon.image.isNull()) {
        ShowContentPicture(content, QPixmap::fromImage(soon.image));
        return;
    }
    // A large picture keeps its place with the fallback in it until it is decoded.
    if (soon.bLater)
        ShowContentPicture(content, RecordPicture::Placeholder(QPixmap(fallbackPath), soon.shown));
    else
        ShowContentPicture(content, FittedFallback(fallbackPath, fallbackBox));
}

// Shows the picture at its stored size, with no box and no fallback: a file that does not load
// leaves the label at 0x0.
void VLMessageControl::ShowFixed(const QString& ownName, const QString& receivedName)
{
    const QPixmap picture(Picture(IsOwn() ? ownName : receivedName));
    ui->label_content->setPixmap(picture);
    ui->label_content->setMinimumSize(picture.size());
    ui->label_content->setMaximumSize(picture.size());
}

// The picture goes on the widget behind the label, which leaves the label free for the text
// SetVoice writes. inset pads that text from the sender's edge: with 40, an own text ends 40
// pixels from the right.
void VLMessageControl::ShowOnBackground(const QString& ownName, const QString& receivedName, int inset, QSize size)
{
    const bool own = IsOwn();
    ui->widget->SetBackground(Picture(own ? ownName : receivedName));
    ui->widget->setFixedSize(size);
    ui->label_content->setAttribute(Qt::WA_TranslucentBackground);
    if (own) {
        ui->label_content->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui->label_content->setStyleSheet(
            QStringLiteral("QLabel{background-color:transparent;color: #666666;padding-right:%1px;}").arg(inset));
    } else {
        ui->label_content->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ui->label_content->setStyleSheet(
            QStringLiteral("QLabel{background-color:transparent; color:#666666;padding-left:%1px;}").arg(inset));
    }
}

void VLMessageControl::LoadImage()
{
    ShowFitted(ThumbnailElseMedia(), PhotoPortrait, PhotoLandscape, QLatin1String(FailedPicture), PhotoFallbackBox);
}

void VLMessageControl::LoadWhatsAppImage()
{
    LoadImage();
}

void VLMessageControl::LoadEmoji()
{
    if (!m_pMessage || m_pMessage->GetEmojiPath().isEmpty())
        return;
    ShowFitted(m_pMessage->GetEmojiPath(), PhotoPortrait, PhotoLandscape, QLatin1String(FailedPicture), PhotoFallbackBox);
}

void VLMessageControl::LoadVideo()
{
    // A video without a readable thumbnail falls back to a video picture for its side and not to
    // the failed picture, so it can still be told as a video.
    ShowFitted(ThumbnailElseMedia(), VideoPortrait, VideoLandscape,
               IsOwn() ? QStringLiteral("/AppImages/SelfSendVideo.png") : QStringLiteral("/AppImages/OtherSendVideo.png"),
               VideoFallbackBox);
}

void VLMessageControl::LoadWhatsAppVideo()
{
    // WhatsApp thumbnails take the photo boxes.
    ShowFitted(ThumbnailElseMedia(), PhotoPortrait, PhotoLandscape,
               IsOwn() ? QStringLiteral("/AppImages/WhatsAppSelfSendVideo.png") : QStringLiteral("/AppImages/OtherSendVideo.png"),
               VideoFallbackBox);
}

void VLMessageControl::LoadContactCard()
{
    ShowFixed(QStringLiteral("/AppImages/SelfSendContactCard.png"), QStringLiteral("/AppImages/OtherSendContactCard.png"));
}

void VLMessageControl::LoadLocation()
{
    ShowFixed(QStringLiteral("/AppImages/SelfSendLocation.png"), QStringLiteral("/AppImages/OtherSendLocation.png"));
}

void VLMessageControl::LoadWhatsAppLocation()
{
    LoadLocation();
}

void VLMessageControl::LoadWhatsAppContactCard()
{
    SetMessageContactCard();
}

// InitLine and InitWhatsApp reach this before they call SideStep. Either order works, because
// SetSide changes the spacer opposite the sender and SideStep the one on the sender's side.
void VLMessageControl::SetMessageContactCard()
{
    ShowFixed(QStringLiteral("/AppImages/WhatAppSelfSendContactCard.png"), QStringLiteral("/AppImages/OtherSendContactCard.png"));
    // The card is too wide to sit beside the frame's 100-pixel spacer of the
    // other side; the Message builder sets no side of its own, so the card
    // would be squeezed and lose its right edge.
    SetSide();
}

void VLMessageControl::LoadWhatsAppAudio()
{
    SetMessageAudio();
}

// Unlike LoadAudio, this puts the picture on the label itself, so setting a text afterwards would
// replace it.
void VLMessageControl::SetMessageAudio()
{
    ShowFixed(QStringLiteral("/AppImages/WhatAppSelfSendAudio.png"), QStringLiteral("/AppImages/WhatAppOtherSendAudio.png"));
}

void VLMessageControl::SetMessageLocation()
{
    // One picture serves both sides, hence the same name twice.
    const QString name = QStringLiteral("/AppImages/WeChatSendLocation.png");
    ShowFixed(name, name);
    SetSide();
}

void VLMessageControl::LoadAudio()
{
    ShowOnBackground(QStringLiteral("/AppImages/SelfSendAudio.png"), QStringLiteral("/AppImages/OtherSendAudio.png"), 40,
                     QSize(131, 38));
}

void VLMessageControl::LoadVoiceCall()
{
    ShowOnBackground(QStringLiteral("/AppImages/SelfSendVoiceCall.png"), QStringLiteral("/AppImages/OtherSendVoiceCall.png"),
                     50, QSize(202, 38));
}

void VLMessageControl::LoadVideoChat()
{
    ShowOnBackground(QStringLiteral("/AppImages/SelfSendVideoChat.png"), QStringLiteral("/AppImages/OtherSendVideoChat.png"),
                     50, QSize(202, 38));
}

// Turns the tail label opposite the sender into a filler that stretches and keeps at least 100
// pixels free. It is shown explicitly because an earlier step may have hidden it.
void VLMessageControl::MakeFiller(QLabel* label)
{
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    label->setMinimumWidth(100);
    label->setMaximumWidth(QWIDGETSIZE_MAX);
    label->show();
}

void VLMessageControl::SetMessagePictureSides()
{
    // Received pictures keep the own date style too, aligned left.
    ui->label_date->setStyleSheet(QLatin1String(DateOwnStyle));
    // Only the far spacer is stretched here; the near one is expected to be collapsed already, as
    // SideStep leaves it.
    if (IsOwn()) {
        Expand(ui->horizontalSpacer_left);
        ui->label_date->setAlignment(Qt::AlignRight);
        MakeFiller(ui->label_leftSend);
        ui->label_rightSend->hide();
    } else {
        Expand(ui->horizontalSpacer_right);
        ui->label_date->setAlignment(Qt::AlignLeft);
        MakeFiller(ui->label_rightSend);
        ui->label_leftSend->hide();
    }
}

void VLMessageControl::SetMessageImage(QString path)
{
    ui->label_content->setStyleSheet(QLatin1String(NoteBlockStyle));
    // The portrait box is given for both shapes, so a landscape picture is held to 90 pixels in
    // width here, where LoadImage would allow it 120.
    ShowFitted(path, PhotoPortrait, PhotoPortrait, QLatin1String(FailedPicture), PhotoFallbackBox);
    SetMessagePictureSides();
}

void VLMessageControl::SetNoteImage(QString path)
{
    ui->label_content->setStyleSheet(QLatin1String(NoteBlockStyle));
    // The fallback is held to the same 90x120 box as the picture, and no side is set, as a note
    // has none.
    ShowFitted(path, PhotoPortrait, PhotoPortrait, QLatin1String(FailedPicture), PhotoPortrait);
}

void VLMessageControl::SetMessageVideo()
{
    ui->label_content->setStyleSheet(QLatin1String(NoteBlockStyle));
    const QString thumbnail = m_pMessage ? m_pMessage->GetThumbnailPath() : QString();
    const QPixmap video(Picture(QStringLiteral("/scanresult/WeChatSendVideo.png")));
    // No thumbnail, or one that cannot be read: the fixed video picture. The
    // message may be gone by the time a thumbnail turns out unreadable.
    const bool own = IsOwn();
    // Runs either at once or from the callback, when SetSide has already laid out the bubble for a
    // thumbnail. It therefore sets both spacers, the date line and the filler itself. own is
    // captured because IsOwn would have to read the message.
    const auto showVideo = [this, video, own] {
        ui->label_content->setPixmap(video);
        ui->label_content->setFixedWidth(video.width());
        if (own) {
            Expand(ui->horizontalSpacer_left);
            Collapse(ui->horizontalSpacer_right);
            ui->label_date->setStyleSheet(QLatin1String(DateOwnStyle));
            ui->label_date->setAlignment(Qt::AlignRight);
            MakeFiller(ui->label_leftSend);
            ui->label_rightSend->hide();
        } else {
            Expand(ui->horizontalSpacer_right);
            Collapse(ui->horizontalSpacer_left);
            ui->label_date->setStyleSheet(QLatin1String(DateReceivedStyle));
            ui->label_date->setAlignment(Qt::AlignLeft);
            MakeFiller(ui->label_rightSend);
            ui->label_leftSend->hide();
        }
    };
    // A large thumbnail has the video picture in its place until it has been
    // decoded, and ends as above when it cannot be read after all.
    const RecordPicture::Soon soon =
        RecordPicture::ReadSoon(thumbnail, RecordPicture::Within(PhotoPortrait), this, [this, showVideo](const QImage& image) {
            if (image.isNull())
                showVideo();
            else
                ui->label_content->setPixmap(QPixmap::fromImage(image));
        });
    // A null image alone does not mean failure: it is also null while the decoding is still under
    // way, which bLater tells.
    if (soon.image.isNull() && !soon.bLater) {
        showVideo();
        return;
    }
    ui->label_content->setPixmap(soon.bLater ? RecordPicture::Placeholder(video, soon.shown) : QPixmap::fromImage(soon.image));
    // Needed only for a thumbnail or its placeholder, since showVideo arranges the sides by
    // itself.
    SetSide();
}

// ---- helpers ------------------------------------------------------------

bool VLMessageControl::IsOwn() const
{
    // Without a message the bubble counts as received.
    return m_pMessage && m_pMessage->IsSelfSend();
}

QString VLMessageControl::Content() const
{
    return m_pMessage ? m_pMessage->GetContent() : QString();
}

// Own messages stand at the right, so their free side is the left one.
QSpacerItem* VLMessageControl::OtherSideSpacer() const
{
    return IsOwn() ? ui->horizontalSpacer_left : ui->horizontalSpacer_right;
}

void VLMessageControl::Collapse(QSpacerItem* spacer)
{
    spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    Relayout();
}

// Asks for no width of its own, just like Collapse; the Expanding policy is what makes the layout
// give it the spare room.
void VLMessageControl::Expand(QSpacerItem* spacer)
{
    spacer->changeSize(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    Relayout();
}

// The width is a preference and not a minimum: an Expanding spacer may grow beyond it, and shrink
// below it when room is short.
void VLMessageControl::Spread(QSpacerItem* spacer, int width)
{
    spacer->changeSize(width, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    Relayout();
}

// Runs on each spacer change. findChildren searches the whole tree below the bubble, so layouts
// nested in child widgets are reached as well.
void VLMessageControl::Relayout()
{
    // A spacer's new size reaches only layouts that forget their cached hints.
    for (QLayout* layout : findChildren<QLayout*>())
        layout->invalidate();
}
