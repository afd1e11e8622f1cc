#include "CThirdAppWinFrame.h"
#include "ui_CThirdAppWinFrame.h"

#include "CControler.h"
#include "CMessageColumn.h"
#include "CMessageListItem.h"
#include "RowJumpKeys.h"
#include "CSkin.h"
#include "contract/IDataApplication.h"
#include "contract/IDataAttachment.h"
#include "contract/IDataConversation.h"
#include "contract/IDataMessage.h"
#include "contract/ModuleMessage.h"
#include "contract/SE_AttachmentType.h"
#include "contract/SE_MediaKind.h"
#include "contract/SE_MessageType.h"
#include "VLMessageControl.h"
#include "VLRedPacket.h"
#include "VLStyleSheet.h"
#include "VLElideLabel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace {
const int kWindowWidth = 710;
const int kListWidth = 360;
const int kRowHeight = 61;
const int kBubbleWidth = 320;
// A system tip whose text names this file is a red-packet tip. The name is
// text of the record, not a skin picture, so it is spelt in two parts.
const QLatin1String kRedPacketTipMarker("SystemMessages_HongbaoIcon" ".png");

// The finishing call a WeChat message bubble takes after its date line.
enum class WeChatFinish { None, Text, AppText, SystemTip, RedPacketTip, Emoji, Voice, Side };

// Maps a message type code to the one content call its bubble needs. None means the message gets
// no bubble at all. Red packets and transfers also end in None here, so BuildWeChatMessages has to
// pick them out before it asks.
WeChatFinish WeChatFinishOf(int nCode, const QString& strContent)
{
    switch (nCode) {
    case MESSAGE_TYPE_TEXT:
        return WeChatFinish::Text;
    case MESSAGE_TYPE_APP_LINK:
    case MESSAGE_TYPE_APP_TEXT:
        return WeChatFinish::AppText;
    case MESSAGE_TYPE_SYSTEM_TIP:
        // One type code covers two looks, so the text decides: a tip that holds the marker, in
        // exactly this case, is drawn like MESSAGE_TYPE_RED_PACKET_TIP, and others stay plain
        // tips.
        return strContent.contains(kRedPacketTipMarker, Qt::CaseSensitive) ? WeChatFinish::RedPacketTip
                                                                           : WeChatFinish::SystemTip;
    case MESSAGE_TYPE_RED_PACKET_TIP:
        return WeChatFinish::RedPacketTip;
    case MESSAGE_TYPE_EMOJI:
        return WeChatFinish::Emoji;
    case MESSAGE_TYPE_VOICE:
    case MESSAGE_TYPE_VOICE_CALL_1:
    case MESSAGE_TYPE_VOICE_CALL_2:
    case MESSAGE_TYPE_VOICE_CALL_3:
    case MESSAGE_TYPE_VIDEO_CHAT_1:
    case MESSAGE_TYPE_VIDEO_CHAT_2:
    case MESSAGE_TYPE_VIDEO_CHAT_3:
        return WeChatFinish::Voice;
    case MESSAGE_TYPE_IMAGE:
    case MESSAGE_TYPE_VIDEO:
    case MESSAGE_TYPE_SHORT_VIDEO:
    case MESSAGE_TYPE_CONTACT_CARD:
    case MESSAGE_TYPE_LOCATION:
        return WeChatFinish::Side;
    default:
        return WeChatFinish::None;
    }
}

// Visits the messages nStart to nEnd - 1 of a conversation, skipping none
// but a missing one.
template <typename Visit>
void ForEachMessage(IDataConversation* pConversation, qint64 nStart, qint64 nEnd, Visit visit)
{
    for (qint64 i = nStart; i < nEnd; ++i) {
        if (IDataMessage* message = pConversation->GetMessage(i))
            visit(message);
    }
}
}

