#ifndef CCONTACTWINDOW_H
#define CCONTACTWINDOW_H

#include <QBitArray>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <QWidget>

#include "RecordFilterIndex.h"
#include "RecordListRows.h"
#include "RecordTickTally.h"
#include "contract/ModuleMessage.h"
#include "contract/SE_ApplicationType.h"
#include "contract/VelmoraWindow.h"

namespace Ui { class CContactWindow; }

class IDataApplication;
class IDataContact;
class QLabel;
class QScrollArea;

// Preview of the contacts of a scan: a searchable list of contact rows and
// the clicked contact's portrait, name, phone numbers and e-mail addresses.
// Select commands from the scan page act only with LPARAM_SELECT_COMMAND.
class CContactWindow : public QWidget, public VelmoraWindow
{
    Q_OBJECT
public:
    CContactWindow(IDataApplication* pApp, bool bHideCheck, QWidget* parent = nullptr);
    ~CContactWindow() override;

    virtual QWidget* GetWidget();
    virtual void* GetWindowHandle();
    virtual void SetListFocus();
    virtual void SetSelectState(qint64 nState);
    virtual qint64 GetSelectState();
    virtual void SetTag(qint64 nTag);

    void SetParentHandle(void* hParent) override;
    void MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam) override;

    void SetWrapWidth(int nWidth);
    int GetCharWidth(QString strText);
    // The text with line feeds put in front of characters that would pass
    // the wrap width; never in front of a space.
    QString InsertLineBreaks(QString strText);

signals:
    void Signal_MessageCallBack(qulonglong nMessage, qulonglong wParam, qulonglong lParam);
    // Never emitted: selections are reported by message. Kept as one of the
    // operations every viewer has.
    void Signal_AllSelect(SE_ApplicationType eType, int nAccountNum, int nSelectStates);

public slots:
    virtual void Slot_MessageCallBack(qulonglong nMessage, qulonglong wParam, qulonglong lParam);

protected:
    virtual void InitStyle();
    virtual bool MatchContact(IDataContact* pContact, QString strFilter);
    virtual void ShowContactDetail(IDataContact* pContact);
    virtual void SetDetailVisible(bool bVisible);
    // The walk over the rows in view.
    virtual void FillContactList();

public slots:
    virtual void Slot_SerachInput(QString strSerach);
    virtual void Slot_TableWidgetClick(int nRow, int nColumn);
    virtual void Slot_SubSelected(bool bState, int nNumber);
    virtual void Slot_ScrollList(int nRow);
    virtual void Slot_AllSelect(bool bSelect);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void SetAllContactsChecked(bool bChecked);
    static void FitListWidth(QScrollArea* pArea, QLabel* pText);
    std::function<IDataContact*(int)> ContactAt() const;
    IDataContact* Contact(int nRow) const;
    // The texts a search looks in.
    static void SearchTexts(IDataContact* pContact, const RecordFilterIndex::Add& add);

    std::unique_ptr<Ui::CContactWindow> ui;
    // Taken from the core once per record, when it is first needed.
    mutable QVector<IDataContact*> m_vecContacts;
    mutable QBitArray m_bitsTaken;
    IDataApplication* m_pApp = nullptr;
    QString m_strImagePath;
    int m_nCreatedRows = 0;
    // The record open, highlighted when its row is built.
    int m_nCurrentRow = 0;
    bool m_bClickFirst = true;
    QString m_strDefaultAvatar40;
    // Which showing of a contact a portrait decoded later belongs to.
    quint64 m_nPortraitSerial = 0;
    int m_nWrapWidth = 195;
    bool m_bHideCheck = false;
    void* m_hParent = nullptr;
    qint64 m_nTag = 0;
    qint64 m_nSelectState = MSG_SELECT_ALL;
    // Made once the form is set up.
    std::unique_ptr<RecordListRows> m_pRows;
    RecordTickTally m_ticks;
    RecordFilterIndex m_filter;
};

#endif // CCONTACTWINDOW_H
