#include "ScanResultView.h"
#include "ui_ScanResultView.h"

#include "AppRestoreTable.h"
#include "BackAndNextWidget.h"
#include "CCalendarWindow.h"
#include "CCallHistoryWindow.h"
#include "CContactWindow.h"
#include "CNoteWindow.h"
#include "CThirdAppWinFrame.h"
#include "contract/IDataScanResult.h"
#include "contract/ModuleMessage.h"
#include "PrismWindow.h"
#include "ScanCategoryTable.h"
#include "VLStyleCheckBoxJQ.h"

#include <algorithm>
#include <climits>

namespace {

// Any message that is not a selection report gives -1, which is no Qt::CheckState: those are 0, 1
// and 2.
int BoxStateOfReport(quint64 nMessage)
{
    switch (nMessage) {
    case MSG_SELECT_ALL: return Qt::Checked;
    case MSG_SELECT_PARTIAL: return Qt::PartiallyChecked;
    case MSG_SELECT_NONE: return Qt::Unchecked;
    default: return -1;
    }
}

// The opposite direction of BoxStateOfReport, using the same message ids. The senders add
// LPARAM_SELECT_COMMAND to mark the message as a command. There is no partial command, since a
// click either ticks or clears.
quint64 SelectCommand(bool check)
{
    return check ? MSG_SELECT_ALL : MSG_SELECT_NONE;
}

} // namespace

// The boxes: what they tick, what the viewers report, select-all and the
// application types of the restore.

void ScanResultView::SetCategoryBoxChecked(VLStyleCheckBoxJQ* pBox, bool check)
{
    // isEnabledTo(this) looks at the box and the widgets between it and the page, not at whether
    // the page itself is disabled. A locked box keeps its state, so after this call it can differ
    // from check.
    if (pBox && pBox->isEnabledTo(this))
        pBox->SetCheckState(check ? Qt::Checked : Qt::Unchecked);
    UpdateSelectAllState();
}

void ScanResultView::SelectApplication(IDataApplication* pApp, bool check)
{
    ScanRecordSelection::SelectRecords(pApp, check);
}

void ScanResultView::SelectMedia(int nMediaType, bool check)
{
    m_selection.SelectMedia(nMediaType, check);
}

void ScanResultView::SelectAllApplications(bool check)
{
    m_selection.SelectAllApplications(check);
}

// A viewer that has not been opened is null and is passed over.
void ScanResultView::SendViewerSelect(VelmoraWindow* pViewer, bool check)
{
    if (pViewer)
        KVTSendMessage(pViewer->GetHandle(), SelectCommand(check), 0, LPARAM_SELECT_COMMAND);
}

void ScanResultView::SendWindowSelect(VelmoraWindow* pViewer, bool check)
{
    SendViewerSelect(pViewer, check);
}

// The media windows are separate interfaces with their own GetHandle, so they need senders besides
// the one for VelmoraWindow.
void ScanResultView::SendPrismWindowSelect(IPrismWindow* pWindow, bool check)
{
    if (pWindow)
        KVTSendMessage(pWindow->GetHandle(), SelectCommand(check), 0, LPARAM_SELECT_COMMAND);
}

void ScanResultView::SendFolderWindowSelect(IMediaFolderWindow* pWindow, bool check)
{
    if (pWindow)
        KVTSendMessage(pWindow->GetHandle(), SelectCommand(check), 0, LPARAM_SELECT_COMMAND);
}

void ScanResultView::UpdateSelectAllState()
{
    ScanRecordSelection::Tally tally;
    auto count = [&](VLStyleCheckBoxJQ* pBox) {
        // Missing boxes are left out. The enabled state is measured up to this page, so disabling
        // the whole page does not make its boxes count as disabled.
        if (pBox)
            tally.Add(pBox->GetCheckState(), pBox->isEnabledTo(this));
    };
    for (VLStyleCheckBoxJQ* pBox : m_pCategoryBoxes)
        count(pBox);
    for (VLStyleCheckBoxJQ* pBox : qAsConst(m_accountBoxes))
        count(pBox);

    const Qt::CheckState eState = tally.State();
    ui->checkBox->setCheckState(eState);
    // Every tick passes here: restyle Restore only when it changes.
    const bool bNextDisabled = eState == Qt::Unchecked;
    // Equal values mean the button is in the wrong state. If it is enabled and something is
    // ticked, isEnabled() is true and bNextDisabled is false, so nothing is done; once the last
    // tick goes, both are true and Next is disabled. Without a known button the call is made each
    // time.
    if (!m_pNextButton || m_pNextButton->isEnabled() == bNextDisabled)
        ui->widget_bottom_button->SetNextDisabled(bNextDisabled);
}