CThirdAppWinFrame::CThirdAppWinFrame(IDataApplication* pApplication, int nAccountNum, bool bHideCheck, QWidget* parent)
    : QWidget(nullptr)
    , ui(new Ui::CThirdAppWinFrame)
    , m_ticks({[this] { return int(m_nRecordCount); },
               [this](int row) { return ConversationAt(row) != nullptr; },
               [this](int row) { return ConversationAt(row)->IsChecked(); }})
{
    Q_UNUSED(parent)
    ui->setupUi(this);
    InitMessageColumn();
    m_pApp = pApplication;
    m_nCreatedRows = 0;
    m_bClickFirst = true;
    m_bHideCheck = bHideCheck;
    m_nAccountNum = nAccountNum;
    m_hParent = nullptr;
    m_nTag = 0;
    setMinimumWidth(kWindowWidth);
    setMaximumWidth(kWindowWidth);
    m_nRecordCount = m_pApp ? m_pApp->GetRecordCount() : 0;
    m_pMatchFlags.reset(new SearchMatchFlag[m_nRecordCount]);
    m_listSearchThreads.clear();
    m_nSearchNumber = 0;
    for (quint64 i = 0; i < m_nRecordCount; ++i)
        m_pMatchFlags[i].store(1, std::memory_order_relaxed);   // no search runs yet
    m_bAnyMatch = m_nRecordCount > 0;
    RecordListRows::Rows rows;
    rows.count = [this] { return int(m_nRecordCount); };
    rows.isPlace = [this](int row) { return ConversationAt(row) != nullptr; };
    rows.widget = [this](int row) -> QWidget* { return RowOf(ConversationAt(row)); };
    rows.build = [this](int nRecord, int nRow) { BuildRow(nRecord, nRow); };
    rows.forget = [this](int nRecord, int) { ReleaseRow(nRecord); };
    rows.matches = [this](int row) { return m_pMatchFlags[size_t(row)].load() != 0; };
    rows.showTick = [this](int row) {
        IDataConversation* conversation = ConversationAt(row);
        RowOf(conversation)->SetChecked(conversation->IsChecked());
    };
    m_pRows = std::make_unique<RecordListRows>(ui->TableMessageList, std::move(rows));
    InitStyle();
    // The rows only once the look is set: a long list pays for every
    // header change that comes after them.
    m_pRows->BindAll();
    ui->TableMessageList->selectRow(0);
    InitConnect();
    ResetState();
    LoadConversationPage();
}

CThirdAppWinFrame::~CThirdAppWinFrame()
{
    // First, so no search report reaches a window that is going.
    UnregisterHandle();
    StopSearches();
    m_pRows->ReleaseAll();
    m_pMatchFlags.reset();
}

void CThirdAppWinFrame::InitStyle()
{
    SetBottomLineStyle(ui->FrameTitle);
    ui->WidgetSearch->SetBackgroundImage(g_skin.GetImagePath() + QStringLiteral("/Prism/SearchDefault.png"));
    ui->LabelTo->setFont(g_skin.GetFontStyle(CSkin::Font_Body13));
    ui->LabelName->setFont(g_skin.GetFontStyle(CSkin::Font_Body13));
    ui->LineEditSearch->setFont(g_skin.GetFontStyle(CSkin::Font_Title14));
    ui->LineEditSearch->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->LineEditSearch->setContextMenuPolicy(Qt::NoContextMenu);
    SetPlainLineEditStyle(ui->LineEditSearch);

    // Clicked, the message pane takes the keys that scroll it (Ctrl+Home, Ctrl+End).
    ui->TableMessageDetail->setFocusPolicy(Qt::ClickFocus);
    SetNarrowScrollBarStyle(ui->TableMessageDetail->verticalScrollBar());
    ui->TableMessageDetail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QTableWidget* list = ui->TableMessageList;
    list->setFrameShape(QFrame::NoFrame);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setColumnCount(1);
    list->setColumnWidth(0, kListWidth);
    list->verticalHeader()->setDefaultSectionSize(kRowHeight);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setShowGrid(false);
    SetRecordTableStyle(list);
    SetSlimScrollBarStyle(list->verticalScrollBar());
    list->selectRow(0);

    ui->WidgetMessageDetail->setFixedWidth(kBubbleWidth);
}

void CThirdAppWinFrame::InitConnect()
{
    connect(ui->TableMessageList, &QTableWidget::cellClicked, this, &CThirdAppWinFrame::Slot_TableWidgetClick);
    connect(new RowJumpKeys(ui->TableMessageList), &RowJumpKeys::Signal_RowChosen, this,
            &CThirdAppWinFrame::Slot_TableWidgetClick);
    connect(ui->LineEditSearch, &QLineEdit::textChanged, this, &CThirdAppWinFrame::Slot_SerachInput);
    connect(ui->TableMessageDetail, &VLStyleScrollArea::signalScrollPoint, this, &CThirdAppWinFrame::Slot_SliderChanged);
    connect(ui->TableMessageList->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CThirdAppWinFrame::Slot_SliderList);
    connect(this, &CThirdAppWinFrame::Signal_MessageCallBack, this, &CThirdAppWinFrame::Slot_MessageCallBack);
}

void CThirdAppWinFrame::ResetState()
{
    m_nCurrentRow = 0;
    m_nCreatedRows = 0;
    m_pCurrentConversation = nullptr;
    m_nLoadedMessages = 0;
    // Only rows near the view have widgets.
    m_vecListItems.reserve(int(qMin<quint64>(m_nRecordCount, quint64(RecordListRows::RowsKept(ui->TableMessageList)))));
}

