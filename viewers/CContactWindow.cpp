#include "CContactWindow.h"
#include "ui_CContactWindow.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPixmap>
#include <QScrollBar>

#include "CMessageContactBox.h"
#include "CNoFocusDelegate.h"
#include "CSkin.h"
#include "contract/IDataApplication.h"
#include "contract/IDataContact.h"
#include "contract/ModuleMessage.h"
#include "RecordPicture.h"
#include "RecordText.h"
#include "RecordRows.h"
#include "RecordSearch.h"
#include "RecordTicks.h"
#include "RowHighlight.h"
#include "RowPictures.h"
#include "ViewerMessages.h"
#include "RowJumpKeys.h"
#include "contract/SContactEntry.h"
#include "VLStyleSheet.h"
#include "OneLineText.h"

namespace {
// The detail lists this many phone numbers at most.
constexpr int kMaxPhones = 13;
// The narrowest a phone or e-mail list gets, in pixels; see FitListWidth.
constexpr int kListMinWidth = 180;
}

CContactWindow::CContactWindow(IDataApplication* pApp, bool bHideCheck, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CContactWindow)
    , m_ticks(TalliedRecords([this] { return m_vecContacts.size(); }, ContactAt()))
    , m_filter(
          CoreRecordTexts<IDataContact>(&m_pApp, &CContactWindow::SearchTexts),
          [this](int row, const QString& strFilter) {
              IDataContact* pContact = Contact(row);
              return pContact && MatchContact(pContact, strFilter);
          })
{
    ui->setupUi(this);
    m_pApp = pApp;
    const int nCount = int(qMin<quint64>(pApp->GetRecordCount(), INT_MAX));
    m_vecContacts.resize(nCount);
    m_bitsTaken.resize(nCount);
    m_bHideCheck = bHideCheck;
    m_strImagePath = g_skin.GetImagePath();
    m_strDefaultAvatar40 = m_strImagePath + QStringLiteral("/AppImages/DefaultAvatar_40x40.png");
    InitStyle();
    QTableWidget* list = ui->TableMessageList;
    auto makeRow = [this, list](IDataContact* pContact, int nRecord, int nRow) {
        auto* pRow = m_pRows->Reused<CMessageContactBox>();
        if (!pRow) {
            pRow = new CMessageContactBox(m_bHideCheck, list);
            connect(pRow, &CMessageContactBox::Signal_SubSelected, this, &CContactWindow::Slot_SubSelected);
        }
        pRow->SetContact(pContact, nRecord);
        pRow->SetIndex(nRecord);
        list->setCellWidget(nRow, 0, pRow);
        pRow->show();
        pRow->SetHighlight(nRecord == m_nCurrentRow);
        pContact->SetItemWidget(pRow);
        ++m_nCreatedRows;
    };
    m_pRows = std::make_unique<RecordListRows>(list, RecordRows<CMessageContactBox>(
        [this] { return m_vecContacts.size(); }, ContactAt(), makeRow, [this](int) { --m_nCreatedRows; }, m_filter));
    m_pRows->BindAll();
    FillContactList();
    ui->TableMessageList->selectRow(0);
    ui->LabelPhoneText->adjustSize();
    m_filter.FoldAhead(m_vecContacts.size());
}

CContactWindow::~CContactWindow()
{
    UnregisterHandle();
    m_pRows->ReleaseAll();
}

QWidget* CContactWindow::GetWidget()
{
    return this;
}

void* CContactWindow::GetWindowHandle()
{
    return VelmoraWindow::GetHandle();
}

void CContactWindow::SetListFocus()
{
    ui->TableMessageList->setFocus(Qt::MouseFocusReason);
}

void CContactWindow::SetSelectState(qint64 nState)
{
    m_nSelectState = nState;
}

qint64 CContactWindow::GetSelectState()
{
    return m_nSelectState;
}

void CContactWindow::SetTag(qint64 nTag)
{
    m_nTag = nTag;
}

void CContactWindow::SetParentHandle(void* hParent)
{
    m_hParent = hParent;
}

// Goes through a signal, so that a message sent from another thread is queued and handled in the
// thread of the widget.
void CContactWindow::MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam)
{
    emit Signal_MessageCallBack(nMessage, wParam, lParam);
}

void CContactWindow::Slot_MessageCallBack(qulonglong nMessage, qulonglong, qulonglong lParam)
{
    HandleViewerMessage(this, nMessage, lParam, true, [this](bool bSelect) { SetAllContactsChecked(bSelect); });
}

void CContactWindow::SetAllContactsChecked(bool bChecked)
{
    SetAllRecordsChecked(*m_pRows, m_ticks, m_vecContacts.size(), ContactAt(), bChecked);
}

std::function<IDataContact*(int)> CContactWindow::ContactAt() const
{
    return [this](int nRow) { return Contact(nRow); };
}