QVector<int> ScanResultView::GetCheckedAppTypes()
{
    m_checkedAppTypes.clear();
    // A partly ticked box counts as chosen, because part of its data is selected. A category
    // without a box counts as not chosen.
    auto chosen = [](VLStyleCheckBoxJQ* pBox) { return pBox && pBox->GetCheckState() != Qt::Unchecked; };

    auto appChosen = [&](const AppRestoreRow& app) {
        return chosen(CategoryBox(ScanCategoryTable::CategoryOfFileType(app.nFileTypeId)));
    };
    // The messages and the contacts first, then the chat apps.
    const AppRestoreRow& messages = *AppRestoreTable::Find(RESTORE_MESSAGES);
    // The row was fetched without a null test, so AppRestoreTable must contain one for
    // RESTORE_MESSAGES.
    if (appChosen(messages))
        m_checkedAppTypes.append(messages.nAppType);
    if (chosen(CategoryBox(SCAN_CATEGORY_CONTACT)))
        m_checkedAppTypes.append(APP_TYPE_CONTACT);
    for (const AppRestoreRow& app : AppRestoreTable::kRows) {
        // The messages were handled above and are skipped here, so they are not listed a second
        // time.
        if (app.eType != RESTORE_MESSAGES && appChosen(app))
            m_checkedAppTypes.append(app.nAppType);
    }
    for (VLStyleCheckBoxJQ* pBox : qAsConst(m_accountBoxes)) {
        // All accounts share one application type, so the first chosen account settles it and the
        // loop stops.
        if (chosen(pBox)) {
            m_checkedAppTypes.append(APP_TYPE_WECHAT);
            break;
        }
    }
    return m_checkedAppTypes;
}

void ScanResultView::SetCategoryBoxesDisabled(bool bDisabled)
{
    // Which rows are locked depends on the kind of source. Rows without a box on this page are
    // passed over.
    const QVector<int> ids = ScanCategoryTable::RowsLockedDuringScan(m_nSourceKind);
    for (int nId : ids) {
        if (VLStyleCheckBoxJQ* pBox = CategoryBox(nId))
            pBox->setDisabled(bDisabled);
    }
}

void ScanResultView::OnViewerSelectState(int nTag, quint64 nMessage, quint64 wParam)
{
    // WeChat does not go through FindByTag, because viewers of several accounts can report with
    // this one tag and the account number has to pick the box.
    if (nTag == APP_TYPE_WECHAT) {
        // wParam is the reporting chat viewer's account number.
        if (wParam > static_cast<quint64>(INT_MAX))
            return;
        // The range test above has to come before this cast, since a larger value would not fit an
        // int.
        const int nPosition = MapWeChatAccountIndex(static_cast<int>(wParam));
        // Position 0 stands for the WeChat row's own box. A report that maps to position 2 sets
        // the box returned by WeChatBoxAt(2) instead.
        if (!m_weChatEntries.isEmpty() && nPosition != 0) {
            if (VLStyleCheckBoxJQ* pBox = WeChatBoxAt(nPosition))
                ApplyAccountSelectState(pBox, nMessage, nPosition);
        } else {
            ApplyViewerSelectState(CategoryBox(SCAN_CATEGORY_WECHAT), nMessage);
        }
        // Runs after the box has been set, because it reads the boxes to decide. The lookup result
        // is not tested, so the table must contain the WeChat category.
        FollowAttachments(*ScanCategoryTable::FindCategory(SCAN_CATEGORY_WECHAT));
        return;
    }
    const ScanCategoryRow* pKind = ScanCategoryTable::FindByTag(nTag);
    if (!pKind)
        return;
    if (VLStyleCheckBoxJQ* pBox = CategoryBox(pKind->nCategoryId)) {
        ApplyViewerSelectState(pBox, nMessage);
        // Only application rows with records can have attachments that follow them; media and call
        // rows stop at the box.
        if (pKind->eData == SCAN_DATA_RECORDS)
            FollowAttachments(*pKind);
    }
}