// Empties the pane only when m_nLoadedMessages is 0. That lets ShowConversation call it both ways:
// a caller that wants a fresh pane sets the counter to 0 first, while a scroll that wants the next
// page leaves it alone and keeps the bubbles already there.
void CThirdAppWinFrame::ClearMessageDetail()
{
    if (m_nLoadedMessages != 0)
        return;
    for (VLMessageControl* bubble : qAsConst(m_vecMessageItems)) {
        ui->LayoutMessageDetail->removeWidget(bubble);
        delete bubble;
    }
    for (VLRedPacket* bubble : qAsConst(m_vecRedPackets)) {
        ui->LayoutMessageDetail->removeWidget(bubble);
        delete bubble;
    }
    m_vecMessageItems.clear();
    m_vecRedPackets.clear();
    m_pMessageColumn->Reset();
    // Slot_SliderChanged takes an offset of 0 as no wish for more, so this jump to the top does
    // not load a page.
    ui->TableMessageDetail->verticalScrollBar()->setValue(0);
}

void CThirdAppWinFrame::ShowConversation(IDataConversation* pConversation)
{
    m_pCurrentConversation = pConversation;
    if (!pConversation) {
        ui->LabelTo->hide();
        ui->LabelName->hide();
        ClearMessageDetail();
        return;
    }
    ui->LabelTo->show();
    ui->LabelName->show();
    ui->LabelName->SetOneLine(pConversation->GetName());

    // Shown already: the column draws the messages the view comes to.
    if (m_nLoadedMessages != 0)
        return;
    ClearMessageDetail();
    m_nLoadedMessages = qint64(pConversation->GetMessageCount());
    m_pMessageColumn->Open(m_nLoadedMessages);
}

bool CThirdAppWinFrame::MatchConversation(IDataConversation* pConversation, QString strSearch)
{
    return CApplicationSearchThread::Matches(pConversation, strSearch);
}

QWidget* CThirdAppWinFrame::GetWidget()
{
    return this;
}

void* CThirdAppWinFrame::GetWindowHandle()
{
    return VelmoraWindow::GetHandle();
}

void CThirdAppWinFrame::SetListFocus()
{
    ui->TableMessageList->setFocus(Qt::MouseFocusReason);
}

// Just remembers the state for GetSelectState. The ticks themselves change through MSG_SELECT_ALL
// and MSG_SELECT_NONE.
void CThirdAppWinFrame::SetSelectState(qint64 nState)
{
    m_nSelectState = nState;
}

qint64 CThirdAppWinFrame::GetSelectState()
{
    return m_nSelectState;
}

void CThirdAppWinFrame::SetTag(qint64 nTag)
{
    m_nTag = nTag;
}

void CThirdAppWinFrame::SetParentHandle(void* hParent)
{
    m_hParent = hParent;
}

void CThirdAppWinFrame::MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam)
{
    // May run on a search thread: the signal carries it to the GUI thread.
    emit Signal_MessageCallBack(nMessage, wParam, lParam);
}

void CThirdAppWinFrame::Slot_MessageCallBack(qulonglong nMessage, qulonglong wParam, qulonglong lParam)
{
    Q_UNUSED(lParam)
    if (nMessage > MSG_SEARCH_DONE)
        return;
    switch (nMessage) {
    case MSG_SHOW_WINDOW: show(); break;
    case MSG_HIDE_WINDOW: hide(); break;
    case MSG_SELECT_ALL: SetAllChecked(true); break;
    case MSG_SELECT_NONE: SetAllChecked(false); break;
    // For this message wParam is the number of the search that ended, which OnSearchDone compares
    // with the latest one.
    case MSG_SEARCH_DONE: OnSearchDone(qint64(wParam)); break;
    default: break;
    }
}

void CThirdAppWinFrame::LoadConversationPage()
{
    const bool bApplied = m_bFlagsChanged;
    if (m_bFlagsChanged) {
        m_bFlagsChanged = false;
        m_bAnyMatch = BindMatches();
    }
    if (bApplied && !m_bSearchPending && m_bClickFirst) {
        m_bClickFirst = false;
        FollowSearch();
        return;
    }
    // The walk starts where the user looks.
    const bool visited = m_pRows->Walk(qMax(m_pRows->TopRow(), 0), m_bClickFirst, !m_bSearchPending,
                                     [this](int row) { Slot_TableWidgetClick(row, 0); });
    if (m_bSearchPending)
        return;
    if (!m_bAnyMatch || (!visited && !m_pCurrentConversation)) {
        m_nLoadedMessages = 0;
        ShowConversation(nullptr);
    }
}

