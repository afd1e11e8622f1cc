#include "CMessageCallHistoryBox.h"
#include "ui_CMessageCallHistoryBox.h"

#include "CSkin.h"
#include "SkinPixmap.h"
#include "contract/IDataCallRecord.h"
#include "contract/SE_ApplicationType.h"
#include "contract/SViberCallRecord.h"
#include "RecordText.h"
#include "RowTexts.h"
#include "ViewerOperations.h"
#include "OneLineText.h"

CMessageCallHistoryBox::CMessageCallHistoryBox(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CMessageCallHistoryBox)
{
    ui->setupUi(this);
    ui->LabelName->clear();
    ui->LabelDelete->clear();

    m_strImagePath = g_skin.GetImagePath();
    m_strSelectImage = m_strImagePath + QStringLiteral("/Prism/SelectAll.png");
    m_strUnselectImage = m_strImagePath + QStringLiteral("/Prism/SelectNil.png");

    ui->LabelName->setAttribute(Qt::WA_TranslucentBackground);
    ui->LabelDelete->setAttribute(Qt::WA_TranslucentBackground);
    ui->LabelClick->setAttribute(Qt::WA_TranslucentBackground);
    ui->LabelName->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));

    connect(ui->LabelClick, &VLLabel::Signal_LabelClicked, this, &CMessageCallHistoryBox::Slot_LabelClicked);
    m_nElideWidth = 200;
    // SetChecked loads one of the two tick pictures, so both paths must be built before this call.
    SetChecked(true);
}

// Defined here because the unique_ptr must delete a complete Ui class, which the header only
// declares.
CMessageCallHistoryBox::~CMessageCallHistoryBox() = default;

void CMessageCallHistoryBox::Init()
{
    connect(ui->LabelClick, &VLLabel::Signal_LabelClicked, this, &CMessageCallHistoryBox::Slot_LabelClicked);
    SetChecked(true);
}

void CMessageCallHistoryBox::SetText(QString text)
{
    ui->LabelName->setText(ElideDefault(OneLineText::Safe(text), ElideWidth()));
}

int CMessageCallHistoryBox::ElideWidth() const
{
    // The width is stored in 64 bits and clamped to what an int can hold: -5 gives 0, and
    // 3,000,000,000 gives 2,147,483,647.
    return static_cast<int>(qBound<qint64>(0, m_nElideWidth, INT_MAX));
}

void CMessageCallHistoryBox::SetTextWidth(qint64 nWidth)
{
    m_nElideWidth = nWidth;
}

void CMessageCallHistoryBox::SetElideWidth(int nWidth)
{
    m_nElideWidth = nWidth;
}

void CMessageCallHistoryBox::ShowName(QString text)
{
    // Made one safe line once, for the row and its tip alike.
    text = RecordText::RowName(text);
    ui->LabelName->setText(ElideDefault(text, ElideWidth()));
    ui->LabelName->setToolTip(OneLineText::ToolTip(text));
}

// Reads the record at once, so pRecord must not be null; the pointer itself is not kept.
void CMessageCallHistoryBox::SetRecord(int eType, IDataCallRecord* pRecord, int nIndex)
{
    m_nIndex = nIndex;
    const bool bChecked = pRecord->IsChecked();
    QString text;
    switch (eType) {
    case APP_TYPE_CALL_HISTORY:
        // A name of blanks is no name.
        text = RecordText::RowName(pRecord->GetName(), pRecord->GetPhoneNumber());
        break;
    case APP_TYPE_BOOKMARK:
    case APP_TYPE_SAFARI_HISTORY:
        text = pRecord->GetPageTitle();
        ui->LabelName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case APP_TYPE_REMINDER:
        text = pRecord->GetTitle();
        ui->LabelName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    // Another type leaves the text empty, yet the row still takes the index and the record's tick
    // state.
    default:
        break;
    }
    ShowName(text);
    SetChecked(bChecked);
}

// RowName only tests the name here: a name that is not blank stays in the call as it was, and
// ShowName works on a copy.
void CMessageCallHistoryBox::SetViberCall(SViberCallRecord* pCall, int nIndex)
{
    m_nIndex = nIndex;
    const bool bChecked = pCall->m_bChecked;
    // A name of blanks is no name.
    if (RecordText::RowName(pCall->m_strName).isEmpty())
        pCall->m_strName = tr("Unknown");
    ShowName(pCall->m_strName);
    SetChecked(bChecked);
}

void CMessageCallHistoryBox::SetIndex(int nIndex)
{
    m_nIndex = nIndex;
}

// Emits nothing, so a viewer can set many rows without getting a Signal_SubSelected back for each.
void CMessageCallHistoryBox::SetChecked(bool bChecked)
{
    m_bChecked = bChecked;
    ui->LabelClick->setPixmap(SkinPixmap(bChecked ? m_strSelectImage : m_strUnselectImage));
}

void CMessageCallHistoryBox::SetHighlight(bool bHighlight)
{
    // A style sheet set again polishes the whole row: only a change pays.
    if (bHighlight == m_bHighlight)
        return;
    m_bHighlight = bHighlight;
    setStyleSheet(QLatin1String(bHighlight ? ROW_HIGHLIGHT_STYLE : ROW_PLAIN_STYLE));
}

// The record is not written here; whoever receives the signal has to store the new state, finding
// the record by the index last set.
void CMessageCallHistoryBox::Slot_LabelClicked()
{
    m_bChecked = !m_bChecked;
    SetChecked(m_bChecked);
    emit Signal_SubSelected(m_bChecked, m_nIndex);
}