void ScanResultView::ApplyViewerSelectState(VLStyleCheckBoxJQ* pBox, quint64 nMessage)
{
    if (!pBox)
        return;
    // A report sets the box even while it is disabled: the viewer knows
    // what is ticked.
    SetBoxState(BoxStateOfReport(nMessage), pBox);
    UpdateSelectAllState();
}

void ScanResultView::ApplyAccountSelectState(VLStyleCheckBoxJQ* pBox, quint64 nMessage, qint64 nPosition)
{
    Q_UNUSED(nPosition);
    ApplyViewerSelectState(pBox, nMessage);
}

void ScanResultView::SelectCategoryData(const ScanCategoryRow& row, bool check)
{
    m_selection.SelectCategory(row, check);
}

// Passes a tick on to the row's viewer in the way its eTell asks for. It changes neither the box
// nor the scan data itself, and a viewer that has not been created is skipped.
void ScanResultView::TellViewer(const ScanCategoryRow& row, bool check)
{
    const ScanViewerMember& member = row.viewer;
    switch (row.eTell) {
    case SCAN_TELL_SET_ALL_CHECKED:
        // A row with this eTell must name a chat member, since pChat is applied here without a
        // test.
        if (CThirdAppWinFrame* pViewer = this->*member.pChat)
            pViewer->SetAllChecked(check);
        break;
    case SCAN_TELL_ALL_SELECT:
        if (member.pTable && this->*member.pTable)
            (this->*member.pTable)->Slot_AllSelect(check);
        else if (member.pCalendar && this->*member.pCalendar)
            (this->*member.pCalendar)->Slot_AllSelect(check);
        else if (member.pNote && this->*member.pNote)
            (this->*member.pNote)->Slot_AllSelect(check);
        break;
    case SCAN_TELL_MESSAGE:
    case SCAN_TELL_MESSAGE_FIRST:
        // These tests only find out which kind of member the row names. Whether the window exists
        // is tested by the senders, unlike in the case above, where both are tested here.
        if (member.pMedia)
            SendPrismWindowSelect(this->*member.pMedia, check);
        else if (member.pFolder)
            SendFolderWindowSelect(this->*member.pFolder, check);
        else if (member.pTable)
            SendViewerSelect(this->*member.pTable, check);
        else if (member.pContact)
            SendViewerSelect(this->*member.pContact, check);
        break;
    case SCAN_TELL_NONE:
        break;
    }
}

// One chosen account is enough: with the WeChat box clear and the second account partly ticked,
// the result is still true.
bool ScanResultView::IsWeChatChosen() const
{
    auto chosen = [](VLStyleCheckBoxJQ* pBox) { return pBox && pBox->GetCheckState() != Qt::Unchecked; };
    if (chosen(CategoryBox(SCAN_CATEGORY_WECHAT)))
        return true;
    return std::any_of(m_accountBoxes.cbegin(), m_accountBoxes.cend(), chosen);
}

void ScanResultView::FollowAttachments(const ScanCategoryRow& app)
{
    // Acts only when the application has an attachment row and that row has no box on this page.
    // Where there is a box, the user's choice in it decides and must not be overwritten from here.
    if (!app.nAttachmentRow || CategoryBox(app.nAttachmentRow))
        return;
    VLStyleCheckBoxJQ* pBox = CategoryBox(app.nCategoryId);
    if (!pBox)
        return;
    // A partly ticked application counts as chosen, so its attachments are selected. WeChat looks
    // at all its accounts, or clearing one account would drop the attachments while another is
    // still ticked.
    const bool bChosen = app.nType == APP_TYPE_WECHAT ? IsWeChatChosen() : pBox->GetCheckState() != Qt::Unchecked;
    m_selection.FollowAttachments(app, bChosen);
}

void ScanResultView::FollowAllAttachments()
{
    for (const ScanCategoryRow* pRow : ScanCategoryTable::All()) {
        if (pRow->eData == SCAN_DATA_RECORDS)
            FollowAttachments(*pRow);
    }
}