void CThirdAppWinFrame::FollowSearch()
{
    // The open conversation stays open while it matches; otherwise the
    // first match opens. Either way the list shows it, wherever it was
    // scrolled to; the rows already in view keep their widgets.
    int nRow = -1;
    if (IsOpenRowShown())
        nRow = m_pRows->RowOf(m_nCurrentRow);
    else if (ui->TableMessageList->rowCount() > 0)
        nRow = 0;
    if (nRow >= 0)
        ShowRow(nRow);
    bool bNoClick = false;
    const bool visited = m_pRows->Walk(qMax(m_pRows->TopRow(), 0), bNoClick, false, [](int) {});
    if (nRow < 0 || !visited) {
        m_nLoadedMessages = 0;
        ShowConversation(nullptr);
        return;
    }
    const int nRecord = m_pRows->RecordAt(nRow);
    if (nRecord != m_nCurrentRow || ConversationAt(nRecord) != m_pCurrentConversation)
        Slot_TableWidgetClick(nRow, 0);
}

bool CThirdAppWinFrame::BindMatches()
{
    // The list holds a row per match: the search's flags (0 for the places
    // the core left empty) give the conversations, in order.
    std::vector<int> shown;
    for (quint64 i = 0; i < m_nRecordCount; ++i) {
        if (m_pMatchFlags[i].load(std::memory_order_relaxed))
            shown.push_back(int(i));
    }
    const bool bAny = !shown.empty();
    m_pRows->Bind(std::move(shown));
    return bAny;
}

bool CThirdAppWinFrame::IsOpenRowShown() const
{
    const int nRow = m_pRows->RowOf(m_nCurrentRow);
    return m_pCurrentConversation && nRow >= 0 && !ui->TableMessageList->isRowHidden(nRow)
        && m_pApp->GetRecord(m_nCurrentRow) == static_cast<IDataRecord*>(m_pCurrentConversation);
}

void CThirdAppWinFrame::ShowRow(int nRow)
{
    QTableWidget* list = ui->TableMessageList;
    const QModelIndex index = list->model()->index(nRow, 0);
    // Rows just shown or hidden: the scroll range follows them first.
    list->doItemsLayout();
    // Scrolls just far enough to make the row visible and not at all if it already is. A real move
    // also fires the scroll bar's signal, which runs LoadConversationPage.
    list->scrollTo(index);
    // The keys step from the open row.
    list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void CThirdAppWinFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Back from another page: the open conversation is where the list shows.
    if (IsOpenRowShown()) {
        ShowRow(m_pRows->RowOf(m_nCurrentRow));
        LoadConversationPage();
    }
}

void CThirdAppWinFrame::BuildRow(int nRecord, int nRow)
{
    QTableWidget* list = ui->TableMessageList;
    IDataConversation* conversation = ConversationAt(nRecord);
    // A widget another row gave back is bound to this conversation.
    CMessageListItem* item = m_pRows->Reused<CMessageListItem>();
    if (!item) {
        item = new CMessageListItem(m_bHideCheck, list);
        connect(item, &CMessageListItem::Signal_SubSelected, this, &CThirdAppWinFrame::Slot_SubSelected);
    }
    item->SetApplicationType(m_pApp ? m_pApp->GetType() : 0);
    item->SetConversation(conversation, nRecord);
    item->SetIndex(nRecord);
    if (m_pApp && m_pApp->GetType() == APP_TYPE_WECHAT && conversation->GetHeadImagePath().isEmpty()) {
        item->ShowLoadingAvatar();
        CControler* controler = CControler::GetInitance();
        connect(controler, &CControler::SignalWeChatImageDownloadEnd, item, &CMessageListItem::SlotSetWeChatHeadImage,
                Qt::UniqueConnection);
        item->HeadImageAsked();
        controler->PostDownloadWeChatHeadImageTask(conversation, item, APP_TYPE_WECHAT);
    }
    list->setCellWidget(nRow, 0, item);
    item->show();
    // A row built again shows what its old widget showed.
    item->SetHighlight(nRecord == m_nCurrentRow && conversation == m_pCurrentConversation);
    item->SetCheckEnabled(m_bItemsEnabled);
    ++m_nCreatedRows;
    conversation->SetItemWidget(item);
    m_vecListItems.append(item);
}

void CThirdAppWinFrame::ReleaseRow(int nRecord)
{
    IDataConversation* conversation = ConversationAt(nRecord);
    if (CMessageListItem* item = RowOf(conversation)) {
        m_vecListItems.removeOne(item);
        conversation->SetItemWidget(nullptr);
        --m_nCreatedRows;
    }
}

