#include "CCalendarWindow.h"
#include "ui_CCalendarWindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include "CMessageListWindowLeft.h"
#include "CSkin.h"
#include "contract/IDataApplication.h"
#include "contract/IDataCalendarEvent.h"
#include "contract/ModuleMessage.h"
#include "RecordText.h"
#include "RecordRows.h"
#include "RecordSearch.h"
#include "RecordTicks.h"
#include "RowHighlight.h"
#include "ViewerMessages.h"
#include "RowJumpKeys.h"
#include "VLStyleSheet.h"
#include "OneLineText.h"

CCalendarWindow::CCalendarWindow(IDataApplication* pApp, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CCalendarWindow)
    , m_pApp(pApp)
    , m_ticks(TalliedRecords([this] { return m_vecEvents.size(); }, EventAt()))
    , m_filter(
          CoreRecordTexts<IDataCalendarEvent>(&m_pApp, &CCalendarWindow::SearchTexts),
          [this](int row, const QString& strFilter) {
              IDataCalendarEvent* pEvent = Event(row);
              return pEvent && MatchEvent(pEvent, strFilter);
          })
{
    ui->setupUi(this);
    const int nCount = int(qMin<quint64>(pApp->GetRecordCount(), INT_MAX));
    m_vecEvents.resize(nCount);
    m_bitsTaken.resize(nCount);
    InitStyle();
    QTableWidget* list = ui->TableMessageList;
    auto makeRow = [this, list](IDataCalendarEvent* pEvent, int nRecord, int nRow) {
        auto* pRow = m_pRows->Reused<CMessageListWindowLeft>();
        if (!pRow) {
            pRow = new CMessageListWindowLeft(list);
            pRow->SetTextCenter();
            connect(pRow, &CMessageListWindowLeft::Signal_SubSelected, this, &CCalendarWindow::Slot_SubSelected);
        }
        pRow->SetData(pEvent->IsChecked(), pEvent->GetTitle(), nRecord);
        list->setCellWidget(nRow, 0, pRow);
        pRow->show();
        pEvent->SetItemWidget(pRow);
        pRow->SetIndex(nRecord);
        pRow->SetHighlight(nRecord == m_nCurrentRow);
    };
    m_pRows = std::make_unique<RecordListRows>(list, RecordRows<CMessageListWindowLeft>(
        [this] { return m_vecEvents.size(); }, EventAt(), makeRow, nullptr, m_filter));
    m_pRows->BindAll();
    FillEventList();
    ui->TableMessageList->selectRow(0);
    m_filter.FoldAhead(m_vecEvents.size());
}

CCalendarWindow::~CCalendarWindow()
{
    UnregisterHandle();
    m_pRows->ReleaseAll();
}

QWidget* CCalendarWindow::GetWidget()
{
    return this;
}

void* CCalendarWindow::GetWindowHandle()
{
    return VelmoraWindow::GetHandle();
}

void CCalendarWindow::SetListFocus()
{
    ui->TableMessageList->setFocus(Qt::MouseFocusReason);
}

void CCalendarWindow::SetSelectState(qint64 nState)
{
    m_nSelectState = nState;
}

qint64 CCalendarWindow::GetSelectState()
{
    return m_nSelectState;
}

void CCalendarWindow::SetTag(qint64 nTag)
{
    m_nTag = nTag;
}

void CCalendarWindow::SetParentHandle(void* hParent)
{
    m_hParent = hParent;
}

// Goes through a signal so that a call from another thread is queued to the window's thread; a
// call on that thread runs the slot at once.
void CCalendarWindow::MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam)
{
    emit Signal_MessageCallBack(nMessage, wParam, lParam);
}

void CCalendarWindow::Slot_MessageCallBack(qulonglong nMessage, qulonglong, qulonglong lParam)
{
    HandleViewerMessage(this, nMessage, lParam, false, [this](bool bSelect) { Slot_AllSelect(bSelect); });
}

void CCalendarWindow::InitStyle()
{
    ui->LineEditSearch->setFont(g_skin.GetFontStyle(CSkin::Font_Title14));
    ui->LineEditSearch->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->WidgetSearch->SetBackgroundImage(g_skin.GetImagePath() + QStringLiteral("/Prism/SearchDefault.png"));
    ui->LabelFestival->setFont(g_skin.GetFontStyle(CSkin::Font_Title14));
    ui->LabelStartTime->setFont(g_skin.GetFontStyle(CSkin::Font_Body13));
    ui->LabelEndTime->setFont(g_skin.GetFontStyle(CSkin::Font_Body13));
    ui->LabelNote->setFont(g_skin.GetFontStyle(CSkin::Font_Body13));
    ui->WidgetMessageDetail->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
    ui->LineEditSearch->setContextMenuPolicy(Qt::NoContextMenu);

    QTableWidget* list = ui->TableMessageList;
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->setFrameShape(QFrame::NoFrame);
    list->verticalHeader()->setDefaultSectionSize(61);
    list->setColumnCount(1);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setColumnWidth(0, 341);
    list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    list->horizontalHeader()->setHighlightSections(false);
    list->horizontalHeader()->setSectionsClickable(false);
    SetRecordTableStyle(list);
    SetSlimScrollBarStyle(list->verticalScrollBar());
    SetNarrowScrollBarStyle(ui->scrollArea_Note->verticalScrollBar());
    SetBottomLineStyle(ui->FrameTitle);
    SetPlainLineEditStyle(ui->LineEditSearch);

    connect(ui->LineEditSearch, &QLineEdit::textChanged, this, &CCalendarWindow::Slot_SerachInput);
    connect(list, &QTableWidget::cellClicked, this, &CCalendarWindow::Slot_TableWidgetClick);
    connect(new RowJumpKeys(list), &RowJumpKeys::Signal_RowChosen, this, &CCalendarWindow::Slot_TableWidgetClick);
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, &CCalendarWindow::Slot_ScrollList);
    connect(this, &CCalendarWindow::Signal_MessageCallBack, this, &CCalendarWindow::Slot_MessageCallBack);
}

