#include "ScanResultView.h"
#include "ui_ScanResultView.h"

#include "CCalendarWindow.h"
#include "CCallHistoryWindow.h"
#include "CContactWindow.h"
#include "CNoteWindow.h"
#include "CSkin.h"
#include "CThirdAppWinFrame.h"
#include "contract/IDataApplication.h"
#include "contract/IDataMedia.h"
#include "contract/IDataScanResult.h"
#include "contract/ModuleMessage.h"
#include "PrismWindow.h"
#include "ScanCategoryTable.h"
#include "VLScanResultAnalyze.h"

#include <QTreeWidget>

// One preview window per category, made on its first click.

void ScanResultView::TreeItemClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column);
    // A click on a disabled row changes nothing, so the current preview stays on screen.
    if (!item || item->isDisabled() || item->text(COLUMN_NAME).isEmpty())
        return;

    // Each group is a tree of its own and Qt clears a selection only within one tree, so the
    // others are cleared by hand to keep a single highlighted row.
    for (int nGroup = 0; nGroup < SCAN_GROUP_COUNT; ++nGroup) {
        if (GroupTree(nGroup) != item->treeWidget())
            GroupTree(nGroup)->clearSelection();
    }
    // The animation is hidden but not deleted: OnScanFinished still tests this pointer to decide
    // whether there is anything to finish.
    if (m_pScanAnimation) {
        m_pScanAnimation->hide();
        m_pScanAnimation->StopMovie();
    }

    int nCategoryId = item->type();
    const QString strKey = item->text(COLUMN_KEY);
    const QLatin1String accountPrefix("WeChat-");
    if (strKey.startsWith(accountPrefix)) {
        // The number in an account key is two above its slot: "WeChat-2" gives slot 0 and
        // "WeChat-5" gives slot 3. Text that is no number converts to 0 and so gives -2, which
        // ShowPreview refuses as a negative slot.
        m_nCurrentWeChatAccount = static_cast<qint16>(strKey.mid(accountPrefix.size()).toInt() - 2);
        nCategoryId = SCAN_CATEGORY_WECHAT_ACCOUNT;
    }
    ShowPreview(nCategoryId);
}

void ScanResultView::ShowPreview(int nCategoryId)
{
    HideAllViewers();
    const ScanCategoryRow* pKind = ScanCategoryTable::FindCategory(nCategoryId);
    if (!pKind)
        return;
    const ScanCategoryRow& row = *pKind;
    const auto eType = static_cast<SE_ApplicationType>(row.nType);

    // The calendar, contact, note and account viewers are made here; the
    // rest by the creators.
    auto showViewer = [](auto* pViewer) {
        if (pViewer) {
            KVTSendMessage(pViewer->GetWindowHandle(), MSG_SHOW_WINDOW, 0, 0);
            pViewer->SetListFocus();
        }
    };
    auto placeViewer = [this, &row](auto* pViewer) {
        PlaceViewer(pViewer, pViewer);
        pViewer->SetTag(row.nTag);
    };

    switch (row.ePreview) {
    case SCAN_PREVIEW_CHAT: {
        CThirdAppWinFrame*& pViewer = this->*row.viewer.pChat;
        ShowThirdAppWindow(&pViewer, eType);
        if (pViewer)
            pViewer->SetTag(row.nTag);
        break;
    }
    case SCAN_PREVIEW_TABLE: {
        CCallHistoryWindow*& pViewer = this->*row.viewer.pTable;
        ShowCallHistoryWindow(&pViewer, eType);
        if (pViewer)
            pViewer->SetTag(row.nTag);
        break;
    }
    case SCAN_PREVIEW_MEDIA: {
        IPrismWindow*& pWindow = this->*row.viewer.pMedia;
        ShowPrismWindow(&pWindow, row.nType);
        if (pWindow)
            pWindow->SetTag(row.nTag);
        break;
    }
    case SCAN_PREVIEW_FOLDER: {
        IMediaFolderWindow*& pWindow = this->*row.viewer.pFolder;
        ShowMediaFolderWindow(&pWindow, row.nType);
        if (pWindow)
            pWindow->SetTag(row.nTag);
        break;
    }
    case SCAN_PREVIEW_CALENDAR: {
        CCalendarWindow*& pViewer = this->*row.viewer.pCalendar;
        if (!pViewer) {
            IDataApplication* pApp = RowApplication(row);
            if (!pApp)
                return;
            pViewer = new CCalendarWindow(pApp, ui->WidgetPreview);
            placeViewer(pViewer);
        }
        showViewer(pViewer);
        break;
    }
    case SCAN_PREVIEW_CONTACT: {
        CContactWindow*& pViewer = this->*row.viewer.pContact;
        if (!pViewer) {
            IDataApplication* pApp = RowApplication(row);
            if (!pApp)
                return;
            pViewer = new CContactWindow(pApp, m_bRestore, ui->WidgetPreview);
            placeViewer(pViewer);
        }
        showViewer(pViewer);
        break;
    }
    case SCAN_PREVIEW_NOTE: {
        CNoteWindow*& pViewer = this->*row.viewer.pNote;
        if (!pViewer) {
            IDataApplication* pApp = RowApplication(row);
            if (!pApp)
                return;
            pViewer = new CNoteWindow(pApp, ui->WidgetPreview);
            placeViewer(pViewer);
        }
        showViewer(pViewer);
        break;
    }
    case SCAN_PREVIEW_ACCOUNT: {
        const int nSlot = m_nCurrentWeChatAccount;
        // Slot k belongs to entry k + 1; a key naming no built account
        // shows nothing.
        if (nSlot < 0 || nSlot >= m_accountViewers.size() || nSlot + 1 >= m_weChatEntries.size())
            return;
        if (!m_accountViewers[nSlot]) {
            // The account number is the entry number, the same number the
            // page's commands carry and the viewer's reports bring back.
            auto* pViewer = new CThirdAppWinFrame(m_weChatEntries[nSlot + 1], nSlot + 1, m_bRestore,
                                                  ui->WidgetPreview);
            m_accountViewers[nSlot] = pViewer;
            placeViewer(pViewer);
        }
        showViewer(m_accountViewers[nSlot]);
        break;
    }
    case SCAN_PREVIEW_NONE:
        // Skype, Skype Attachment and the reserved ids show nothing.
        break;
    }
}