void ScanResultView::OnCategoryBoxClicked(int nCategoryId, bool check)
{
    const ScanCategoryRow* pKind = ScanCategoryTable::FindCategory(nCategoryId);
    if (!pKind)
        return;
    // Without a scan result the Viber calls are not there to tick, and the
    // box is left as well.
    if (pKind->eData == SCAN_DATA_VIBER_CALLS && !m_selection.ScanResult())
        return;
    // An open chat viewer ticks the records, their messages and attachments
    // and its rows in one pass of its own; the page's pass would repeat it.
    const bool bViewerTicks = pKind->eTell == SCAN_TELL_SET_ALL_CHECKED && this->*pKind->viewer.pChat;
    if (!bViewerTicks)
        SelectCategoryData(*pKind, check);
    if (pKind->eTell == SCAN_TELL_MESSAGE_FIRST)
        TellViewer(*pKind, check);
    SetCategoryBoxChecked(CategoryBox(nCategoryId), check);
    if (pKind->eTell != SCAN_TELL_MESSAGE_FIRST)
        TellViewer(*pKind, check);
    if (pKind->eData == SCAN_DATA_RECORDS)
        FollowAttachments(*pKind);
}

// This slot and those that follow each bind one box to its category id, because the signal carries
// only the new state. The work itself is in OnCategoryBoxClicked.
void ScanResultView::SlotCheckBoxChangeMessage(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_MESSAGE, check);
}

void ScanResultView::SlotCheckBoxChangeContact(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_CONTACT, check);
}

void ScanResultView::SlotCheckBoxChangeCallHistory(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_CALL_HISTORY, check);
}

void ScanResultView::SlotCheckBoxChangeWhatsApp(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_WHATSAPP, check);
}

void ScanResultView::SlotCheckBoxChangeLine(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_LINE, check);
}

void ScanResultView::SlotCheckBoxChangeViber(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_VIBER, check);
}

// Calls are a category apart from the Viber messages, with a table viewer of their own. Before
// there is a scan result, a click here is ignored.
void ScanResultView::SlotCheckBoxChangeViberCallHistory(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_VIBER_CALL_HISTORY, check);
}

void ScanResultView::SlotCheckBoxChangeSkype(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_SKYPE, check);
}

void ScanResultView::SlotCheckBoxChangeKik(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_KIK, check);
}

void ScanResultView::SlotCheckBoxChangePhoto(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_PHOTO, check);
}

void ScanResultView::SlotCheckBoxChangeVideo(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_VIDEO, check);
}

void ScanResultView::SlotCheckBoxChangeVoiceMemo(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_VOICE_MEMO, check);
}

void ScanResultView::SlotCheckBoxChangeAppPhoto(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_APP_PHOTO, check);
}

void ScanResultView::SlotCheckBoxChangeAppVideo(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_APP_VIDEO, check);
}

void ScanResultView::SlotCheckBoxChangeNotes(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_NOTE, check);
}

void ScanResultView::SlotCheckBoxChangeCalendar(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_CALENDAR, check);
}

void ScanResultView::SlotCheckBoxChangeBookmark(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_BOOKMARK, check);
}

void ScanResultView::SlotCheckBoxChangeReminder(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_REMINDER, check);
}

void ScanResultView::SlotCheckBoxChangeSafariHistory(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_SAFARI_HISTORY, check);
}

// The attachment slots serve pages where attachments have boxes of their own. There
// FollowAttachments stays out and these clicks decide.
void ScanResultView::SlotCheckBoxChangeWechatAttachment(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_WECHAT_ATTACHMENT, check);
}

void ScanResultView::SlotCheckBoxChangeWhatsappAttachment(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_WHATSAPP_ATTACHMENT, check);
}

void ScanResultView::SlotCheckBoxChangeLineAttachment(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_LINE_ATTACHMENT, check);
}

void ScanResultView::SlotCheckBoxChangeSmsAttachment(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_MESSAGE_ATTACHMENT, check);
}

void ScanResultView::SlotCheckBoxChangeSkypeAttachment(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_SKYPE_ATTACHMENT, check);
}

void ScanResultView::SlotCheckBoxChangeNoteAttachments(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_NOTE_ATTACHMENT, check);
}

void ScanResultView::SlotCheckBoxChangeViberAttachment(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_VIBER_ATTACHMENT, check);
}

void ScanResultView::SlotCheckBoxChangeKikAttachment(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_KIK_ATTACHMENT, check);
}

