#ifndef CMESSAGELISTITEM_H
#define CMESSAGELISTITEM_H

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui { class CMessageListItem; }

class IDataConversation;
class IDataMessage;
class IDataRecord;

// One row of the chat viewer's conversation list: tick picture, avatar,
// name with the time of the newest message, and a one-line summary of it.
// Texts come from the records and are shown as plain text.
class CMessageListItem : public QWidget
{
    Q_OBJECT
public:
    CMessageListItem(bool bHideCheck, QWidget* parent = nullptr);
    ~CMessageListItem() override;

    virtual void Init();
    virtual void Reset();
    virtual void SetMessage(QString text);
    virtual void SetName(QString name);
    virtual void SetConversation(IDataConversation* pConversation, int nIndex);
    virtual void SetRecord(IDataRecord* pRecord, int nIndex);
    virtual void SetIndex(int nIndex);
    virtual void SetChecked(bool bChecked);
    virtual void SetHighlight(bool bHighlight);
    virtual void MessageSummary(int nTypeCode, QString* pText);

    // The SE_ApplicationType of the conversations, which decides how the
    // summary tells a message's kind.
    void SetApplicationType(int nType);
    void SetCheckEnabled(bool bEnabled);
    void ShowLoadingAvatar();
    // The row asked the download library for its conversation's head
    // image; answers to what it asked for a conversation it showed before
    // are passed over.
    void HeadImageAsked();

    bool IsChecked() const { return m_bChecked; }

signals:
    void Signal_SubSelected(bool bState, int nNumber);

public slots:
    virtual void Slot_LabelClicked();
    void SlotSetWeChatHeadImage(bool isSuccess, void* pTaskIndex);
    void SlotSetHeadImage(bool isSuccess, QPixmap pixmap, void* pTaskIndex);

private:
    void SetTimeText(const QString& time);
    int SummaryCode(IDataMessage* pMessage) const;
    int PreviewRoom();
    static QPixmap AvatarScaled(const QPixmap& pixmap);
    void ShowHeadImage(bool isSuccess, const QPixmap& pixmap);
    void AnswersGoStale();
    // Counts an answer off; false when it is owed for an earlier binding.
    static bool TakeAnswer(int& nDue, int& nStale);

    std::unique_ptr<Ui::CMessageListItem> ui;
    QString m_strImagePath;
    QString m_strDefaultAvatar;
    QString m_strSelectImage;
    QString m_strUnselectImage;
    bool m_bHeadImageLoaded = false;
    IDataConversation* m_pConversation = nullptr;
    bool m_bChecked = false;
    int m_nIndex = -1;
    int m_nAppType = 0;
    bool m_bHighlight = false;
    int m_nPreviewRoom = -1;
    // Answers the library owes this row, for its conversation now and for
    // conversations it showed before (a pooled row is bound again while
    // its old answers are on their way; the library answers in order).
    int m_nDownloadsDue = 0;
    int m_nStaleDownloads = 0;
    int m_nLoadsDue = 0;
    int m_nStaleLoads = 0;
};

#endif // CMESSAGELISTITEM_H