// The setup that follows construction, done once per viewer. Both parameters point to the same
// object, seen as a widget and as a VelmoraWindow.
void ScanResultView::PlaceViewer(QWidget* pViewer, VelmoraWindow* pWindow)
{
    pViewer->setGeometry(ui->WidgetPreview->rect());
    ui->PreviewLayout->addWidget(pViewer);
    pWindow->SetParentHandle(GetHandle());
}

// Reuses the viewer in *ppWindow or creates one for the first entry with records. If there is no
// such entry the pointer is not written, so the caller still sees null.
void ScanResultView::ShowCallHistoryWindow(CCallHistoryWindow** ppWindow, SE_ApplicationType eType)
{
    CCallHistoryWindow* pViewer = *ppWindow;
    if (!pViewer) {
        // The flag is true for Viber alone, whose calls are counted by ViberCallCount and not by
        // GetRecordCount.
        IDataApplication* pApp = m_selection.FirstEntryWithRecords(eType, eType == APP_TYPE_VIBER);
        if (!pApp)
            return;
        pViewer = new CCallHistoryWindow(eType, pApp, ui->WidgetPreview);
        ui->PreviewLayout->addWidget(pViewer);
        pViewer->SetParentHandle(GetHandle());
    }
    // Set for a reused viewer as well, so that it takes the current size of the preview area.
    pViewer->setGeometry(ui->WidgetPreview->rect());
    pViewer->SetListFocus();
    KVTSendMessage(pViewer->GetWindowHandle(), MSG_SHOW_WINDOW, 0, 0);
    *ppWindow = pViewer;
}

void ScanResultView::ShowThirdAppWindow(CThirdAppWinFrame** ppWindow, SE_ApplicationType eType)
{
    CThirdAppWinFrame* pViewer = *ppWindow;
    if (!pViewer) {
        IDataApplication* pApp = m_selection.FirstEntryWithRecords(eType, false);
        if (!pApp)
            return;
        // Account number 0 is used for a viewer opened from an application's own row; the account
        // viewers made in ShowPreview are numbered from 1.
        pViewer = new CThirdAppWinFrame(pApp, 0, m_bRestore, ui->WidgetPreview);
        ui->PreviewLayout->addWidget(pViewer);
        pViewer->SetParentHandle(GetHandle());
    }
    pViewer->setGeometry(ui->WidgetPreview->rect());
    pViewer->SetListFocus();
    KVTSendMessage(pViewer->GetWindowHandle(), MSG_SHOW_WINDOW, 0, 0);
    *ppWindow = pViewer;
}

