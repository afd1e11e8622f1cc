#ifndef CMESSAGECONTACTBOX_H
#define CMESSAGECONTACTBOX_H

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui { class CMessageContactBox; }

class IDataContact;

// One contact in the contacts viewer's list: tick box picture, round
// avatar and name. In restore mode the tick is hidden.
class CMessageContactBox : public QWidget
{
    Q_OBJECT
public:
    explicit CMessageContactBox(bool bHideCheck, QWidget* parent = nullptr);
    ~CMessageContactBox() override;

    virtual void Init();
    virtual void SetText(QString strText);
    virtual void SetContact(IDataContact* pContact, int nIndex);
    virtual void SetIndex(int nIndex);
    virtual void SetChecked(bool bChecked);
    virtual void SetHighlight(bool bHighlight);

    bool IsChecked() const { return m_bChecked; }

signals:
    void Signal_SubSelected(bool bState, int nNumber);

public slots:
    virtual void Slot_LabelClicked();

private:
    std::unique_ptr<Ui::CMessageContactBox> ui;
    QString m_strImagePath;
    QString m_strDefaultAvatar;
    QString m_strSelectImage;
    QString m_strUnselectImage;
    // What the row\'s style shows; a new row shows no highlight.
    bool m_bHighlight = false;
    bool m_bChecked = false;
    int m_nIndex = -1;
};

#endif // CMESSAGECONTACTBOX_H