// The bit, not the pointer, tells whether the core was asked, so a null answer is kept too and not
// fetched again. The row must be below the size of the vector.
IDataContact* CContactWindow::Contact(int nRow) const
{
    if (!m_bitsTaken.testBit(nRow)) {
        m_vecContacts[nRow] = static_cast<IDataContact*>(m_pApp->GetRecord(nRow));
        m_bitsTaken.setBit(nRow);
    }
    return m_vecContacts[nRow];
}

void CContactWindow::InitStyle()
{
    ui->LineEditSearch->setFont(g_skin.GetFontStyle(CSkin::Font_Title14));
    ui->LineEditSearch->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->LineEditSearch->setContextMenuPolicy(Qt::NoContextMenu);
    SetPlainLineEditStyle(ui->LineEditSearch);
    ui->WidgetSearch->SetBackgroundImage(m_strImagePath + QStringLiteral("/Prism/SearchDefault.png"));
    SetBottomLineStyle(ui->FrameTitle);
    ui->LabelName->setFont(g_skin.GetFontStyle(CSkin::Font_Title14));
    ui->LabelHeadPortrait->SetShape(1);

    QTableWidget* list = ui->TableMessageList;
    list->horizontalHeader()->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->setColumnCount(1);
    list->setColumnWidth(0, 340);
    list->verticalHeader()->setDefaultSectionSize(61);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFrameShape(QFrame::NoFrame);
    auto* delegate = new CNoFocusDelegate;
    delegate->setParent(list);
    list->setItemDelegate(delegate);
    SetRecordTableStyle(list);
    SetSlimScrollBarStyle(list->verticalScrollBar());
    SetSlimScrollBarStyle(ui->scrollArea_Phone->verticalScrollBar());
    SetSlimScrollBarStyle(ui->scrollArea_Email->verticalScrollBar());

    connect(ui->LineEditSearch, &QLineEdit::textChanged, this, &CContactWindow::Slot_SerachInput);
    connect(list, &QTableWidget::cellClicked, this, &CContactWindow::Slot_TableWidgetClick);
    connect(new RowJumpKeys(list), &RowJumpKeys::Signal_RowChosen, this, &CContactWindow::Slot_TableWidgetClick);
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, &CContactWindow::Slot_ScrollList);
    connect(this, &CContactWindow::Signal_MessageCallBack, this, &CContactWindow::Slot_MessageCallBack);
}

bool CContactWindow::MatchContact(IDataContact* pContact, QString strFilter)
{
    return RecordShowsFor(pContact, &CContactWindow::SearchTexts, strFilter);
}

// Static because the filter and MatchContact both pass it on as a plain function, which keeps the
// two searches on the same texts. Entries of any kind are added, so a contact is found by a phone
// number or an address alike.
void CContactWindow::SearchTexts(IDataContact* pContact, const RecordFilterIndex::Add& add)
{
    for (const QString* pText : {&pContact->GetSearchText1(), &pContact->GetSearchText2(), &pContact->GetName(),
                                 &pContact->GetNamePart1(), &pContact->GetNamePart2()})
        add(*pText);
    for (const SContactEntry* pEntry : pContact->GetEntries()) {
        if (pEntry)
            add(pEntry->m_strValue);
    }
}

void CContactWindow::ShowContactDetail(IDataContact* pContact)
{
    if (!pContact) {
        SetDetailVisible(false);
        return;
    }
    const QString strName = RecordText::RowName(pContact->GetNamePart1() + pContact->GetNamePart2(), tr("Unknown"));

    // Phone numbers stop at the limit; addresses behind it are still listed.
    QString strPhones;
    QString strEmails;
    bool bHasEmail = false;
    int nPhones = 0;
    for (const SContactEntry* pEntry : pContact->GetEntries()) {
        if (!pEntry)
            continue;
        // With 15 numbers and 2 addresses, 13 numbers and both addresses are listed: from the 14th
        // number on this test fails, the e-mail test fails as well, and the loop goes on.
        if (pEntry->m_nType == SContactEntry::KIND_PHONE && nPhones < kMaxPhones) {
            strPhones += OneLineText::Safe(pEntry->m_strValue) + QLatin1Char('\n');
            ++nPhones;
        } else if (pEntry->m_nType == SContactEntry::KIND_EMAIL) {
            strEmails += OneLineText::Safe(pEntry->m_strValue) + QLatin1Char('\n');
            bHasEmail = true;
        }
    }

    // The round label draws its picture stretched over its 40 x 40. A large
    // portrait has the default one in its place until it is decoded, unless
    // another contact is shown by then.
    const quint64 serial = ++m_nPortraitSerial;
    // Example: the first contact asks with serial 5 and the user clicks another, which makes it 6.
    // When the first picture arrives, 5 no longer equals 6 and it is dropped.
    const RecordPicture::Soon soon = RecordPicture::ReadSoon(
        pContact->GetHeadImagePath(), RecordPicture::Exactly(QSize(40, 40)), this, [this, serial](const QImage& image) {
            if (!image.isNull() && serial == m_nPortraitSerial)
                ui->LabelHeadPortrait->setPixmap(QPixmap::fromImage(image));
        });
    QPixmap portrait = QPixmap::fromImage(soon.image);
    if (portrait.isNull())
        portrait = ScaledSkinPicture(m_strDefaultAvatar40, QSize(40, 40));
    ui->LabelHeadPortrait->setPixmap(portrait);
    SetElidedText(ui->LabelName, strName, 140);

    // Must be set before InsertLineBreaks is called below, which breaks the lines at this width.
    m_nWrapWidth = 195;
    // The lists grow with their text and scroll; each contact starts at the top.
    ui->scrollArea_Phone->verticalScrollBar()->setValue(0);
    ui->scrollArea_Email->verticalScrollBar()->setValue(0);
    ui->LabelPhoneText->setWordWrap(false);
    ui->LabelPhoneText->setText(InsertLineBreaks(strPhones));
    ui->horizontalLayout_2->setSizeConstraint(QLayout::SetFixedSize);
    ui->LabelEmailText->setWordWrap(false);
    ui->LabelEmailText->setText(InsertLineBreaks(strEmails));
    // After the texts are set, since the width is taken from the label's size hint.
    FitListWidth(ui->scrollArea_Phone, ui->LabelPhoneText);
    FitListWidth(ui->scrollArea_Email, ui->LabelEmailText);
    SetDetailVisible(true);
    // After SetDetailVisible, which shows all six widgets; done earlier, the e-mail pair would be
    // shown again for a contact without addresses.
    ui->LabelEmail->setVisible(bHasEmail);
    ui->LabelEmailText->setVisible(bHasEmail);
}

