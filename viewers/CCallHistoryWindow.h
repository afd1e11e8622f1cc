#ifndef CCALLHISTORYWINDOW_H
#define CCALLHISTORYWINDOW_H

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

#include "RecordFilterIndex.h"
#include "RecordListRows.h"
#include "RecordTickTally.h"
#include "contract/ModuleMessage.h"
#include "contract/SE_ApplicationType.h"
#include "contract/VelmoraWindow.h"

namespace Ui { class CCallHistoryWindow; }

class CMessageCallHistoryBox;
class IDataApplication;
class IDataCallRecord;
class QTableWidgetItem;
struct SViberCallRecord;

// The preview of the categories whose records are short lines of text:
// call history (10), Viber calls (7, the Viber entry's call list), bookmarks
// (12), Safari history (13) and reminders (14). A search box above one
// table; the first cell of each row is a CMessageCallHistoryBox with the
// tick, the other cells plain text. No detail: a click only moves the
// highlight. Rows are built lazily, at most 20 per fill.
class CCallHistoryWindow : public QWidget, public VelmoraWindow
{
    Q_OBJECT
public:
    CCallHistoryWindow(SE_ApplicationType eType, IDataApplication* pApp, QWidget* parent);
    ~CCallHistoryWindow() override;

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
    virtual void FillTable(SE_ApplicationType type);
    virtual bool MatchViberCall(SViberCallRecord* call, QString filter);
    virtual bool MatchRecord(IDataCallRecord* record, QString filter);
    virtual bool MatchCallRecord(IDataCallRecord* record, QString filter);
    virtual void FillViberCalls();
    virtual void FillCallHistory();
    virtual void FillReminders();
    virtual void FillBookmarks();
    virtual void FillSafariHistory();

    void keyReleaseEvent(QKeyEvent* event) override;

public slots:
    virtual void Slot_SerachInput(QString strSerach);
    virtual void Slot_ComboBoxClick(int nIndex);
    virtual void Slot_TableWidgetClick(int nRow, int nColumn);
    virtual void Slot_SubSelected(bool bState, int nNumber);
    virtual void Slot_ScrollList(int nRow);
    virtual void Slot_AllSelect(bool bSelect);

private:
    int RowCount() const;
    std::vector<SViberCallRecord>* ViberCalls() const;
    IDataCallRecord* RecordAt(int nRow) const;
    CMessageCallHistoryBox* RowWidget(int nRow) const;
    // The type's columns, titles and widths; set before the rows exist.
    void SetColumns(SE_ApplicationType type);
    QTableWidgetItem* TextCell(const QString& text) const;
    // The lazy walk over the rows in view: builds missing rows and clicks
    // the first match of a new search.
    void WalkRows();
    RecordListRows::Rows ListRows();
    // The core has a record there (every Viber call is one).
    bool IsPlace(int nRecord) const;
    // The texts a search looks in, by the table's type; false for an empty
    // place in the core's list.
    bool SearchTexts(int nRow, const RecordFilterIndex::Add& add) const;
    bool MatchRow(int nRow, const QString& filter);
    bool IsChecked(int nRow) const;
    CMessageCallHistoryBox* NewRow();
    void PlaceRow(int nRow, int nRecord, CMessageCallHistoryBox* box, const QStringList& cells, bool bTipCells);
    // Record nRecord's widget, with its text cells, in table row nRow.
    void BuildRow(int nRecord, int nRow);

    std::unique_ptr<Ui::CCallHistoryWindow> ui;
    SE_ApplicationType m_eType;
    QString m_strImagePath;
    // The record highlighted, by its index.
    int m_nCurrentRow = -1;
    bool m_bClickFirst = true;
    IDataApplication* m_pApp = nullptr;
    void* m_hParent = nullptr;
    qint64 m_nTag = 0;
    qint64 m_nSelectState = MSG_SELECT_ALL;
    // Made once the form is set up.
    std::unique_ptr<RecordListRows> m_pRows;
    RecordTickTally m_ticks;
    // The table gets its rows on the first walk: a kind of record this
    // viewer does not show gets none.
    bool m_bRowsBound = false;
    RecordFilterIndex m_filter;
};

#endif // CCALLHISTORYWINDOW_H
