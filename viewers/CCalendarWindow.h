#ifndef CCALENDARWINDOW_H
#define CCALENDARWINDOW_H

#include <QBitArray>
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

namespace Ui { class CCalendarWindow; }

class IDataApplication;
class IDataCalendarEvent;

// Preview of the calendar events of a scan: a searchable list of ticked
// events and the clicked event's title, times and note.
class CCalendarWindow : public QWidget, public VelmoraWindow
{
    Q_OBJECT
public:
    CCalendarWindow(IDataApplication* pApp, QWidget* parent = nullptr);
    // Ui::CCalendarWindow is only forward declared here, so the destructor must be defined where
    // that type is complete; the unique_ptr below cannot delete it otherwise.
    ~CCalendarWindow() override;

    virtual QWidget* GetWidget();
    virtual void* GetWindowHandle();
    virtual void SetListFocus();
    virtual void SetSelectState(qint64 nState);
    virtual qint64 GetSelectState();
    virtual void SetTag(qint64 nTag);

    void SetParentHandle(void* hParent) override;
    void MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam) override;

signals:
    void Signal_MessageCallBack(qulonglong nMessage, qulonglong wParam, qulonglong lParam);
    // Never emitted: selections are reported by message. Kept as one of the
    // operations every viewer has.
    void Signal_AllSelect(SE_ApplicationType eType, int nAccountNum, int nSelectStates);

public slots:
    virtual void Slot_MessageCallBack(qulonglong nMessage, qulonglong wParam, qulonglong lParam);

protected:
    virtual void InitStyle();
    virtual bool MatchEvent(IDataCalendarEvent* pEvent, QString strFilter);
    virtual void ShowEventDetail(IDataCalendarEvent* pEvent);
    virtual void SetDetailVisible(bool bVisible);
    // The walk over the rows in view.
    virtual void FillEventList();

public slots:
    virtual void Slot_SerachInput(QString strSerach);
    virtual void Slot_TableWidgetClick(int nRow, int nColumn);
    virtual void Slot_SubSelected(bool bState, int nNumber);
    virtual void Slot_ScrollList(int nRow);
    virtual void Slot_AllSelect(bool bSelect);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    std::function<IDataCalendarEvent*(int)> EventAt() const;
    IDataCalendarEvent* Event(int nRow) const;
    // The texts a search looks in.
    static void SearchTexts(IDataCalendarEvent* pEvent, const RecordFilterIndex::Add& add);

    std::unique_ptr<Ui::CCalendarWindow> ui;
    // Taken from the core once per record, when it is first needed.
    mutable QVector<IDataCalendarEvent*> m_vecEvents;
    mutable QBitArray m_bitsTaken;
    // The record open, highlighted when its row is built.
    int m_nCurrentRow = 0;
    bool m_bClickFirst = true;
    IDataApplication* m_pApp = nullptr;
    void* m_hParent = nullptr;
    qint64 m_nTag = 0;
    qint64 m_nSelectState = MSG_SELECT_ALL;
    // Made once the form is set up.
    std::unique_ptr<RecordListRows> m_pRows;
    RecordTickTally m_ticks;
    RecordFilterIndex m_filter;
};

#endif // CCALENDARWINDOW_H
