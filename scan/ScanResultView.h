#ifndef SCANRESULTVIEW_H
#define SCANRESULTVIEW_H

#include <QList>
#include <QVector>
#include <QWidget>

#include <memory>

#include "contract/SE_ApplicationType.h"
#include "SScanRequest.h"
#include "ScanRecordSelection.h"
#include "SimulatedProgress.h"
#include "ScanCategoryId.h"
#include "contract/VelmoraWindow.h"

class CCalendarWindow;
class CCallHistoryWindow;
class CContactWindow;
class CNoteWindow;
class CThirdAppWinFrame;
class IDataApplication;
class IDataMedia;
class IDataScanResult;
class IMediaFolderWindow;
class IPrismWindow;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class VLScanResultAnalyze;
class VLStyleCheckBoxJQ;
struct ScanCategoryRow;

namespace Ui { class ScanResultView; }

// The wizard page shown while a backup is scanned and afterwards: the
// category trees with their counts, the simulated progress, the preview
// area and the back/next bar.
class ScanResultView : public QWidget, public VelmoraWindow
{
    Q_OBJECT

public:
    // Where the scanned data comes from.
    enum SourceKind
    {
        SOURCE_DEVICE = 0,
        SOURCE_ITUNES_BACKUP = 1,
        SOURCE_ICLOUD = 2
    };

    // scanType is the restore under way (a RestoreType), sourceKind a
    // SourceKind.
    ScanResultView(int scanType, int sourceKind, SScanRequest request, QWidget* parent = nullptr);
    ~ScanResultView() override;

    // VelmoraWindow: may run on any thread, so it only re-emits.
    void MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam) override;

    int GetScanType() const { return m_nScanType; }
    int GetSourceKind() const { return m_nSourceKind; }
    void SetScanEnded(bool bEnded);
    void SetButtonsEnabled(bool bEnabled);

    void UpdateScanData(IDataScanResult* pResult, qulonglong nAppType);
    void ShowFinalScanResult(IDataScanResult* pResult);
    void UpdateCategoryRow(QTreeWidgetItem* pRow);
    void OnScanFinished();
    void SelectFirstItem();
    void EnableFoundBoxes(bool bEnable);
    void CreateScanAnimation();

    QVector<int> GetCheckedAppTypes();
    void HideAllViewers();
    // The box position of a WeChat account number: 0 the WeChat box, p
    // account box p - 1.
    int MapWeChatAccountIndex(int n);
    void SetWeChatAccountBoxState(int nState, int nAccount);
    void SetCategoryBoxesDisabled(bool bDisabled);
    void SelectAllApplications(bool check);

    VLStyleCheckBoxJQ* AccountBox(int nIndex) const { return m_accountBoxes.value(nIndex); }
    int AccountBoxCount() const { return m_accountBoxes.size(); }

    // The box of a row kind; null when the request built no such row.
    VLStyleCheckBoxJQ* CategoryBox(int nCategoryId) const;
    VLScanResultAnalyze* ScanAnimation() const { return m_pScanAnimation; }

    // The category of the request's first item; 14 for an empty request.
    int GetFirstCategoryId() const;

    static QTreeWidgetItem* FirstEnabledItem(QTreeWidget* pTree);
    static void ClearTreeSelection(QTreeWidget* pTree, QTreeWidgetItem* pItem);
    static void SetBoxState(int nState, VLStyleCheckBoxJQ* pBox);

    // Hidden key column and shown name column of a category row.
    enum { COLUMN_NAME = 2, COLUMN_BOX = 3, COLUMN_KEY = 4 };
    static const int kRowHeight = 32;

signals:
    void signalBackRestore(int restoreType);
    void signalNextRestore(int restoreType);
    void Signal_MessageCallBack(qulonglong nMessage, qulonglong wParam, qulonglong lParam);

public slots:
    void TreeItemClicked(QTreeWidgetItem* item, int column);
    void slotScanFinished();
    void SlotCheckBoxChangeContact(bool check);
    void SlotCheckBoxChangeWhatsApp(bool check);
    void SlotCheckBoxChangeLine(bool check);
    void SlotCheckBoxChangeViber(bool check);
    void SlotCheckBoxChangeViberCallHistory(bool check);
    void SlotCheckBoxChangeSkype(bool check);
    void SlotCheckBoxChangeKik(bool check);
    void SlotCheckBoxChangePhoto(bool check);
    void SlotCheckBoxChangeVideo(bool check);
    void SlotCheckBoxChangeBookmark(bool check);
    void SlotCheckBoxChangeCallHistory(bool check);
    void SlotCheckBoxChangeReminder(bool check);
    void SlotCheckBoxChangeSafariHistory(bool check);
    void SlotCheckBoxChangeCalendar(bool check);
    void SlotCheckBoxChangeNotes(bool check);
    void SlotCheckBoxChangeMessage(bool check);
    void SlotCheckBoxChangeVoiceMemo(bool check);
    void SlotCheckBoxChangeWechat(bool check);
    void SlotCheckBoxChangeWechatList(bool check, int nIndex);
    void SlotCheckBoxChangeWhatsappAttachment(bool check);
    void SlotCheckBoxChangeLineAttachment(bool check);
    void SlotCheckBoxChangeViberAttachment(bool check);
    void SlotCheckBoxChangeSmsAttachment(bool check);
    void SlotCheckBoxChangeSkypeAttachment(bool check);
    void SlotCheckBoxChangeWechatAttachment(bool check);
    void SlotCheckBoxChangeKikAttachment(bool check);
    void SlotCheckBoxChangeNoteAttachments(bool check);
    void SlotCheckBoxChangeAppPhoto(bool check);
    void SlotCheckBoxChangeAppVideo(bool check);
    void slot_ChooseLeftCheckBox(SE_ApplicationType eType, int nAccountNum, int nSelectStates);
    void slot_AllCheck(int nStates);
    void slot_CheckBoxClick(bool isSelect);
    void slotBackRestore();
    void slotNextRestore();