void CContactWindow::FitListWidth(QScrollArea* pArea, QLabel* pText)
{
    // The lines are broken by a measure of their own, not the label's font:
    // the area widens to its longest line, so none is cut at the right.
    const int nBar = pArea->verticalScrollBar()->sizeHint().width();
    // With a bar of 8, a text 210 wide gives 218, while one of 150 gives 158 and is raised to 180.
    pArea->setMinimumWidth(qMax(kListMinWidth, pText->sizeHint().width() + nBar));
}

void CContactWindow::SetDetailVisible(bool bVisible)
{
    for (QWidget* pWidget : {static_cast<QWidget*>(ui->LabelHeadPortrait), static_cast<QWidget*>(ui->LabelName),
                             static_cast<QWidget*>(ui->LabelPhone), static_cast<QWidget*>(ui->LabelPhoneText),
                             static_cast<QWidget*>(ui->LabelEmail), static_cast<QWidget*>(ui->LabelEmailText)})
        pWidget->setVisible(bVisible);
    // Repaints at once instead of waiting for the event loop.
    ui->WidgetDetail->repaint();
}

void CContactWindow::FillContactList()
{
    const bool bAnyMatch = m_pRows->Fill(m_bClickFirst, true, [this](int row) { Slot_TableWidgetClick(row, 0); });
    if (!bAnyMatch)
        ShowContactDetail(nullptr);
}

void CContactWindow::Slot_SerachInput(QString strSerach)
{
    RequestSearch(m_filter, *m_pRows, m_vecContacts.size(), strSerach, m_bClickFirst, [this] { FillContactList(); });
}

void CContactWindow::Slot_TableWidgetClick(int nRow, int)
{
    if (IDataContact* pContact = MoveRowHighlight<CMessageContactBox>(m_pRows->RecordAt(nRow), m_nCurrentRow, m_vecContacts.size(), ContactAt()))
        ShowContactDetail(pContact);
}

void CContactWindow::Slot_SubSelected(bool bState, int nNumber)
{
    TickRecord(m_ticks, m_hParent, m_nTag, m_vecContacts.size(), nNumber, bState, ContactAt());
}

void CContactWindow::Slot_ScrollList(int)
{
    // While some contact has no row widget (rows far from the view give
    // theirs back).
    if (m_nCreatedRows < m_vecContacts.size())
        FillContactList();
}

void CContactWindow::Slot_AllSelect(bool)
{
    // Select commands arrive by message only; see Slot_MessageCallBack.
}

// Holds until the next contact is shown, when ShowContactDetail sets the width to 195 again.
void CContactWindow::SetWrapWidth(int nWidth)
{
    m_nWrapWidth = nWidth;
}

// Measures with the same font as InsertLineBreaks; keep the two alike, or widths measured here
// won't fit the breaks made there.
int CContactWindow::GetCharWidth(QString strText)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Segoe UI"), 13, 50, false));
    return metrics.horizontalAdvance(strText);
}

// The measuring font is fixed and may differ from the label's, which is why FitListWidth adjusts
// the area afterwards.
QString CContactWindow::InsertLineBreaks(QString strText)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Segoe UI"), 13, 50, false));
    return RecordText::BreakLines(strText, m_nWrapWidth, metrics);
}

// On release the list has already moved its current row, so the click slot gets the new row and
// updates highlight and detail together. Other keys go to the base class.
void CContactWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (IsRowStepKey(event)) {
        Slot_TableWidgetClick(ui->TableMessageList->currentRow(), 0);
        return;
    }
    QWidget::keyReleaseEvent(event);
}