void ScanResultView::ShowPrismWindow(IPrismWindow** ppWindow, int nKind)
{
    IPrismWindow* pWindow = *ppWindow;
    if (!pWindow) {
        pWindow = LoadPrismWindow(ui->WidgetPreview, g_skin.GetImagePath());
        if (!pWindow)
            return;
        pWindow->GetWidget()->setGeometry(ui->WidgetPreview->rect());
        ui->PreviewLayout->addWidget(pWindow->GetWidget());
        pWindow->SetParentHandle(GetHandle());
        // The entry whose files the row counts.
        pWindow->SetData(m_selection.FirstMediaWithFiles(nKind));
    }
    pWindow->GetWidget()->setGeometry(ui->WidgetPreview->rect());
    KVTSendMessage(pWindow->GetHandle(), MSG_SHOW_WINDOW, 0, 0);
    pWindow->SetViewFocus();
    *ppWindow = pWindow;
}

void ScanResultView::ShowMediaFolderWindow(IMediaFolderWindow** ppWindow, int nKind)
{
    IMediaFolderWindow* pWindow = *ppWindow;
    if (!pWindow) {
        pWindow = LoadMediaFolderWindow(ui->WidgetPreview, g_skin.GetImagePath());
        if (!pWindow)
            return;
        pWindow->GetWidget()->setGeometry(ui->WidgetPreview->rect());
        ui->PreviewLayout->addWidget(pWindow->GetWidget());
        pWindow->SetParentHandle(GetHandle());
        pWindow->SetHost(ui->WidgetPreview, ui->PreviewLayout);
        for (IDataMedia* pMedia : m_selection.MediaOfKind(nKind))
            pWindow->AddData(pMedia);
    }
    pWindow->GetWidget()->setGeometry(ui->WidgetPreview->rect());
    KVTSendMessage(pWindow->GetHandle(), MSG_SHOW_WINDOW, 0, 0);
    KVTSendMessage(pWindow->GetHandle(), MSG_FOLDER_ITEMS_LOADED, 0, 0);
    pWindow->SetViewFocus();
    *ppWindow = pWindow;
}

// Hides the viewer that a table row refers to, if it has been created. Each test first checks that
// the row names such a member and only then reads it, since applying a null member pointer is
// undefined. The chain stops at the first viewer found.
void ScanResultView::HideViewer(const ScanCategoryRow& row)
{
    void* hWindow = nullptr;
    const ScanViewerMember& member = row.viewer;
    if (member.pChat && this->*member.pChat)
        hWindow = (this->*member.pChat)->GetWindowHandle();
    else if (member.pTable && this->*member.pTable)
        hWindow = (this->*member.pTable)->GetWindowHandle();
    else if (member.pCalendar && this->*member.pCalendar)
        hWindow = (this->*member.pCalendar)->GetWindowHandle();
    else if (member.pContact && this->*member.pContact)
        hWindow = (this->*member.pContact)->GetWindowHandle();
    else if (member.pNote && this->*member.pNote)
        hWindow = (this->*member.pNote)->GetWindowHandle();
    else if (member.pMedia && this->*member.pMedia)
        hWindow = (this->*member.pMedia)->GetHandle();
    else if (member.pFolder && this->*member.pFolder)
        hWindow = (this->*member.pFolder)->GetHandle();
    if (hWindow)
        KVTSendMessage(hWindow, MSG_HIDE_WINDOW, 0, 0);
}

void ScanResultView::HideAllViewers()
{
    for (const ScanCategoryRow* pRow : ScanCategoryTable::All())
        HideViewer(*pRow);
    // The account viewers are not reachable through the table rows, hence this second pass. Slots
    // not opened yet are null.
    for (CThirdAppWinFrame* pViewer : qAsConst(m_accountViewers)) {
        if (pViewer)
            KVTSendMessage(pViewer->GetWindowHandle(), MSG_HIDE_WINDOW, 0, 0);
    }
}
