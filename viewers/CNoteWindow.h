#ifndef CNOTEWINDOW_H
#define CNOTEWINDOW_H

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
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

namespace Ui { class CNoteWindow; }

class IDataApplication;
class IDataNote;

// Preview of the notes of a scan: a searchable list of ticked notes and the
// clicked note's title, creation time and body, text and pictures in the
// order the body places them.
class CNoteWindow : public QWidget, public VelmoraWindow
{
    Q_OBJECT
public:
    CNoteWindow(IDataApplication* pApp, QWidget* parent = nullptr);
    ~CNoteWindow() override;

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
    virtual void ClearDetail();
    virtual bool MatchNote(IDataNote* pNote, QString strFilter);
    virtual void ShowNoteDetail(IDataNote* pNote);
    // Text pieces of the body; m_listKinds gets 1 per text piece and 2 per
    // picture mark, in body order.
    virtual void SplitContent(QString strText, QStringList& listPieces);
    // The walk over the rows in view.
    virtual void FillNoteList();

public slots:
    virtual void Slot_SerachInput(QString strSerach);
    virtual void Slot_TableWidgetClick(int nCheckRow, int nCheckColumn);
    virtual void Slot_SubSelected(bool bState, int nNumber);
    virtual void Slot_AllSelect(bool bSelect);
    virtual void Slot_SliderList(int nRow);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    std::function<IDataNote*(int)> NoteAt() const;
    int NoteCount() const;
    void AddBlock(QWidget* pBlock);
    // The texts a search looks in: the title and the body as it is shown.
    static void SearchTexts(IDataNote* pNote, const RecordFilterIndex::Add& add);

    std::unique_ptr<Ui::CNoteWindow> ui;
    // The record open, highlighted when its row is built.
    int m_nCurrentRow = 0;
    QVector<QWidget*> m_vecBlocks;
    QString m_strPictureMark;
    QList<int> m_listKinds;
    IDataApplication* m_pApp = nullptr;
    void* m_hParent = nullptr;
    qint64 m_nTag = 0;
    qint64 m_nSelectState = MSG_SELECT_ALL;
    bool m_bClickFirst = true;
    // Made once the form is set up.
    std::unique_ptr<RecordListRows> m_pRows;
    RecordTickTally m_ticks;
    // Bodies stored as markup are converted once for it, not per keystroke.
    RecordFilterIndex m_filter;
};

#endif // CNOTEWINDOW_H