void CThirdAppWinFrame::SetAllChecked(bool bChecked)
{
    for (quint64 i = 0; i < m_nRecordCount; ++i) {
        IDataConversation* conversation = ConversationAt(qint64(i));
        if (!conversation)
            continue;
        conversation->SetChecked(bChecked);
        const quint64 messages = conversation->GetMessageCount();
        for (quint64 m = 0; m < messages; ++m) {
            IDataMessage* message = conversation->GetMessage(qint64(m));
            if (!message)
                continue;
            message->SetChecked(bChecked);
            const quint64 attachments = message->GetAttachmentCount();
            for (quint64 a = 0; a < attachments; ++a) {
                if (IDataAttachment* attachment = message->GetAttachment(qint64(a)))
                    attachment->SetChecked(bChecked);
            }
        }
    }
    // The rows with a widget follow; rows built later read their record.
    m_ticks.AllTicked(bChecked);
    m_pRows->ShowAllTicks();
}

void CThirdAppWinFrame::OnSearchDone(qint64 nSearchNumber)
{
    // Only the latest search's flags are applied; an older report that was
    // already on its way when a new search started is dropped.
    if (nSearchNumber != m_nSearchNumber)
        return;
    // Has to be cleared before LoadConversationPage, which neither follows the search nor empties
    // the pane while a search is pending.
    m_bSearchPending = false;
    m_bFlagsChanged = true;
    LoadConversationPage();
}

// Applies to the widgets that exist now; the two members carry the state to later ones, as
// BuildRow and AddBubble read them for each widget they set up.
void CThirdAppWinFrame::SetItemsEnabled(bool bEnabled)
{
    m_bItemsEnabled = bEnabled;
    for (CMessageListItem* row : qAsConst(m_vecListItems))
        row->SetCheckEnabled(bEnabled);
    m_bBubblesEnabled = bEnabled;
    for (VLMessageControl* bubble : qAsConst(m_vecMessageItems))
        bubble->setEnabled(bEnabled);
}

void CThirdAppWinFrame::Slot_SerachInput(QString strSerach)
{
    m_bClickFirst = true;
    m_bSearchPending = true;
    StopSearches();
    CApplicationSearchThread* thread = new CApplicationSearchThread(this);
    ++m_nSearchNumber;
    thread->SetSearchParams(m_pApp, strSerach, m_pMatchFlags.get(), qint64(m_nRecordCount), m_nSearchNumber,
                            GetHandle());
    m_listSearchThreads.append(thread);
    thread->start();
}

void CThirdAppWinFrame::Slot_TableWidgetClick(int nCheckRow, int nCheckColumn)
{
    Q_UNUSED(nCheckColumn)
    const int nRecord = m_pRows->RecordAt(nCheckRow);
    if (nRecord < 0)
        return;
    // An empty place in the core's list is no conversation: nothing changes.
    IDataConversation* conversation = quint64(nRecord) < m_nRecordCount ? ConversationAt(nRecord) : nullptr;
    if (!conversation)
        return;
    if (m_nCurrentRow >= 0 && quint64(m_nCurrentRow) < m_nRecordCount) {
        if (CMessageListItem* row = RowOf(ConversationAt(m_nCurrentRow)))
            row->SetHighlight(false);
    }
    if (CMessageListItem* row = RowOf(conversation))
        row->SetHighlight(true);
    m_nCurrentRow = nRecord;
    m_nLoadedMessages = 0;
    ShowConversation(conversation);
}

void CThirdAppWinFrame::Slot_SubSelected(bool bState, int nNumber)
{
    IDataConversation* conversation = nNumber >= 0 && quint64(nNumber) < m_nRecordCount ? ConversationAt(nNumber)
                                                                                        : nullptr;
    if (!conversation)
        return;
    const bool before = conversation->IsChecked();
    conversation->SetChecked(bState);
    m_ticks.Ticked(before, bState);
    const quint64 messages = conversation->GetMessageCount();
    for (quint64 m = 0; m < messages; ++m) {
        if (IDataMessage* message = conversation->GetMessage(qint64(m)))
            message->SetChecked(bState);
    }
    // Empty places in the core's list count neither way.
    KVTSendMessage(m_hParent, m_ticks.SelectionReport(), quint64(qint64(m_nAccountNum)), quint64(m_nTag));
}

void CThirdAppWinFrame::Slot_SliderChanged(int nRow, int nColumn)
{
    // The message column follows its scroll bar itself.
    Q_UNUSED(nRow)
    Q_UNUSED(nColumn)
}

// Rows away from the view have no widget, so each move of the list goes through
// LoadConversationPage again from the new top row.
void CThirdAppWinFrame::Slot_SliderList(int nRow)
{
    Q_UNUSED(nRow)
    if (quint64(m_nCreatedRows) <= m_nRecordCount)
        LoadConversationPage();
}

