#include "CMessageListWindowLeft.h"
#include "ui_CMessageListWindowLeft.h"

#include <QFontMetrics>
#include <QPixmap>

#include "CSkin.h"
#include "SkinPixmap.h"
#include "RecordText.h"
#include "ViewerOperations.h"
#include "OneLineText.h"

CMessageListWindowLeft::CMessageListWindowLeft(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CMessageListWindowLeft)
{
    ui->setupUi(this);
    m_strImagePath = g_skin.GetImagePath();
    ui->LabelDelete->setText(QString());
    ui->LabelMessage->setText(QString());
    // Needs m_strImagePath, from which Init builds the two tick picture paths that its closing
    // SetChecked loads.
    Init();
}

CMessageListWindowLeft::~CMessageListWindowLeft() = default;

void CMessageListWindowLeft::Init()
{
    m_strSelectImage = m_strImagePath + QStringLiteral("/Prism/SelectAll.png");
    m_strUnselectImage = m_strImagePath + QStringLiteral("/Prism/SelectNil.png");
    ui->LabelMessage->setAttribute(Qt::WA_TranslucentBackground);
    ui->LabelClick->setAttribute(Qt::WA_TranslucentBackground);
    ui->LabelDelete->setAttribute(Qt::WA_TranslucentBackground);
    connect(ui->LabelClick, &VLLabel::Signal_LabelClicked, this, &CMessageListWindowLeft::Slot_LabelClicked);
    SetChecked(true);
}

bool CMessageListWindowLeft::GetState()
{
    return false;
}

void CMessageListWindowLeft::SetText(QString strText)
{
    // The width is read at this moment, so SetElideWidth affects only titles set after it.
    const QFontMetrics metrics(ui->LabelMessage->font());
    ui->LabelMessage->setText(metrics.elidedText(OneLineText::Safe(strText), Qt::ElideRight, m_nElideWidth));
}

void CMessageListWindowLeft::SetTextCenter()
{
    ui->LabelMessage->setAlignment(Qt::AlignCenter);
}

void CMessageListWindowLeft::SetData(bool bChecked, QString strText, int nIndex)
{
    m_nIndex = nIndex;
    strText = RecordText::RowName(strText);
    SetText(strText);
    ui->LabelMessage->setToolTip(OneLineText::ToolTip(strText));
    SetChecked(bChecked);
}

void CMessageListWindowLeft::SetIndex(int nIndex)
{
    m_nIndex = nIndex;
}

void CMessageListWindowLeft::SetElideWidth(int nWidth)
{
    m_nElideWidth = nWidth;
}

void CMessageListWindowLeft::SetChecked(bool bChecked)
{
    m_bChecked = bChecked;
    ui->LabelClick->setPixmap(SkinPixmap(bChecked ? m_strSelectImage : m_strUnselectImage));
}

void CMessageListWindowLeft::SetHighlight(bool bHighlight)
{
    // A style sheet set again polishes the whole row: only a change pays.
    if (bHighlight == m_bHighlight)
        return;
    m_bHighlight = bHighlight;
    setStyleSheet(QLatin1String(bHighlight ? ROW_HIGHLIGHT_STYLE : ROW_PLAIN_STYLE));
}

void CMessageListWindowLeft::ShowDelete(bool bShow)
{
    ui->LabelDelete->setVisible(bShow);
}

// The state is stored and drawn before the signal goes out, so a receiver that asks IsChecked
// already gets the new value. SetData changes the tick without a signal.
void CMessageListWindowLeft::Slot_LabelClicked()
{
    m_bChecked = !m_bChecked;
    SetChecked(m_bChecked);
    emit Signal_SubSelected(m_bChecked, m_nIndex);
}
