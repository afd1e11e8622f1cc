#ifndef CMESSAGELISTWINDOWLEFT_H
#define CMESSAGELISTWINDOWLEFT_H

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui { class CMessageListWindowLeft; }

// One calendar event in the calendar viewer's list: tick picture and the
// centred title.
class CMessageListWindowLeft : public QWidget
{
    Q_OBJECT
public:
    explicit CMessageListWindowLeft(QWidget* parent = nullptr);
    ~CMessageListWindowLeft() override;

    virtual void Init();
    virtual bool GetState();
    virtual void SetText(QString strText);
    virtual void SetTextCenter();
    virtual void SetData(bool bChecked, QString strText, int nIndex);
    virtual void SetIndex(int nIndex);
    virtual void SetElideWidth(int nWidth);
    virtual void SetChecked(bool bChecked);
    virtual void SetHighlight(bool bHighlight);
    virtual void ShowDelete(bool bShow);

    bool IsChecked() const { return m_bChecked; }

signals:
    void Signal_SubSelected(bool bState, int nNumber);

public slots:
    virtual void Slot_LabelClicked();

private:
    std::unique_ptr<Ui::CMessageListWindowLeft> ui;
    QString m_strImagePath;
    QString m_strSelectImage;
    QString m_strUnselectImage;
    int m_nElideWidth = 230;
    // What the row\'s style shows; a new row shows no highlight.
    bool m_bHighlight = false;
    bool m_bChecked = false;
    int m_nIndex = -1;
};

#endif // CMESSAGELISTWINDOWLEFT_H