// The table moves its current row on key press and leaves the release unhandled, so the release
// climbs to this window, which opens the row the key arrived at.
void CThirdAppWinFrame::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        Slot_TableWidgetClick(ui->TableMessageList->currentRow(), 0);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

// Null without an application or at an empty place, so callers that may meet either have to test
// the result. The cast is unchecked: the application's records must be conversations.
IDataConversation* CThirdAppWinFrame::ConversationAt(qint64 nIndex)
{
    return m_pApp ? static_cast<IDataConversation*>(m_pApp->GetRecord(nIndex)) : nullptr;
}

// Null when the conversation is null or its row has no widget at the moment, which is normal for
// rows away from the view.
CMessageListItem* CThirdAppWinFrame::RowOf(IDataConversation* pConversation)
{
    return pConversation ? static_cast<CMessageListItem*>(pConversation->GetItemWidget()) : nullptr;
}

// Tells every thread to stop before waiting for the first, so they wind down side by side. The
// wait blocks the GUI thread until they have ended; it cannot be dropped, since deleting a QThread
// that still runs ends the program.
void CThirdAppWinFrame::StopSearches()
{
    for (CApplicationSearchThread* thread : qAsConst(m_listSearchThreads))
        thread->SetRunning(false);
    // A stopped search ends before its next conversation; once it has, it
    // is of no further use, so it does not pile up as a child per keystroke.
    for (CApplicationSearchThread* thread : qAsConst(m_listSearchThreads)) {
        thread->wait();
        delete thread;
    }
    m_listSearchThreads.clear();
}

// Message builders: which messages get bubbles, of which kind, and which
// finishing calls they take. The bubbles draw the content themselves.

void CThirdAppWinFrame::InitMessageColumn()
{
    m_pMessageColumn = new CMessageColumn(ui->TableMessageDetail, ui->LayoutMessageDetail, this);
    // The page range comes back from the column, which may ask for messages at its own time, so
    // the handler checks that a conversation is still open.
    connect(m_pMessageColumn, &CMessageColumn::Signal_BuildPage, this, [this](qint64 nStart, qint64 nEnd) {
        if (m_pCurrentConversation)
            BuildMessages(nStart, nEnd, m_pCurrentConversation);
    });
    // A bubble the column gives up leaves its list here; otherwise ClearMessageDetail would delete
    // it a second time. The cast finds which of the two lists holds it.
    connect(m_pMessageColumn, &CMessageColumn::Signal_BubbleReleased, this, [this](QWidget* pBubble) {
        if (VLMessageControl* bubble = qobject_cast<VLMessageControl*>(pBubble))
            m_vecMessageItems.removeOne(bubble);
        else if (VLRedPacket* packet = qobject_cast<VLRedPacket*>(pBubble))
            m_vecRedPackets.removeOne(packet);
    });
}

// The range runs from nStart up to but not including nEnd. An app type without a case here gets no
// bubbles.
void CThirdAppWinFrame::BuildMessages(qint64 nStart, qint64 nEnd, IDataConversation* pConversation)
{
    switch (m_pApp ? m_pApp->GetType() : 0) {
    case APP_TYPE_LINE: BuildLineMessages(nStart, nEnd, pConversation); break;
    case APP_TYPE_WECHAT: BuildWeChatMessages(nStart, nEnd, pConversation); break;
    case APP_TYPE_WHATSAPP: BuildWhatsAppMessages(nStart, nEnd, pConversation); break;
    case APP_TYPE_MESSAGE: BuildMessageMessages(nStart, nEnd, pConversation); break;
    case APP_TYPE_KIK: BuildKikMessages(nStart, nEnd, pConversation); break;
    case APP_TYPE_VIBER: BuildViberMessages(nStart, nEnd, pConversation); break;
    default: break;
    }
}

// Enters the new bubble in the vector, for enabling and deletion, and in the column, for layout.
// It is in the column before it has content, so builders decide whether a message shows at all
// before they call this.
VLMessageControl* CThirdAppWinFrame::AddBubble(SE_ApplicationType eType, IDataMessage* pMessage)
{
    VLMessageControl* bubble = new VLMessageControl(eType, pMessage, this);
    bubble->setMinimumWidth(kBubbleWidth);
    bubble->setMaximumWidth(kBubbleWidth);
    bubble->setEnabled(m_bBubblesEnabled);
    m_vecMessageItems.append(bubble);
    m_pMessageColumn->AddBubble(bubble);
    return bubble;
}

