/*
 * Turns media entries into a flat list of tickable lines and keeps three things in step: the line,
 * the File record at the same index, and the file object's own flag. Entries are gathered first
 * and laid out by one load. After that, ticks come either from the user, through the list's change
 * signal, or from a select command sent as a window message. Only the user's ticks are reported to
 * the parent handle. m_bFilling separates the two paths by muting the change slot while code edits
 * the lines.
 */
#include "MediaListWindow.h"

#include "contract/IDataMedia.h"
#include "contract/IDataMediaFile.h"
#include "contract/ModuleMessage.h"
#include "IMediaFileTick.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// The number is the line's position in the whole list, not within its kind: an entry of two photos
// followed by one video gives Photo 1, Photo 2, Video 3.
QString FileText(int nKind, int nNumber)
{
    switch (nKind) {
    case 16: return MediaListWindow::tr("Voice memo %1").arg(nNumber);
    case 21: return MediaListWindow::tr("Photo %1").arg(nNumber);
    case 23: return MediaListWindow::tr("Video %1").arg(nNumber);
    case 31: return MediaListWindow::tr("App photo %1").arg(nNumber);
    case 33: return MediaListWindow::tr("App video %1").arg(nNumber);
    default: return MediaListWindow::tr("Attachment %1").arg(nNumber);
    }
}

// The core keeps the file's flag; a file of another core starts ticked, as
// a scan leaves every file.
bool InitialCheck(IDataMediaFile* pFile)
{
    // The cast of a null file is null as well, so such a line also starts ticked.
    if (auto* pTick = dynamic_cast<IMediaFileTick*>(pFile))
        return pTick->IsChecked();
    return true;
}

} // namespace

MediaListWindow::MediaListWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MediaListWindow"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(16, 12, 16, 12);
    pLayout->setSpacing(8);
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("labelMediaTitle"));
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pTitle->setStyleSheet(QStringLiteral("color: rgb(102, 102, 102);"));
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("listMediaFiles"));
    m_pList->setFrameShape(QFrame::NoFrame);
    m_pList->setStyleSheet(QStringLiteral("QListWidget::item{height:28px; color: rgb(102, 102, 102);}"
                                          "QListWidget::item:selected{background-color:#e0ecff;}"));
    pLayout->addWidget(m_pTitle);
    pLayout->addWidget(m_pList);
    UpdateTitle();

    connect(m_pList, &QListWidget::itemChanged, this, &MediaListWindow::Slot_ItemChanged);
    connect(this, &MediaListWindow::Signal_MessageCallBack, this, &MediaListWindow::Slot_MessageCallBack);
}

MediaListWindow::~MediaListWindow()
{
    UnregisterHandle();
}

void MediaListWindow::MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam)
{
    // Passing through a signal lets Qt's automatic connection queue a message that arrives on
    // another thread, so widgets are touched only on their own.
    emit Signal_MessageCallBack(nMessage, wParam, lParam);
}

void MediaListWindow::Slot_MessageCallBack(qulonglong nMessage, qulonglong wParam, qulonglong lParam)
{
    Q_UNUSED(wParam);
    switch (nMessage) {
    case MSG_SHOW_WINDOW:
        show();
        break;
    case MSG_HIDE_WINDOW:
        hide();
        break;
    case MSG_SELECT_ALL:
    case MSG_SELECT_NONE:
        // The same message ids also travel the other way as reports with a tag in lParam; this
        // marker tells a command from a report.
        if (lParam == LPARAM_SELECT_COMMAND)
            SetAllChecked(nMessage == MSG_SELECT_ALL);
        break;
    case MSG_FOLDER_ITEMS_LOADED:
        if (LoadsOnItemsMessage())
            LoadItems();
        break;
    default:
        break;
    }
}

void MediaListWindow::AddEntry(IDataMedia* pMedia)
{
    // Only the pointer is stored, without taking ownership; null and repeated entries are dropped.
    if (pMedia && !m_entries.contains(pMedia))
        m_entries.append(pMedia);
}

void MediaListWindow::LoadItems()
{
    // Lines are laid out once per entry set; a second load keeps the ticks.
    if (m_pList->count() > 0 || m_entries.isEmpty()) {
        UpdateTitle();
        return;
    }
    // Each item joins the list before its index is stored, and its change signals would read the
    // missing index as 0 and could untick the first file.
    m_bFilling = true;
    for (IDataMedia* pMedia : qAsConst(m_entries)) {
        const int nKind = pMedia->GetType();
        for (quint64 i = 0; i < pMedia->GetFileCount(); ++i) {
            IDataMediaFile* pFile = pMedia->GetFile(i);
            const File file { pFile, nKind, InitialCheck(pFile) };
            auto* pItem = new QListWidgetItem(FileText(nKind, m_files.size() + 1), m_pList);
            pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            pItem->setCheckState(file.bChecked ? Qt::Checked : Qt::Unchecked);
            // Taken before the append, so it equals both the row and the index in m_files;
            // SetAllChecked relies on that match.
            pItem->setData(Qt::UserRole, m_files.size());
            m_files.append(file);
        }
    }
    m_bFilling = false;
    UpdateTitle();
}

void MediaListWindow::FocusList()
{
    m_pList->setFocus(Qt::MouseFocusReason);
}

int MediaListWindow::CheckedCount() const
{
    int nChecked = 0;
    for (const File& file : m_files)
        nChecked += file.bChecked ? 1 : 0;
    return nChecked;
}

void MediaListWindow::SetAllChecked(bool bChecked)
{
    // Keeps the change slot quiet, so a command from the parent is not echoed back as one report
    // per line.
    m_bFilling = true;
    for (int i = 0; i < m_files.size(); ++i) {
        m_files[i].bChecked = bChecked;
        if (m_files[i].pFile)
            m_files[i].pFile->SetChecked(bChecked);
        m_pList->item(i)->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    }
    m_bFilling = false;
    UpdateTitle();
}

void MediaListWindow::Slot_ItemChanged(QListWidgetItem* pItem)
{
    if (m_bFilling || !pItem)
        return;
    const int nIndex = pItem->data(Qt::UserRole).toInt();
    if (nIndex < 0 || nIndex >= m_files.size())
        return;
    const bool bChecked = pItem->checkState() == Qt::Checked;
    // The list signals other item changes too; only a real change of the tick goes on.
    if (m_files[nIndex].bChecked == bChecked)
        return;
    m_files[nIndex].bChecked = bChecked;
    if (m_files[nIndex].pFile)
        m_files[nIndex].pFile->SetChecked(bChecked);
    UpdateTitle();

    const int nChecked = CheckedCount();
    // With three files, one tick reports partial, three report all and none reports none. The
    // index check above has already ruled out an empty list.
    quint64 nReport = MSG_SELECT_PARTIAL;
    if (nChecked == m_files.size())
        nReport = MSG_SELECT_ALL;
    else if (nChecked == 0)
        nReport = MSG_SELECT_NONE;
    if (m_hParent)
        KVTSendMessage(m_hParent, nReport, 0, static_cast<quint64>(m_nTag));
}

void MediaListWindow::UpdateTitle()
{
    if (m_files.isEmpty()) {
        m_pTitle->setText(tr("No files"));
        return;
    }
    m_pTitle->setText(tr("%1 of %2 files selected").arg(CheckedCount()).arg(m_files.size()));
}
