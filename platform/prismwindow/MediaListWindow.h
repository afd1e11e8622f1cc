#ifndef MEDIALISTWINDOW_H
#define MEDIALISTWINDOW_H

#include <QVector>
#include <QWidget>

#include "contract/VelmoraWindow.h"

class IDataMedia;
class IDataMediaFile;
class QLabel;
class QListWidget;
class QListWidgetItem;

// The list both media windows show: one tickable line per file of their
// media entries. Ticks go to the files and are reported to the parent
// handle; the select commands tick or untick every file.
class MediaListWindow : public QWidget, public VelmoraWindow
{
    Q_OBJECT

public:
    explicit MediaListWindow(QWidget* parent);
    ~MediaListWindow() override;

    void MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam) override;
    void SetParentHandle(void* hParent) override { m_hParent = hParent; }
    void* GetParentHandle() override { return m_hParent; }

    void SetTagValue(qint64 nTag) { m_nTag = nTag; }
    void AddEntry(IDataMedia* pMedia);
    // Lays the files of every added entry out as lines.
    void LoadItems();
    void FocusList();

    int CheckedCount() const;

signals:
    void Signal_MessageCallBack(qulonglong nMessage, qulonglong wParam, qulonglong lParam);

protected:
    // Folder windows lay their lines out when told the items are loaded.
    virtual bool LoadsOnItemsMessage() const { return false; }

private slots:
    void Slot_MessageCallBack(qulonglong nMessage, qulonglong wParam, qulonglong lParam);
    void Slot_ItemChanged(QListWidgetItem* pItem);

private:
    struct File
    {
        IDataMediaFile* pFile;
        int nKind;
        bool bChecked;
    };

    void SetAllChecked(bool bChecked);
    void UpdateTitle();

    QLabel* m_pTitle = nullptr;
    QListWidget* m_pList = nullptr;
    QVector<IDataMedia*> m_entries;
    QVector<File> m_files;
    void* m_hParent = nullptr;
    qint64 m_nTag = 0;
    bool m_bFilling = false;
};

#endif // MEDIALISTWINDOW_H