bool CCalendarWindow::MatchEvent(IDataCalendarEvent* pEvent, QString strFilter)
{
    return RecordShowsFor(pEvent, &CCalendarWindow::SearchTexts, strFilter);
}

// The one list of searched fields, used by both the filter's text source and MatchEvent; a field
// added here counts for both.
void CCalendarWindow::SearchTexts(IDataCalendarEvent* pEvent, const RecordFilterIndex::Add& add)
{
    add(pEvent->GetTitle());
    add(pEvent->GetLocation());
    add(pEvent->GetNote());
}

void CCalendarWindow::ShowEventDetail(IDataCalendarEvent* pEvent)
{
    if (!pEvent) {
        SetDetailVisible(false);
        return;
    }
    SetElidedText(ui->LabelFestival, RecordText::RowName(pEvent->GetTitle()), 200);
    ui->LabelStartTimeText->setText(OneLineText::Safe(pEvent->GetStartTime()));
    ui->LabelEndTimeText->setText(OneLineText::Safe(pEvent->GetEndTime()));
    // A long note scrolls, and wraps inside its links; each event starts at its top.
    ui->WidgetMessageDetail->setText(RecordText::BreakableWords(pEvent->GetNote()));
    ui->scrollArea_Note->verticalScrollBar()->setValue(0);
    SetDetailVisible(true);
}

// Switches the title, the two time values and the note; the captions LabelStartTime, LabelEndTime
// and LabelNote are left alone.
void CCalendarWindow::SetDetailVisible(bool bVisible)
{
    ui->LabelFestival->setVisible(bVisible);
    ui->LabelStartTimeText->setVisible(bVisible);
    ui->LabelEndTimeText->setVisible(bVisible);
    ui->WidgetMessageDetail->setVisible(bVisible);
}

void CCalendarWindow::FillEventList()
{
    const bool bAnyMatch = m_pRows->Fill(m_bClickFirst, true, [this](int row) { Slot_TableWidgetClick(row, 0); });
    if (!bAnyMatch)
        ShowEventDetail(nullptr);
}

void CCalendarWindow::Slot_SerachInput(QString strSerach)
{
    RequestSearch(m_filter, *m_pRows, m_vecEvents.size(), strSerach, m_bClickFirst, [this] { FillEventList(); });
}

void CCalendarWindow::Slot_TableWidgetClick(int nRow, int)
{
    if (IDataCalendarEvent* pEvent = MoveRowHighlight<CMessageListWindowLeft>(m_pRows->RecordAt(nRow), m_nCurrentRow, m_vecEvents.size(), EventAt()))
        ShowEventDetail(pEvent);
}

void CCalendarWindow::Slot_SubSelected(bool bState, int nNumber)
{
    TickRecord(m_ticks, m_hParent, m_nTag, m_vecEvents.size(), nNumber, bState, EventAt());
}

void CCalendarWindow::Slot_ScrollList(int)
{
    FillEventList();
}

void CCalendarWindow::Slot_AllSelect(bool bSelect)
{
    SetAllRecordsChecked(*m_pRows, m_ticks, m_vecEvents.size(), EventAt(), bSelect);
}

// The function holds the window's pointer and must not be called after the window is gone.
std::function<IDataCalendarEvent*(int)> CCalendarWindow::EventAt() const
{
    return [this](int nRow) { return Event(nRow); };
}

IDataCalendarEvent* CCalendarWindow::Event(int nRow) const
{
    // A bit of its own marks a fetched row, since a null pointer may also be the application's
    // answer: that answer is kept and not asked for again. nRow must lie between 0 and the event
    // count less one.
    if (!m_bitsTaken.testBit(nRow)) {
        m_vecEvents[nRow] = static_cast<IDataCalendarEvent*>(m_pApp->GetRecord(nRow));
        m_bitsTaken.setBit(nRow);
    }
    return m_vecEvents[nRow];
}

void CCalendarWindow::keyReleaseEvent(QKeyEvent* event)
{
    // The table moves its current row on the key press, so at the release currentRow() is already
    // the new one. Keys do not emit cellClicked, hence the direct call.
    if (IsRowStepKey(event)) {
        Slot_TableWidgetClick(ui->TableMessageList->currentRow(), 0);
        return;
    }
    QWidget::keyReleaseEvent(event);
}