private slots:
    void UpdateProgressBar();

public:
    virtual IDataApplication* FindApplication(int nType);
    virtual IDataMedia* FindMedia(int nKind);
    // The creators: each makes its window on the first call, shows it and
    // leaves the pointer null when there is nothing to show.
    virtual void ShowCallHistoryWindow(CCallHistoryWindow** ppWindow, SE_ApplicationType eType);
    virtual void ShowThirdAppWindow(CThirdAppWinFrame** ppWindow, SE_ApplicationType eType);
    virtual void ShowPrismWindow(IPrismWindow** ppWindow, int nKind);
    virtual void ShowMediaFolderWindow(IMediaFolderWindow** ppWindow, int nKind);
    virtual void UpdateRowCount(const QString& strKey, const QString& strName, quint64 nCount,
                                VLStyleCheckBoxJQ* pBox, QTreeWidgetItem* pRow);
    virtual void BuildWeChatAccountRows(VLStyleCheckBoxJQ* pWeChatBox, QTreeWidgetItem* pWeChatRow);
    virtual void UpdateAttachmentRowCount(const QString& strKey, const QString& strName, int nMediaType,
                                          VLStyleCheckBoxJQ* pBox, QTreeWidgetItem* pRow);
    // A stand-alone box for a category, kept in the created-box list; it
    // starts unchecked and disabled, as no category has a count of its own.
    // Sets an enabled box, then recomputes the select-all box and Restore.
    virtual void SetCategoryBoxChecked(VLStyleCheckBoxJQ* pBox, bool check);
    virtual void SendFolderWindowSelect(IMediaFolderWindow* pWindow, bool check);
    virtual void SendPrismWindowSelect(IPrismWindow* pWindow, bool check);
    virtual void SendViewerSelect(VelmoraWindow* pViewer, bool check);
    virtual void SendWindowSelect(VelmoraWindow* pViewer, bool check);
    virtual VLStyleCheckBoxJQ* CreateCategoryBox(int nId, QWidget* pParent);
    virtual VLStyleCheckBoxJQ* FindCategoryBox(int nId);
    virtual quint64 GetCategoryCount(int nId);
    virtual void InitTreeWidget(QTreeWidget* pTree);
    virtual void UpdateTreeHeights();
    virtual void OnViewerSelectState(int nTag, quint64 nMessage, quint64 wParam);
    virtual void ApplyViewerSelectState(VLStyleCheckBoxJQ* pBox, quint64 nMessage);
    virtual void ApplyAccountSelectState(VLStyleCheckBoxJQ* pBox, quint64 nMessage, qint64 nPosition);
    // Ticks or unticks every record of the entry, each record's messages
    // first.
    virtual void SelectApplication(IDataApplication* pApp, bool check);
    // Every file of every media entry of the kind.
    virtual void SelectMedia(int nMediaType, bool check);
    virtual void UpdateSelectAllState();
    virtual void StartProgress(int nScanTime);

private slots:
    virtual void Slot_MessageCallBack(qulonglong nMessage, qulonglong wParam, qulonglong lParam);