VLRedPacket* CThirdAppWinFrame::AddRedPacket(IDataMessage* pMessage)
{
    VLRedPacket* bubble = new VLRedPacket(pMessage, this);
    m_vecRedPackets.append(bubble);
    m_pMessageColumn->AddBubble(bubble);
    return bubble;
}

void CThirdAppWinFrame::BuildWeChatMessages(qint64 nStart, qint64 nEnd, IDataConversation* pConversation)
{
    ForEachMessage(pConversation, nStart, nEnd, [this](IDataMessage* message) {
        const int code = message->GetTypeCode();
        // These two have a widget of their own and must be taken first, as WeChatFinishOf would
        // answer None for them and they would be dropped.
        if (code == MESSAGE_TYPE_RED_PACKET || code == MESSAGE_TYPE_TRANSFER) {
            VLRedPacket* packet = AddRedPacket(message);
            packet->SetTime(message->GetTime());
            // The title and description come from the first attachment; a packet without one gets
            // its time and nothing more.
            IDataAttachment* detail = message->GetAttachmentCount() > 0 ? message->GetAttachment(0) : nullptr;
            if (detail) {
                if (code == MESSAGE_TYPE_RED_PACKET)
                    packet->SetWish(detail->GetTitle());
                else
                    packet->SetWishAndText(detail->GetTitle(), detail->GetDescription());
            }
            return;
        }
        const WeChatFinish finish = WeChatFinishOf(code, message->GetContent());
        if (finish == WeChatFinish::None)
            return;
        VLMessageControl* bubble = AddBubble(APP_TYPE_WECHAT, message);
        bubble->SetDate(message->GetTime());
        switch (finish) {
        case WeChatFinish::Text: bubble->SetText(message->GetContent()); break;
        case WeChatFinish::AppText: bubble->SetAppText(); break;
        case WeChatFinish::SystemTip: bubble->SetSystemTip(); break;
        case WeChatFinish::RedPacketTip: bubble->SetRedPacketTip(); break;
        case WeChatFinish::Emoji: bubble->SetEmoji(); break;
        case WeChatFinish::Voice: bubble->SetVoice(); break;
        case WeChatFinish::Side: bubble->SetSide(); break;
        case WeChatFinish::None: break;
        }
    });
}

// Text wins: a message with text becomes one text bubble whatever media it has. Without text,
// pictures, videos, audio and messages of the location type need a media or thumbnail path. An
// audio message with neither is left out, while a contact card with neither still gets its bubble.
void CThirdAppWinFrame::BuildWhatsAppMessages(qint64 nStart, qint64 nEnd, IDataConversation* pConversation)
{
    ForEachMessage(pConversation, nStart, nEnd, [this](IDataMessage* message) {
        const bool noText = message->GetContent().isEmpty();
        const bool noMedia = message->GetMediaPath().isEmpty() && message->GetThumbnailPath().isEmpty();
        const int kind = message->GetMediaKind();
        if (noText && noMedia && kind == MEDIA_KIND_OTHER)
            return;
        if (!noText) {
            VLMessageControl* bubble = AddBubble(APP_TYPE_WHATSAPP, message);
            bubble->SetDate(message->GetTime());
            bubble->SetWhatsAppText();
            return;
        }
        const bool location = message->GetTypeCode() == MESSAGE_TYPE_LOCATION;
        const bool pictureKind = kind == MEDIA_KIND_IMAGE || kind == MEDIA_KIND_VIDEO || kind == MEDIA_KIND_AUDIO;
        const bool otherKind = kind == MEDIA_KIND_LOCATION || kind == MEDIA_KIND_CONTACT_CARD || kind == MEDIA_KIND_OTHER;
        if ((location || pictureKind) && noMedia)
            return;
        if (!pictureKind && !otherKind && !location)
            return; // a kind no table names, on a message that is no location
        VLMessageControl* bubble = AddBubble(APP_TYPE_WHATSAPP, message);
        bubble->SetSide();
        bubble->SetDate(message->GetTime());
    });
}

void CThirdAppWinFrame::BuildKikMessages(qint64 nStart, qint64 nEnd, IDataConversation* pConversation)
{
    ForEachMessage(pConversation, nStart, nEnd, [this](IDataMessage* message) {
        const QString& text = message->GetContent();
        const bool hasThumbnail = !message->GetThumbnailPath().isEmpty();
        if (message->GetMediaPath().isEmpty() && text.isEmpty() && !hasThumbnail)
            return;
        bool picture = false;
        // A thumbnail and text make two bubbles, the picture first. The picture then carries the
        // date and the text goes without; text alone carries the date itself.
        if (hasThumbnail) {
            const int kind = message->GetMediaKind();
            if (kind != MEDIA_KIND_IMAGE && kind != MEDIA_KIND_VIDEO)
                return; // a thumbnail of another kind drops the whole message
            VLMessageControl* bubble = AddBubble(APP_TYPE_KIK, message);
            bubble->SetSide();
            bubble->SetDate(message->GetTime());
            picture = true;
        }
        if (!text.isEmpty()) {
            VLMessageControl* bubble = AddBubble(APP_TYPE_KIK, message);
            if (!picture)
                bubble->SetDate(message->GetTime());
            bubble->SetText(text);
        }
    });
}

