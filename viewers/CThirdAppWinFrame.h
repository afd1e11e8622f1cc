#ifndef CTHIRDAPPWINFRAME_H
#define CTHIRDAPPWINFRAME_H

#include <QList>
#include <QVector>
#include <QWidget>

#include <memory>

#include "CApplicationSearchThread.h"
#include "RecordListRows.h"
#include "RecordTickTally.h"
#include "contract/ModuleMessage.h"
#include "contract/SE_ApplicationType.h"
#include "contract/VelmoraWindow.h"

namespace Ui { class CThirdAppWinFrame; }

class CMessageColumn;
class CMessageListItem;
class IDataApplication;
class IDataConversation;
class IDataMessage;
class VLMessageControl;
class VLRedPacket;

// Preview window of one chat application (or one WeChat account): a
// searchable list of conversations on the left, the chosen conversation's
// messages as bubbles on the right. Rows get widgets as they come into view
// (RecordListRows) and bubbles are built for the messages near the view
// (CMessageColumn), both on demand, at any length. Ticking a row selects the
// conversation and its messages for the restore and reports the selection
// state to the parent handle.
class CThirdAppWinFrame : public QWidget, public VelmoraWindow
{
    Q_OBJECT
public:
    // parent is not used: the scan page puts the window into its layout.
    // bHideCheck hides every row's tick picture (ticks then come only from
    // the scan page).
    CThirdAppWinFrame(IDataApplication* pApplication, int nAccountNum, bool bHideCheck, QWidget* parent = nullptr);
    ~CThirdAppWinFrame() override;

    virtual void InitStyle();
    virtual void InitConnect();
    virtual void ResetState();
    virtual void ClearMessageDetail();
    virtual void ShowConversation(IDataConversation* pConversation);
    virtual bool MatchConversation(IDataConversation* pConversation, QString strSearch);

    virtual QWidget* GetWidget();
    virtual void* GetWindowHandle();
    virtual void SetListFocus();
    virtual void SetSelectState(qint64 nState);
    virtual qint64 GetSelectState();
    virtual void SetTag(qint64 nTag);

    void SetParentHandle(void* hParent) override;
    void MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam) override;

public slots:
    virtual void Slot_MessageCallBack(qulonglong nMessage, qulonglong wParam, qulonglong lParam);

public:
    virtual void LoadConversationPage();
    virtual void SetAllChecked(bool bChecked);
    virtual void OnSearchDone(qint64 nSearchNumber);
    virtual void SetItemsEnabled(bool bEnabled);

public slots:
    virtual void Slot_SerachInput(QString strSerach);
    virtual void Slot_TableWidgetClick(int nCheckRow, int nCheckColumn);
    virtual void Slot_SubSelected(bool bState, int nNumber);
    virtual void Slot_SliderChanged(int nRow, int nColumn);
    virtual void Slot_SliderList(int nRow);

public:
    virtual void BuildWeChatMessages(qint64 nStart, qint64 nEnd, IDataConversation* pConversation);
    virtual void BuildWhatsAppMessages(qint64 nStart, qint64 nEnd, IDataConversation* pConversation);
    virtual void BuildKikMessages(qint64 nStart, qint64 nEnd, IDataConversation* pConversation);
    virtual void BuildViberMessages(qint64 nStart, qint64 nEnd, IDataConversation* pConversation);
    virtual void BuildLineMessages(qint64 nStart, qint64 nEnd, IDataConversation* pConversation);
    virtual void BuildMessageMessages(qint64 nStart, qint64 nEnd, IDataConversation* pConversation);

signals:
    void Signal_MessageCallBack(qulonglong nMessage, qulonglong wParam, qulonglong lParam);
    // Never emitted: selections are reported by message. Kept as one of the
    // operations every viewer has.
    void Signal_AllSelect(SE_ApplicationType eType, int nAccountNum, int nSelectStates);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    IDataConversation* ConversationAt(qint64 nIndex);
    CMessageListItem* RowOf(IDataConversation* pConversation);
    void BuildRow(int nRecord, int nRow);
    // After a search report: the conversation to show, in view.
    void FollowSearch();
    bool IsOpenRowShown() const;
    // The list's rows bound to the search's matches; false for none.
    bool BindMatches();
    void ShowRow(int nRow);
    void ReleaseRow(int nRecord);
    void StopSearches();
    VLMessageControl* AddBubble(SE_ApplicationType eType, IDataMessage* pMessage);
    VLRedPacket* AddRedPacket(IDataMessage* pMessage);
    void InitMessageColumn();
    void BuildMessages(qint64 nStart, qint64 nEnd, IDataConversation* pConversation);

    std::unique_ptr<Ui::CThirdAppWinFrame> ui;
    int m_nAccountNum = 0;
    QVector<VLRedPacket*> m_vecRedPackets;
    QVector<VLMessageControl*> m_vecMessageItems;
    // Holds the bubbles near the view; the two vectors hold the bubbles it
    // has now.
    CMessageColumn* m_pMessageColumn = nullptr;
    bool m_bBubblesEnabled = true;
    // The conversation open, by its index in the core's list.
    int m_nCurrentRow = 0;
    IDataConversation* m_pCurrentConversation = nullptr;
    int m_nCreatedRows = 0;
    IDataApplication* m_pApp = nullptr;
    bool m_bClickFirst = true;
    bool m_bHideCheck = false;
    qint64 m_nLoadedMessages = 0;
    void* m_hParent = nullptr;
    qint64 m_nTag = 0;
    qint64 m_nSelectState = MSG_SELECT_ALL;
    std::unique_ptr<SearchMatchFlag[]> m_pMatchFlags;
    quint64 m_nRecordCount = 0;
    QList<CApplicationSearchThread*> m_listSearchThreads;
    qint64 m_nSearchNumber = 0;
    QVector<CMessageListItem*> m_vecListItems;
    // Made once the form is set up.
    std::unique_ptr<RecordListRows> m_pRows;
    RecordTickTally m_ticks;
    // A search started and its report has not come yet: its flags are
    // half written, so walks click nothing and clear nothing.
    bool m_bSearchPending = false;
    // The newest search reported: the next walk applies every flag first.
    bool m_bFlagsChanged = false;
    // Some conversation matched when the flags were last applied.
    bool m_bAnyMatch = true;
    bool m_bItemsEnabled = true;
};

#endif // CTHIRDAPPWINFRAME_H
