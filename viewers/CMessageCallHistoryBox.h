#ifndef CMESSAGECALLHISTORYBOX_H
#define CMESSAGECALLHISTORYBOX_H

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui { class CMessageCallHistoryBox; }

class IDataCallRecord;
struct SViberCallRecord;

// The first cell of a row of the table viewer: the tick picture and the
// text that names the record (a call's partner, a page or reminder title),
// elided to a width the viewer sets. A click on the tick emits
// Signal_SubSelected with the new state and the row's index.
class CMessageCallHistoryBox : public QWidget
{
    Q_OBJECT
public:
    explicit CMessageCallHistoryBox(QWidget* parent);
    ~CMessageCallHistoryBox() override;

    // Connects the tick again; the constructor already did (so a second
    // call would tick twice per click).
    virtual void Init();
    virtual void SetText(QString text);
    virtual void SetTextWidth(qint64 nWidth);
    // Fills the row from a Viber call; a nameless call is named "Unknown",
    // in the call record too.
    virtual void SetViberCall(SViberCallRecord* pCall, int nIndex);
    // Fills the row from a call (10), bookmark (12), Safari-history entry
    // (13) or reminder (14).
    virtual void SetRecord(int eType, IDataCallRecord* pRecord, int nIndex);
    virtual void SetIndex(int nIndex);
    virtual void SetElideWidth(int nWidth);
    virtual void SetChecked(bool bChecked);
    virtual void SetHighlight(bool bHighlight);

signals:
    void Signal_SubSelected(bool bState, int nNumber);

public slots:
    virtual void Slot_LabelClicked();

private:
    void ShowName(QString text);
    int ElideWidth() const;

    std::unique_ptr<Ui::CMessageCallHistoryBox> ui;
    QString m_strImagePath;
    QString m_strSelectImage;
    QString m_strUnselectImage;
    qint64 m_nElideWidth = 200;
    // What the row\'s style shows; a new row shows no highlight.
    bool m_bHighlight = false;
    bool m_bChecked = false;
    int m_nIndex = -1;
};

#endif // CMESSAGECALLHISTORYBOX_H