void ScanResultView::slot_CheckBoxClick(bool isSelect)
{
    // Select-all is ignored while the scan runs, when found boxes are still locked and rows still
    // change.
    if (!m_bScanEnded)
        return;
    // Only a first setting: the calls below recompute the select-all box through
    // UpdateSelectAllState, so what it shows in the end comes from the tally of the boxes.
    ui->checkBox->setCheckState(isSelect ? Qt::Checked : Qt::Unchecked);

    SlotCheckBoxChangeContact(isSelect);
    SlotCheckBoxChangeWhatsApp(isSelect);
    SlotCheckBoxChangeLine(isSelect);
    SlotCheckBoxChangeViber(isSelect);
    SlotCheckBoxChangeViberCallHistory(isSelect);
    SlotCheckBoxChangeSkype(isSelect);
    SlotCheckBoxChangeKik(isSelect);
    SlotCheckBoxChangePhoto(isSelect);
    SlotCheckBoxChangeVideo(isSelect);
    SlotCheckBoxChangeBookmark(isSelect);
    SlotCheckBoxChangeCallHistory(isSelect);
    SlotCheckBoxChangeReminder(isSelect);
    SlotCheckBoxChangeSafariHistory(isSelect);
    SlotCheckBoxChangeCalendar(isSelect);
    SlotCheckBoxChangeNotes(isSelect);
    SlotCheckBoxChangeMessage(isSelect);
    SlotCheckBoxChangeVoiceMemo(isSelect);
    // On the restore page the WeChat box already set every account.
    SlotCheckBoxChangeWechat(isSelect);
    for (int k = 0; k < m_accountBoxes.size(); ++k) {
        // Account boxes have no category id, so they are set directly. Slot k belongs to account
        // number k + 1: the first box, k = 0, is passed on as account 1.
        SetCategoryBoxChecked(m_accountBoxes[k], isSelect);
        if (!m_bRestore)
            SlotCheckBoxChangeWechatList(isSelect, k + 1);
    }
    // The attachment boxes come after the applications, whose own passes may already have ticked
    // attachments, so the attachment categories have the last word on their data.
    SlotCheckBoxChangeWhatsappAttachment(isSelect);
    SlotCheckBoxChangeLineAttachment(isSelect);
    SlotCheckBoxChangeViberAttachment(isSelect);
    SlotCheckBoxChangeSmsAttachment(isSelect);
    SlotCheckBoxChangeSkypeAttachment(isSelect);
    SlotCheckBoxChangeWechatAttachment(isSelect);
    SlotCheckBoxChangeKikAttachment(isSelect);
    SlotCheckBoxChangeNoteAttachments(isSelect);
    SlotCheckBoxChangeAppPhoto(isSelect);
    SlotCheckBoxChangeAppVideo(isSelect);
    // A box that could not change (an application without records) keeps
    // its attachments with it.
    FollowAllAttachments();
}

void ScanResultView::slot_AllCheck(int nStates)
{
    // A check box never reports -1, the only state this acts on.
    if (nStates != -1)
        return;
    for (VLStyleCheckBoxJQ* pBox : m_pCategoryBoxes) {
        if (pBox && pBox->isEnabledTo(this))
            pBox->SetChecked(true);
    }
    for (VLStyleCheckBoxJQ* pBox : qAsConst(m_accountBoxes)) {
        if (pBox && pBox->isEnabledTo(this))
            pBox->SetChecked(true);
    }
    for (CThirdAppWinFrame* pViewer : { m_pKikWindow, m_pViberWindow, m_pLineWindow }) {
        if (pViewer)
            pViewer->SetAllChecked(true);
    }
    if (!m_bRestore) {
        for (CThirdAppWinFrame* pViewer : { m_pMessageWindow, m_pWhatsAppWindow, m_pWeChatWindow }) {
            if (pViewer)
                pViewer->SetAllChecked(true);
        }
        for (CThirdAppWinFrame* pViewer : qAsConst(m_accountViewers)) {
            if (pViewer)
                pViewer->SetAllChecked(true);
        }
        SendViewerSelect(m_pContactWindow, true);
    }
    for (CCallHistoryWindow* pViewer : { m_pCallHistoryWindow, m_pViberCallWindow, m_pReminderWindow,
                                         m_pBookmarkWindow, m_pSafariHistoryWindow }) {
        if (pViewer)
            pViewer->Slot_AllSelect(true);
    }
    if (m_pCalendarWindow)
        m_pCalendarWindow->Slot_AllSelect(true);
    if (m_pNoteWindow)
        m_pNoteWindow->Slot_AllSelect(true);
    IDataScanResult* pResult = m_selection.ScanResult();
    const bool bHasData = pResult && pResult->GetApplicationCount() > 0;
    ui->widget_bottom_button->SetNextDisabled(!bHasData);
}
