#include "CMessageContactBox.h"
#include "ui_CMessageContactBox.h"

#include <QPixmap>

#include "CSkin.h"
#include "SkinPixmap.h"
#include "contract/IDataContact.h"
#include "RecordText.h"
#include "RowPictures.h"
#include "RowTexts.h"
#include "ViewerOperations.h"
#include "VLStyleSheet.h"
#include "OneLineText.h"

CMessageContactBox::CMessageContactBox(bool bHideCheck, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CMessageContactBox)
{
    ui->setupUi(this);
    ui->LabelName->clear();
    ui->LabelDelete->clear();
    m_nIndex = -1;
    m_strImagePath = g_skin.GetImagePath();
    m_strDefaultAvatar = m_strImagePath + QStringLiteral("/Application/DefaultAvatar.png");
    m_strSelectImage = m_strImagePath + QStringLiteral("/Application/checkbox_Checked.png");
    m_strUnselectImage = m_strImagePath + QStringLiteral("/Application/checkbox_Unchecked.png");
    ui->LabelHeadPortrait->setPixmap(SkinPixmap(m_strDefaultAvatar));
    for (QWidget* label : {static_cast<QWidget*>(ui->LabelName), static_cast<QWidget*>(ui->LabelClick),
                           static_cast<QWidget*>(ui->LabelHeadPortrait), static_cast<QWidget*>(ui->LabelDelete)})
        label->setAttribute(Qt::WA_TranslucentBackground);
    ui->LabelHeadPortrait->SetShape(1);
    // Only the label is hidden: the row still keeps a tick state, but the user can no longer click
    // to change it.
    if (bHideCheck)
        ui->LabelClick->hide();
    // Comes last because Init ends in SetChecked, which needs the tick picture paths built above.
    Init();
}

CMessageContactBox::~CMessageContactBox() = default;

void CMessageContactBox::Init()
{
    setStyleSheet(QStringLiteral("border:0px;"));
    connect(ui->LabelClick, &VLLabel::Signal_LabelClicked, this, &CMessageContactBox::Slot_LabelClicked);
    SetChecked(true);
}

void CMessageContactBox::SetText(QString strText)
{
    ui->LabelName->setText(ElideDefault(OneLineText::Safe(strText), 200));
}

void CMessageContactBox::SetContact(IDataContact* pContact, int nIndex)
{
    m_nIndex = nIndex;
    const bool bChecked = pContact->IsChecked();
    const QString strHead = pContact->GetHeadImagePath();
    const QString strAvatar = strHead.isEmpty() ? m_strDefaultAvatar : strHead;

    // A name of blanks is no name.
    QString strName = RecordText::RowName(pContact->GetNamePart1() + pContact->GetNamePart2());
    if (strName.isEmpty())
        strName = RecordText::RowName(pContact->GetName());
    if (strName.isEmpty()) {
        strName = tr("Unknown");
        pContact->SetName(strName);
    }
    SetElidedText(ui->LabelName, strName, 140);

    const QSize avatarSize(30, 30);
    QPixmap avatar = RowPicture(strAvatar, avatarSize, this, [this](const QPixmap& late) { ui->LabelHeadPortrait->setPixmap(late); });
    if (avatar.isNull())
        avatar = ScaledSkinPicture(m_strDefaultAvatar, avatarSize);
    ui->LabelHeadPortrait->setPixmap(avatar);
    SetChecked(bChecked);
}

void CMessageContactBox::SetIndex(int nIndex)
{
    m_nIndex = nIndex;
}

void CMessageContactBox::SetChecked(bool bChecked)
{
    m_bChecked = bChecked;
    ui->LabelClick->setPixmap(SkinPixmap(bChecked ? m_strSelectImage : m_strUnselectImage));
}

void CMessageContactBox::SetHighlight(bool bHighlight)
{
    // A style sheet set again polishes the whole row: only a change pays.
    if (bHighlight == m_bHighlight)
        return;
    m_bHighlight = bHighlight;
    // This replaces the whole style sheet, so the border rule set in Init is gone after the first
    // change of highlight.
    setStyleSheet(QLatin1String(bHighlight ? ROW_HIGHLIGHT_STYLE : ROW_PLAIN_STYLE));
}

// SetChecked runs before the signal, so a receiver that sets this row's tick again has the last
// word on what it shows.
void CMessageContactBox::Slot_LabelClicked()
{
    m_bChecked = !m_bChecked;
    SetChecked(m_bChecked);
    emit Signal_SubSelected(m_bChecked, m_nIndex);
}