private:
    // The entry a row counts, previews and ticks: the first of its type or
    // kind that has records (for the Viber call table, calls) or files.
    IDataApplication* RowApplication(const ScanCategoryRow& row);
    IDataMedia* RowMedia(const ScanCategoryRow& row);
    static quint64 ViberCallCount(IDataApplication* pApp);
    static QFont SkinFont(int nStyle);
    void InitUi();
    void BuildCategoryTree();
    void BuildCategoryRow(int nCategoryId, const QString& strIconFolder);
    void ShowPreview(int nCategoryId);
    // Places a new viewer in the preview area and gives it the page's handle.
    void PlaceViewer(QWidget* pViewer, VelmoraWindow* pWindow);
    // A category box clicked: its records, its box, then its open window.
    void OnCategoryBoxClicked(int nCategoryId, bool check);
    void SelectCategoryData(const ScanCategoryRow& row, bool check);
    // Tells the category's open window to tick or untick everything.
    void TellViewer(const ScanCategoryRow& row, bool check);
    // Where the page has no attachment row for an application, its
    // attachment files follow the application's box: ticked while the box is
    // not clear. A page with the row leaves the files to the row's box.
    void FollowAttachments(const ScanCategoryRow& app);
    void FollowAllAttachments();
    // Whether any WeChat box (the WeChat row's or an account's) is not clear.
    bool IsWeChatChosen() const;
    // MSG_HIDE_WINDOW to the category's window, when it exists.
    void HideViewer(const ScanCategoryRow& row);
    // The box at a WeChat position; null past the last account box.
    VLStyleCheckBoxJQ* WeChatBoxAt(qint64 nPosition) const;
    void SetWeChatBoxes(bool check, bool bWithWeChatBox);
    // Ticks or unticks the records of WeChat entry j and tells its viewer.
    void SelectWeChatAccount(int nEntry, bool check);
    void SelectEveryWeChatAccount(bool check);
    void UpdateAllRows();
    quint64 MediaFileTotal(int nKind);
    // A row with data: its found icon, its first tick, its box usable once
    // the scan has ended.
    void MarkRowFound(const QString& strName, VLStyleCheckBoxJQ* pBox, QTreeWidgetItem* pRow);
    QTreeWidget* GroupTree(int nGroup) const;
    QLabel* GroupLabel(int nGroup) const;

    // The category table names the window members of each category.
    friend class ScanCategoryTable;

    std::unique_ptr<Ui::ScanResultView> ui;
    // The bar's Restore button, read to spare restyling it unchanged.
    QPushButton* m_pNextButton = nullptr;
    SimulatedProgress m_progress;
    int m_nSourceKind = SOURCE_ITUNES_BACKUP;
    int m_nGroupLines[4] = { 0, 0, 0, 0 };
    qint16 m_nCurrentWeChatAccount = 0;
    bool m_bWeChatAccountRowsBuilt = false;
    // The scan result, and what the boxes tick in it.
    ScanRecordSelection m_selection;
    int m_nScanType = 0;
    bool m_bRestore = true;
    VLScanResultAnalyze* m_pScanAnimation = nullptr;
    SScanRequest m_scanRequest;
    bool m_bScanEnded = false;
    // Set once the end state is shown; the progress does not start again.
    bool m_bProgressEnded = false;
    int m_nEnabledRows = 0;
    QVector<VLStyleCheckBoxJQ*> m_createdBoxes;
    // One box per row kind, indexed by ScanCategoryId.
    VLStyleCheckBoxJQ* m_pCategoryBoxes[SCAN_CATEGORY_LAST + 1] = {};
    QList<VLStyleCheckBoxJQ*> m_accountBoxes;
    QVector<VLStyleCheckBoxJQ*> m_foundBoxes;
    QVector<int> m_checkedAppTypes;
    // One chat viewer per further WeChat account, slot j - 1 for entry j.
    QList<CThirdAppWinFrame*> m_accountViewers;
    QVector<IDataApplication*> m_weChatEntries;

    CThirdAppWinFrame* m_pWeChatWindow = nullptr;
    CThirdAppWinFrame* m_pWhatsAppWindow = nullptr;
    CThirdAppWinFrame* m_pKikWindow = nullptr;
    CThirdAppWinFrame* m_pViberWindow = nullptr;
    CThirdAppWinFrame* m_pLineWindow = nullptr;
    CThirdAppWinFrame* m_pMessageWindow = nullptr;
    CCallHistoryWindow* m_pViberCallWindow = nullptr;
    CContactWindow* m_pContactWindow = nullptr;
    CCallHistoryWindow* m_pCallHistoryWindow = nullptr;
    CCallHistoryWindow* m_pReminderWindow = nullptr;
    CCallHistoryWindow* m_pBookmarkWindow = nullptr;
    CCalendarWindow* m_pCalendarWindow = nullptr;
    CNoteWindow* m_pNoteWindow = nullptr;
    CCallHistoryWindow* m_pSafariHistoryWindow = nullptr;

    IPrismWindow* m_pPhotoWindow = nullptr;
    IPrismWindow* m_pVideoWindow = nullptr;
    IPrismWindow* m_pVoiceMemoWindow = nullptr;

    IMediaFolderWindow* m_pWeChatAttachmentWindow = nullptr;
    IMediaFolderWindow* m_pMessageAttachmentWindow = nullptr;
    IMediaFolderWindow* m_pWhatsAppAttachmentWindow = nullptr;
    IMediaFolderWindow* m_pViberAttachmentWindow = nullptr;
    IMediaFolderWindow* m_pKikAttachmentWindow = nullptr;
    IMediaFolderWindow* m_pSkypeAttachmentWindow = nullptr;
    IMediaFolderWindow* m_pLineAttachmentWindow = nullptr;
    IMediaFolderWindow* m_pNoteAttachmentWindow = nullptr;
    IMediaFolderWindow* m_pAppPhotoWindow = nullptr;
    IMediaFolderWindow* m_pAppVideoWindow = nullptr;
};

#endif // SCANRESULTVIEW_H
