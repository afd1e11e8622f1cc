#include "CCallHistoryWindow.h"
#include "ui_CCallHistoryWindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <array>

#include "CMessageCallHistoryBox.h"
#include "CNoFocusDelegate.h"
#include "CSkin.h"
#include "contract/IDataApplication.h"
#include "contract/IDataCallRecord.h"
#include "RecordSearch.h"
#include "RecordTicks.h"
#include "RowHighlight.h"
#include "ViewerMessages.h"
#include "RowJumpKeys.h"
#include "contract/SViberCallRecord.h"
#include "VLStyleSheet.h"
#include "OneLineText.h"

namespace {

// The fields a search looks in, by kind of row.
using Texts = std::array<const QString*, 6>;

// Points into the call's own strings instead of copying them, so the result must not outlive the
// call or a change of the vector that holds it. Unused places are null, and the readers skip them.
Texts ViberTexts(const SViberCallRecord& call)
{
    return {&call.m_strTime, &call.m_strDate, &call.m_strPhoneNumber, &call.m_strName, &call.m_strType, nullptr};
}

// Taking these addresses needs getters that return references; one changed to return by value
// would not compile here.
Texts CallTexts(IDataCallRecord* record)
{
    return {&record->GetName(), &record->GetPhoneNumber(), &record->GetDate(), &record->GetTime(), nullptr, nullptr};
}

// Serves bookmarks, Safari history and reminders alike, so it covers fields that a given kind has
// no column for.
Texts EntryTexts(IDataCallRecord* record)
{
    return {&record->GetPageTitle(), &record->GetUrl(),  &record->GetTitle(),
            &record->GetLocation(),  &record->GetDate(), &record->GetEndTime()};
}

// An empty filter is contained in any text; the Match methods test for it first and don't get
// here.
bool AnyContains(const Texts& texts, const QString& filter)
{
    for (const QString* text : texts) {
        if (text && text->contains(filter, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

CCallHistoryWindow::CCallHistoryWindow(SE_ApplicationType eType, IDataApplication* pApp, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CCallHistoryWindow)
    , m_eType(eType)
    , m_pApp(pApp)
    , m_ticks({[this] { return RowCount(); }, [this](int nRecord) { return IsPlace(nRecord); },
               [this](int nRecord) { return IsChecked(nRecord); }})
    , m_filter([this](int row, const RecordFilterIndex::Add& add) { return SearchTexts(row, add); },
               [this](int row, const QString& filter) { return MatchRow(row, filter); })
{
    ui->setupUi(this);
    m_pRows = std::make_unique<RecordListRows>(ui->TableMessageList, ListRows());
    m_strImagePath = g_skin.GetImagePath();
    InitStyle();
    // Columns before rows: a column removed later moves every row's cells.
    SetColumns(m_eType);
    FillTable(m_eType);
    ui->TableMessageList->selectRow(0);
    m_filter.FoldAhead(RowCount());
    ui->TableMessageList->setWordWrap(false);
}

CCallHistoryWindow::~CCallHistoryWindow()
{
    UnregisterHandle();
    m_pRows->ReleaseAll();
}

QWidget* CCallHistoryWindow::GetWidget()
{
    return this;
}

void* CCallHistoryWindow::GetWindowHandle()
{
    return VelmoraWindow::GetHandle();
}

void CCallHistoryWindow::SetListFocus()
{
    ui->TableMessageList->setFocus(Qt::MouseFocusReason);
}

void CCallHistoryWindow::SetSelectState(qint64 nState)
{
    m_nSelectState = nState;
}

qint64 CCallHistoryWindow::GetSelectState()
{
    return m_nSelectState;
}

void CCallHistoryWindow::SetTag(qint64 nTag)
{
    m_nTag = nTag;
}

// The handle is kept for the selection reports, which are sent to it together with m_nTag.
void CCallHistoryWindow::SetParentHandle(void* hParent)
{
    m_hParent = hParent;
}

// Passing the message on as a signal leaves the work to Slot_MessageCallBack. With Qt's automatic
// connection a call from another thread is queued to the thread of the widget.
void CCallHistoryWindow::MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam)
{
    emit Signal_MessageCallBack(nMessage, wParam, lParam);
}

void CCallHistoryWindow::Slot_MessageCallBack(qulonglong nMessage, qulonglong, qulonglong lParam)
{
    // Select commands only with the scan page's parameter: a report echoed
    // back is no command.
    HandleViewerMessage(this, nMessage, lParam, true, [this](bool bSelect) { Slot_AllSelect(bSelect); });
}

void CCallHistoryWindow::InitStyle()
{
    QLineEdit* search = ui->LineEditSearch;
    search->setFont(g_skin.GetFontStyle(CSkin::Font_Title14));
    search->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->WidgetSearch->SetBackgroundImage(m_strImagePath + QStringLiteral("/Prism/SearchDefault.png"));
    search->setContextMenuPolicy(Qt::NoContextMenu);

    QTableWidget* table = ui->TableMessageList;
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->hide();
    table->setFrameShape(QFrame::NoFrame);
    table->verticalHeader()->setDefaultSectionSize(40);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* header = table->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);

    SetRecordTableStyle(table);
    table->setStyleSheet(QStringLiteral(
        "selection-background-color:#e0ecff;selection-color:#666666;background-color:#ffffff;color:#666666;"
        "gridline-color:#e5e5e5;"));
    SetNarrowScrollBarStyle(table->verticalScrollBar());
    SetBottomLineStyle(ui->FrameTitle);
    SetPlainLineEditStyle(search);

    // Views do not own their delegates.
    auto* delegate = new CNoFocusDelegate;
    delegate->setParent(table);
    table->setItemDelegate(delegate);
    table->setSelectionMode(QAbstractItemView::SingleSelection);

    QFont headerFont = header->font();
    headerFont.setWeight(75);
    headerFont.setPixelSize(12);
    header->setFont(headerFont);
    // Sections painted through a style sheet rule ignore the header's own
    // font; the rule carries it too.
    header->setStyleSheet(header->styleSheet()
                          + QStringLiteral("QHeaderView::section {font-size:12px;font-weight:bold;}"));
    header->setFixedHeight(40);

    connect(search, &QLineEdit::textChanged, this, &CCallHistoryWindow::Slot_SerachInput);
    connect(table, &QTableWidget::cellClicked, this, &CCallHistoryWindow::Slot_TableWidgetClick);
    connect(new RowJumpKeys(table), &RowJumpKeys::Signal_RowChosen, this, &CCallHistoryWindow::Slot_TableWidgetClick);
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, &CCallHistoryWindow::Slot_ScrollList);
    connect(this, &CCallHistoryWindow::Signal_MessageCallBack, this, &CCallHistoryWindow::Slot_MessageCallBack);
}

void CCallHistoryWindow::FillTable(SE_ApplicationType type)
{
    switch (type) {
    case APP_TYPE_VIBER: FillViberCalls(); break;
    case APP_TYPE_CALL_HISTORY: FillCallHistory(); break;
    case APP_TYPE_BOOKMARK: FillBookmarks(); break;
    case APP_TYPE_SAFARI_HISTORY: FillSafariHistory(); break;
    case APP_TYPE_REMINDER: FillReminders(); break;
    default: break;
    }
}

// Here and in the two methods below, an empty filter matches without looking at the texts.
bool CCallHistoryWindow::MatchViberCall(SViberCallRecord* call, QString filter)
{
    return filter.isEmpty() || AnyContains(ViberTexts(*call), filter);
}

bool CCallHistoryWindow::MatchRecord(IDataCallRecord* record, QString filter)
{
    return filter.isEmpty() || AnyContains(EntryTexts(record), filter);
}

bool CCallHistoryWindow::MatchCallRecord(IDataCallRecord* record, QString filter)
{
    return filter.isEmpty() || AnyContains(CallTexts(record), filter);
}

// Hands the index the same fields that MatchRow compares directly: both pick the set by the same
// test of m_eType. Change them together, or the two ways of searching give different rows. For
// Viber the row must be below RowCount, as the vector is indexed without a check.
bool CCallHistoryWindow::SearchTexts(int nRow, const RecordFilterIndex::Add& add) const
{
    Texts texts;
    if (m_eType == APP_TYPE_VIBER) {
        texts = ViberTexts((*ViberCalls())[nRow]);
    } else {
        IDataCallRecord* record = RecordAt(nRow);
        if (!record)
            return false;
        texts = m_eType == APP_TYPE_CALL_HISTORY ? CallTexts(record) : EntryTexts(record);
    }
    for (const QString* text : texts) {
        if (text)
            add(*text);
    }
    return true;
}

bool CCallHistoryWindow::MatchRow(int nRow, const QString& filter)
{
    if (m_eType == APP_TYPE_VIBER)
        return MatchViberCall(&(*ViberCalls())[nRow], filter);
    IDataCallRecord* record = RecordAt(nRow);
    if (!record)
        return false;
    return m_eType == APP_TYPE_CALL_HISTORY ? MatchCallRecord(record, filter) : MatchRecord(record, filter);
}

void CCallHistoryWindow::FillViberCalls()
{
    if (ViberCalls())
        WalkRows();
}

void CCallHistoryWindow::FillCallHistory()
{
    WalkRows();
}

void CCallHistoryWindow::FillReminders()
{
    WalkRows();
}

void CCallHistoryWindow::FillBookmarks()
{
    WalkRows();
}

void CCallHistoryWindow::FillSafariHistory()
{
    WalkRows();
}

void CCallHistoryWindow::BuildRow(int nRecord, int nRow)
{
    CMessageCallHistoryBox* box = NewRow();
    if (m_eType == APP_TYPE_VIBER) {
        SViberCallRecord& call = (*ViberCalls())[nRecord];
        box->SetTextWidth(60);
        box->SetViberCall(&call, nRecord);
        PlaceRow(nRow, nRecord, box, {call.m_strPhoneNumber, call.m_strDate, call.m_strType, call.m_strTime}, false);
        call.m_pItemWidget = box;
    } else {
        IDataCallRecord* record = RecordAt(nRecord);
        switch (m_eType) {
        case APP_TYPE_CALL_HISTORY:
            box->SetTextWidth(60);
            box->SetRecord(m_eType, record, nRecord);
            PlaceRow(nRow, nRecord, box,
                     {record->GetPhoneNumber(), record->GetDate(), record->GetCallType(), record->GetTime()}, false);
            break;
        case APP_TYPE_REMINDER:
            box->SetElideWidth(75);
            box->SetRecord(m_eType, record, nRecord);
            PlaceRow(nRow, nRecord, box, {record->GetLocation(), record->GetDate(), record->GetEndTime()}, false);
            break;
        default:
            box->SetElideWidth(200);
            box->SetRecord(m_eType, record, nRecord);
            PlaceRow(nRow, nRecord, box, {record->GetUrl()}, true);
            break;
        }
        record->SetItemWidget(box);
    }
    box->SetHighlight(nRecord == m_nCurrentRow);
}

void CCallHistoryWindow::WalkRows()
{
    if (!m_bRowsBound) {
        m_pRows->BindAll();
        m_bRowsBound = true;
    }
    m_pRows->Fill(m_bClickFirst, true, [this](int row) { Slot_TableWidgetClick(row, 0); });
}

RecordListRows::Rows CCallHistoryWindow::ListRows()
{
    RecordListRows::Rows rows;
    rows.count = [this] { return RowCount(); };
    // A missing record gets no row.
    rows.isPlace = [this](int nRecord) { return IsPlace(nRecord); };
    rows.widget = [this](int nRecord) -> QWidget* { return RowWidget(nRecord); };
    rows.build = [this](int nRecord, int nRow) { BuildRow(nRecord, nRow); };
    rows.forget = [this](int nRecord, int nRow) {
        // The text cells go with the widget and come back with it.
        for (int column = 1; column < ui->TableMessageList->columnCount(); ++column)
            delete ui->TableMessageList->takeItem(nRow, column);
        if (m_eType == APP_TYPE_VIBER)
            (*ViberCalls())[nRecord].m_pItemWidget = nullptr;
        else if (IDataCallRecord* record = RecordAt(nRecord))
            record->SetItemWidget(nullptr);
    };
    rows.matches = [this](int nRecord) { return m_filter.CanShow(nRecord); };
    rows.showTick = [this](int nRecord) { RowWidget(nRecord)->SetChecked(IsChecked(nRecord)); };
    return rows;
}

bool CCallHistoryWindow::IsPlace(int nRecord) const
{
    return m_eType == APP_TYPE_VIBER || RecordAt(nRecord);
}

// Expects a row that has a record; the lookup is not tested for null.
bool CCallHistoryWindow::IsChecked(int nRow) const
{
    if (m_eType == APP_TYPE_VIBER)
        return (*ViberCalls())[nRow].m_bChecked;
    return RecordAt(nRow)->IsChecked();
}

CMessageCallHistoryBox* CCallHistoryWindow::NewRow()
{
    // A widget a row gave back is bound again; only a short pool makes one.
    auto* box = m_pRows->Reused<CMessageCallHistoryBox>();
    if (!box) {
        box = new CMessageCallHistoryBox(ui->TableMessageList);
        connect(box, &CMessageCallHistoryBox::Signal_SubSelected, this, &CCallHistoryWindow::Slot_SubSelected);
    }
    return box;
}

void CCallHistoryWindow::PlaceRow(int nRow, int nRecord, CMessageCallHistoryBox* box, const QStringList& cells,
                                  bool bTipCells)
{
    QTableWidget* table = ui->TableMessageList;
    table->setCellWidget(nRow, 0, box);
    for (int i = 0; i < cells.size(); ++i) {
        QTableWidgetItem* item = TextCell(cells.at(i));
        if (bTipCells)
            item->setToolTip(OneLineText::ToolTip(cells.at(i)));
        table->setItem(nRow, i + 1, item);
    }
    box->show();
    box->SetIndex(nRecord);
}

// The caller owns the new item until it is given to the table.
QTableWidgetItem* CCallHistoryWindow::TextCell(const QString& text) const
{
    auto* item = new QTableWidgetItem(OneLineText::Safe(text));
    item->setTextAlignment(Qt::AlignCenter);
    item->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
    return item;
}

// The horizontal scroll bar is off, so columns beyond the table's width could not be scrolled to.
// The widths add up to 710 for calls (160 + 180 + 160 + 100 + 110) and to 704 for reminders and
// for the two URL lists.
void CCallHistoryWindow::SetColumns(SE_ApplicationType type)
{
    QStringList titles;
    QList<int> widths;
    switch (type) {
    case APP_TYPE_VIBER:
    case APP_TYPE_CALL_HISTORY:
        titles = QStringList{tr("Name"), tr("Phone Number"), tr("Date"), tr("Type"), tr("Time")};
        widths = {160, 180, 160, 100, 110};
        break;
    case APP_TYPE_REMINDER:
        titles = QStringList{tr("Title"), tr("Location"), tr("Start Time"), tr("End Time")};
        widths = {180, 154, 185, 185};
        break;
    case APP_TYPE_BOOKMARK:
    case APP_TYPE_SAFARI_HISTORY:
        titles = QStringList{tr("Title"), tr("URL")};
        widths = {300, 404};
        break;
    default:
        widths = {160, 180, 160, 100, 110};
        break;
    }
    QTableWidget* table = ui->TableMessageList;
    // The count comes first: header labels are set only for columns that exist.
    table->setColumnCount(widths.size());
    if (!titles.isEmpty())
        table->setHorizontalHeaderLabels(titles);
    for (int column = 0; column < widths.size(); ++column)
        table->setColumnWidth(column, widths.at(column));
}

void CCallHistoryWindow::Slot_SerachInput(QString strSerach)
{
    RequestSearch(m_filter, *m_pRows, RowCount(), strSerach, m_bClickFirst, [this] { FillTable(m_eType); });
}

void CCallHistoryWindow::Slot_ComboBoxClick(int)
{
    m_bClickFirst = true;
    FillTable(m_eType);
}

// Builds the rows that scrolled into view. Unlike a search it does not set m_bClickFirst, so
// scrolling asks for no new click.
void CCallHistoryWindow::Slot_ScrollList(int)
{
    FillTable(m_eType);
}

void CCallHistoryWindow::Slot_TableWidgetClick(int nTableRow, int)
{
    const int nRow = m_pRows->RecordAt(nTableRow);
    if (nRow < 0 || nRow >= RowCount())
        return;
    // A row without its widget yet changes nothing.
    CMessageCallHistoryBox* row = RowWidget(nRow);
    if (!row)
        return;
    if (m_nCurrentRow >= 0 && m_nCurrentRow < RowCount()) {
        if (CMessageCallHistoryBox* old = RowWidget(m_nCurrentRow))
            old->SetHighlight(false);
    }
    row->SetHighlight(true);
    m_nCurrentRow = nRow;
}

void CCallHistoryWindow::Slot_SubSelected(bool bState, int nNumber)
{
    const int nCount = RowCount();
    if (nNumber < 0 || nNumber >= nCount)
        return;
    if (m_eType == APP_TYPE_VIBER) {
        SViberCallRecord& call = (*ViberCalls())[nNumber];
        const bool bBefore = call.m_bChecked;
        call.m_bChecked = bState;
        m_ticks.Ticked(bBefore, bState);
        SendSelectionReport(m_hParent, m_nTag, m_ticks.SelectionReport());
        return;
    }
    // An empty place in the core's list counts neither way.
    TickRecord(m_ticks, m_hParent, m_nTag, nCount, nNumber, bState, [this](int i) { return RecordAt(i); });
}

void CCallHistoryWindow::Slot_AllSelect(bool bSelect)
{
    if (m_eType == APP_TYPE_VIBER) {
        if (std::vector<SViberCallRecord>* calls = ViberCalls()) {
            for (SViberCallRecord& call : *calls)
                call.m_bChecked = bSelect;
            m_ticks.AllTicked(bSelect);
            m_pRows->ShowAllTicks();
        }
        return;
    }
    SetAllRecordsChecked(*m_pRows, m_ticks, RowCount(), [this](int i) { return RecordAt(i); }, bSelect);
}

// The table moves its current row on key press, so by the release currentRow is already the new
// row. Calling the click slot keeps the highlight in step with the keyboard.
void CCallHistoryWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (IsRowStepKey(event)) {
        Slot_TableWidgetClick(ui->TableMessageList->currentRow(), 0);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

// ---- the record set -----------------------------------------------------

std::vector<SViberCallRecord>* CCallHistoryWindow::ViberCalls() const
{
    return m_pApp ? m_pApp->GetViberCalls() : nullptr;
}

// Table rows are int, so larger counts are capped: 3,000,000,000 records would give 2,147,483,647
// rows. Without an application there are 0 rows, which keeps the row methods from being reached.
int CCallHistoryWindow::RowCount() const
{
    if (m_eType == APP_TYPE_VIBER) {
        const std::vector<SViberCallRecord>* calls = ViberCalls();
        return calls ? static_cast<int>(qMin<size_t>(calls->size(), INT_MAX)) : 0;
    }
    return m_pApp ? static_cast<int>(qMin<quint64>(m_pApp->GetRecordCount(), INT_MAX)) : 0;
}

// Needs m_pApp and a row below RowCount, which is 0 when m_pApp is null. The result may be null
// for an empty place.
IDataCallRecord* CCallHistoryWindow::RecordAt(int nRow) const
{
    // Every record of the table's categories is a call record.
    return static_cast<IDataCallRecord*>(m_pApp->GetRecord(nRow));
}

// Null means that the row has no widget at the moment or no record at all. The casts rely on this
// window storing nothing but its own boxes in these pointers.
CMessageCallHistoryBox* CCallHistoryWindow::RowWidget(int nRow) const
{
    if (m_eType == APP_TYPE_VIBER)
        return static_cast<CMessageCallHistoryBox*>((*ViberCalls())[nRow].m_pItemWidget);
    IDataCallRecord* record = RecordAt(nRow);
    return record ? static_cast<CMessageCallHistoryBox*>(record->GetItemWidget()) : nullptr;
}
