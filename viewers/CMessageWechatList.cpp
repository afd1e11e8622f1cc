#include "CMessageWechatList.h"
#include "ui_CMessageWechatList.h"

#include <QPixmap>

#include "CSkin.h"
#include "SkinPixmap.h"
#include "contract/IDataNote.h"
#include "RecordText.h"
#include "RowPictures.h"
#include "RowTexts.h"
#include "ViewerOperations.h"
#include "OneLineText.h"

CMessageWechatList::CMessageWechatList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CMessageWechatList)
{
    ui->setupUi(this);
    Reset();
    // Must come before Init, which ends in SetChecked and loads a tick picture from the paths set
    // here.
    InitImages();
    Init();
}

CMessageWechatList::~CMessageWechatList() = default;

void CMessageWechatList::Init()
{
    ui->LabelHeadPortrait->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
    ui->LabelClick->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
    ui->LabelName->setFont(g_skin.GetFontStyle(CSkin::Font_Body13));
    ui->LabelNumber->setFont(g_skin.GetFontStyle(CSkin::Font_Small11));
    ui->LabelTime->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
    // Connected once per row; running Init again would make one click flip the tick twice.
    connect(ui->LabelClick, &VLLabel::Signal_LabelClicked, this, &CMessageWechatList::Slot_LabelClicked);
    SetChecked(true);
}

void CMessageWechatList::Reset()
{
    ui->LabelName->clear();
    ui->LabelTime->clear();
    ui->LabelNumber->clear();
    ui->LabelDelete->clear();
    m_nIndex = -1;
}

void CMessageWechatList::InitImages()
{
    m_strImagePath = g_skin.GetImagePath();
    m_strDefaultAvatar = m_strImagePath + QStringLiteral("/Application/DefaultAvatar.png");
    m_strSelectImage = m_strImagePath + QStringLiteral("/Prism/SelectAll.png");
    m_strUnselectImage = m_strImagePath + QStringLiteral("/Prism/SelectNil.png");
    ui->LabelHeadPortrait->SetShape(1);
    ui->LabelHeadPortrait->setPixmap(SkinPixmap(m_strDefaultAvatar));
    for (QWidget* label : {static_cast<QWidget*>(ui->LabelName), static_cast<QWidget*>(ui->LabelTime),
                           static_cast<QWidget*>(ui->LabelNumber), static_cast<QWidget*>(ui->LabelClick)})
        label->setAttribute(Qt::WA_TranslucentBackground);
    ui->LabelName->setWordWrap(false);
    ui->LabelNumber->setWordWrap(false);
}

void CMessageWechatList::SetMessage(QString strMessage)
{
    // The first line: up to the first line break or "<div>", whichever comes first.
    int nEnd = strMessage.size();
    // In "Milk<div>Eggs\nTea" the break is at 13 and the tag at 4, so nEnd goes from 13 to 4 and
    // "Milk" is left. With neither present the whole text stays, and a text that starts with a
    // break gives an empty summary.
    const int nBreak = strMessage.indexOf(QLatin1Char('\n'));
    const int nDiv = strMessage.indexOf(QLatin1String("<div>"));
    if (nBreak >= 0)
        nEnd = nBreak;
    if (nDiv >= 0 && nDiv < nEnd)
        nEnd = nDiv;
    ui->LabelNumber->setText(ElideDefault(OneLineText::Safe(strMessage.left(nEnd)), 200));
}

void CMessageWechatList::SetName(QString strName)
{
    ui->LabelName->setText(ElideDefault(OneLineText::Safe(strName), 120));
}

// The note must not be null: it is read without a check.
void CMessageWechatList::SetNote(IDataNote* pNote, int nRow)
{
    m_nIndex = nRow;
    const bool bChecked = pNote->IsChecked();
    SetName(pNote->GetTitle());
    // The summary is the first line of what the detail shows.
    SetMessage(RecordText::NoteBodyText(pNote->GetContent()));
    const QString& strTime = pNote->GetCreateTime();
    // Drops the last colon and what follows: "10:20:30" becomes "10:20".
    const int nColon = strTime.lastIndexOf(QLatin1Char(':'));
    ui->LabelTime->setText(OneLineText::Safe(nColon >= 0 ? strTime.left(nColon) : strTime));
    ui->LabelHeadPortrait->setPixmap(ScaledSkinPicture(m_strDefaultAvatar, QSize(30, 30)));
    // A note row shows no avatar, so the label is hidden on each binding.
    ui->LabelHeadPortrait->hide();
    SetChecked(bChecked);
}

void CMessageWechatList::SetIndex(int nIndex)
{
    m_nIndex = nIndex;
}

void CMessageWechatList::SetChecked(bool bChecked)
{
    m_bChecked = bChecked;
    ui->LabelClick->setPixmap(SkinPixmap(bChecked ? m_strSelectImage : m_strUnselectImage));
}

// m_bHighlight has to match the style in use, or the early return would skip a needed change.
void CMessageWechatList::SetHighlight(bool bHighlight)
{
    // A style sheet set again polishes the whole row: only a change pays.
    if (bHighlight == m_bHighlight)
        return;
    m_bHighlight = bHighlight;
    setStyleSheet(QLatin1String(bHighlight ? ROW_HIGHLIGHT_STYLE : ROW_PLAIN_STYLE));
}

// Passes the new state and the index on; the note itself is not changed here.
void CMessageWechatList::Slot_LabelClicked()
{
    m_bChecked = !m_bChecked;
    SetChecked(m_bChecked);
    emit Signal_SubSelected(m_bChecked, m_nIndex);
}