// Content decides here: a message without text gets no bubble, even if it has media.
void CThirdAppWinFrame::BuildViberMessages(qint64 nStart, qint64 nEnd, IDataConversation* pConversation)
{
    ForEachMessage(pConversation, nStart, nEnd, [this](IDataMessage* message) {
        if (message->GetContent().isEmpty())
            return;
        VLMessageControl* bubble = AddBubble(APP_TYPE_VIBER, message);
        bubble->SetDate(message->GetTime());
        bubble->SetMessageText();
        bubble->SetViberStyle();
    });
}

// Chooses by type code alone. The listed media types share one call, and a code without a case
// leaves no bubble.
void CThirdAppWinFrame::BuildLineMessages(qint64 nStart, qint64 nEnd, IDataConversation* pConversation)
{
    ForEachMessage(pConversation, nStart, nEnd, [this](IDataMessage* message) {
        switch (message->GetTypeCode()) {
        case MESSAGE_TYPE_TEXT: {
            VLMessageControl* bubble = AddBubble(APP_TYPE_LINE, message);
            bubble->SetText(message->GetContent());
            bubble->SetDate(message->GetTime());
            break;
        }
        case MESSAGE_TYPE_IMAGE:
        case MESSAGE_TYPE_CONTACT_CARD:
        case MESSAGE_TYPE_VIDEO:
        case MESSAGE_TYPE_LOCATION:
        case MESSAGE_TYPE_LINE_AUDIO: {
            VLMessageControl* bubble = AddBubble(APP_TYPE_LINE, message);
            bubble->SetSide();
            bubble->SetDate(message->GetTime());
            break;
        }
        default:
            break;
        }
    });
}

void CThirdAppWinFrame::BuildMessageMessages(qint64 nStart, qint64 nEnd, IDataConversation* pConversation)
{
    ForEachMessage(pConversation, nStart, nEnd, [this](IDataMessage* message) {
        const QString& text = message->GetContent();
        const quint64 attachments = message->GetAttachmentCount();
        // Attachments first, one bubble each; the first bubble made carries
        // the date line, even when an earlier attachment made none.
        bool dated = false;
        bool lastWasContent = false;
        for (quint64 k = 0; k < attachments; ++k) {
            IDataAttachment* attachment = message->GetAttachment(qint64(k));
            if (!attachment)
                continue;
            const int type = attachment->GetType();
            // Skipped before a bubble is made, so neither flag changes. For an image without a
            // file, then a video, an audio and text, the video carries the date and the other two
            // bubbles hide it.
            if (type == ATTACHMENT_TYPE_NONE || (type == ATTACHMENT_TYPE_IMAGE && attachment->GetFilePath().isEmpty()))
                continue;
            VLMessageControl* bubble = AddBubble(APP_TYPE_MESSAGE, message);
            switch (type) {
            case ATTACHMENT_TYPE_LOCATION: bubble->SetMessageLocation(); break;
            case ATTACHMENT_TYPE_CONTACT_CARD: bubble->SetMessageContactCard(); break;
            case ATTACHMENT_TYPE_AUDIO: bubble->SetMessageAudio(); break;
            case ATTACHMENT_TYPE_VIDEO: bubble->SetMessageVideo(); break;
            case ATTACHMENT_TYPE_IMAGE: bubble->SetMessageImage(attachment->GetFilePath()); break;
            default: break; // an unknown kind keeps the bare frame
            }
            if (!dated)
                bubble->SetDate(message->GetTime());
            else
                bubble->HideDate();
            dated = true;
            // Relies on the five kinds handled above lying between LOCATION and IMAGE in the enum.
            // Text after one of them hides its date; text after an unknown kind's bare frame shows
            // it again.
            lastWasContent = type >= ATTACHMENT_TYPE_LOCATION && type <= ATTACHMENT_TYPE_IMAGE;
        }
        if (text.isEmpty())
            return;
        VLMessageControl* bubble = AddBubble(APP_TYPE_MESSAGE, message);
        bubble->SetDate(message->GetTime());
        if (lastWasContent)
            bubble->HideDate();
        bubble->SetText(text);
        bubble->SetMessageText();
    });
}
