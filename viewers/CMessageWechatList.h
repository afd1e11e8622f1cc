#ifndef CMESSAGEWECHATLIST_H
#define CMESSAGEWECHATLIST_H

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui { class CMessageWechatList; }

class IDataNote;

// One note in the notes viewer's list: tick picture, title, creation time
// and the first line of the body.
class CMessageWechatList : public QWidget
{
    Q_OBJECT
public:
    explicit CMessageWechatList(QWidget* parent = nullptr);
    ~CMessageWechatList() override;

    virtual void Init();
    virtual void Reset();
    virtual void InitImages();
    virtual void SetMessage(QString strMessage);
    virtual void SetName(QString strName);
    virtual void SetNote(IDataNote* pNote, int nRow);
    virtual void SetIndex(int nIndex);
    virtual void SetChecked(bool bChecked);
    virtual void SetHighlight(bool bHighlight);

    bool IsChecked() const { return m_bChecked; }

signals:
    void Signal_SubSelected(bool bState, int nNumber);

public slots:
    virtual void Slot_LabelClicked();

private:
    std::unique_ptr<Ui::CMessageWechatList> ui;
    QString m_strImagePath;
    QString m_strDefaultAvatar;
    QString m_strSelectImage;
    QString m_strUnselectImage;
    // What the row\'s style shows; a new row shows no highlight.
    bool m_bHighlight = false;
    bool m_bChecked = false;
    int m_nIndex = -1;
};

#endif // CMESSAGEWECHATLIST_H
