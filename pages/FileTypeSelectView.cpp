/*
 * Fills a page with groups of selectable data types and passes the user's Back and Next on as
 * signals. A restore constructor and an export constructor wire the same buttons to different
 * slots, and that choice holds for the life of the page. Each Set...FileTypes method clears the
 * old panels, builds the groups and hands them to FillGroups, which ticks everything. From then on
 * the select-all box and the panels keep each other in step, and Next is enabled while something
 * is ticked. The signals carry no selection; the receiver fetches it with GetSelected.
 */
#include "FileTypeSelectView.h"
#include "ui_FileTypeSelectView.h"

#include "AppRestoreTable.h"
#include "CSkin.h"
#include "FileTypeId.h"
#include "FileTypeSelectSubWidget.h"

#include <QSpacerItem>
#include <QVBoxLayout>
#include <utility>

namespace {

// Ties an id to its untranslated name and to an icon path relative to the skin's image folder.
// MakeItem turns such a row into a FileTypeItem.
struct FileTypeInfo
{
    int id;
    const char* name;
    const char* icon;
};

// Display names are translated at use, in this class's context.
const FileTypeInfo kFileTypes[] = {
    { FILE_TYPE_MESSAGE, QT_TRANSLATE_NOOP("FileTypeSelectView", "Message"), "/AppIcon/Message.png" },
    { FILE_TYPE_CONTACT, QT_TRANSLATE_NOOP("FileTypeSelectView", "Contact"), "/AppIcon/Contact.png" },
    { FILE_TYPE_CALL_HISTORY, QT_TRANSLATE_NOOP("FileTypeSelectView", "Call History"), "/AppIcon/Call History.png" },
    { FILE_TYPE_NOTE, QT_TRANSLATE_NOOP("FileTypeSelectView", "Note"), "/AppIcon/Note.png" },
    { FILE_TYPE_VIDEO, QT_TRANSLATE_NOOP("FileTypeSelectView", "Video"), "/AppIcon/Video.png" },
    { FILE_TYPE_PHOTO, QT_TRANSLATE_NOOP("FileTypeSelectView", "Photo"), "/AppIcon/Photo.png" },
    { FILE_TYPE_CALENDAR_REMINDER, QT_TRANSLATE_NOOP("FileTypeSelectView", "Calendar & Reminder"), "/AppIcon/Calendar & Reminder.png" },
    { FILE_TYPE_BOOKMARK, QT_TRANSLATE_NOOP("FileTypeSelectView", "Bookmark"), "/AppIcon/Bookmark.png" },
    { FILE_TYPE_WHATSAPP, QT_TRANSLATE_NOOP("FileTypeSelectView", "WhatsApp"), "/AppIcon/WhatsApp.png" },
    { FILE_TYPE_SAFARI_HISTORY, QT_TRANSLATE_NOOP("FileTypeSelectView", "Safari History"), "/AppIcon/Safari History.png" },
    { FILE_TYPE_VOICE_MEMO, QT_TRANSLATE_NOOP("FileTypeSelectView", "Voice Memo"), "/AppIcon/Voice Memo.png" },
    { FILE_TYPE_SKYPE, QT_TRANSLATE_NOOP("FileTypeSelectView", "Skype"), "/AppIcon/Skype.png" },
    { FILE_TYPE_WECHAT, QT_TRANSLATE_NOOP("FileTypeSelectView", "WeChat"), "/AppIcon/WeChat.png" },
    { FILE_TYPE_APP_PHOTO, QT_TRANSLATE_NOOP("FileTypeSelectView", "App Photo"), "/AppIcon/Photo.png" },
    { FILE_TYPE_APP_VIDEO, QT_TRANSLATE_NOOP("FileTypeSelectView", "App Video"), "/AppIcon/Video.png" },
    { FILE_TYPE_KIK, QT_TRANSLATE_NOOP("FileTypeSelectView", "Kik"), "/AppIcon/Kik.png" },
    { FILE_TYPE_VIBER, QT_TRANSLATE_NOOP("FileTypeSelectView", "Viber"), "/AppIcon/Viber.png" },
    { FILE_TYPE_LINE, QT_TRANSLATE_NOOP("FileTypeSelectView", "Line"), "/AppIcon/Line.png" },
};

QFont BodyFont()
{
    return g_skin.GetFontStyle(CSkin::Font_Title14);
}

// Keeps the order of the ids, which becomes the tile order. An empty list is allowed and gives a
// group with just a title, which SetExportFileTypes uses as its starting point.
FileTypeGroup MakeGroup(const QString& title, std::initializer_list<int> ids)
{
    FileTypeGroup group;
    group.m_strTitle = title;
    for (int id : ids)
        group.m_items.append(FileTypeSelectView::MakeItem(id));
    return group;
}

} // namespace

// Wires Back and Next to the restore slots. The iCloudId argument is not kept: the id that Next
// sends is the one given to SetRestoreFileTypes.
FileTypeSelectView::FileTypeSelectView(RestoreType type, int iCloudId, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FileTypeSelectView)
{
    Q_UNUSED(iCloudId)
    ui->setupUi(this);
    InitUi();
    InitConnect();
    m_restoreType = type;
    m_mode = MODE_PLAIN;
    m_iCloudId = 0;
    m_isICloud = false;
    ui->label_Tip->setText(tr("Choose the data type you want to restore:"));
    // Undoes the hide at the end of InitUi, so the note is visible on restore pages and stays
    // hidden on pages built by the export constructor.
    ui->widget_iCloudNote->show();
}

// Resolves to the int constructor, so the page gets the export wiring. With MODE_PLAIN its Back
// button hides the page and emits nothing.
FileTypeSelectView::FileTypeSelectView(QWidget* parent)
    : FileTypeSelectView(MODE_PLAIN, parent)
{
}

// The mode matters only to slot_SendBackHome, where it selects the signals sent on Back.
FileTypeSelectView::FileTypeSelectView(int mode, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FileTypeSelectView)
{
    ui->setupUi(this);
    InitUi();
    InitExportConnect();
    m_mode = mode;
    m_restoreType = RESTORE_FULL_BACKUP;
}

FileTypeSelectView::~FileTypeSelectView() = default;

// An id without a row in kFileTypes still gives an item with that id, but with an empty name and
// icon path; no error is reported.
FileTypeItem FileTypeSelectView::MakeItem(int fileTypeId)
{
    FileTypeItem item;
    item.m_nId = fileTypeId;
    for (const FileTypeInfo& info : kFileTypes) {
        if (info.id == fileTypeId) {
            // The context given to QT_TRANSLATE_NOOP in the table has to be this class's name, or
            // tr would not find the translation. The text is fixed here, so a later language
            // change does not reach items already made.
            item.m_strName = tr(info.name);
            item.m_strIconPath = g_skin.GetImagePath() + QLatin1String(info.icon);
            break;
        }
    }
    return item;
}

void FileTypeSelectView::InitUi()
{
    m_outerLayout = new QVBoxLayout(ui->scrollAreaWidgetContents);
    m_outerLayout->setSpacing(0);
    m_outerLayout->setContentsMargins(0, 0, 0, 0);
    // Panels go into this inner layout, so they can be appended at any time and still stay above
    // the stretching spacer, which is the last entry of the outer layout.
    m_groupLayout = new QVBoxLayout;
    m_groupLayout->setSpacing(19);
    m_outerLayout->addLayout(m_groupLayout);
    m_outerLayout->addItem(new QSpacerItem(5, 5, QSizePolicy::Expanding, QSizePolicy::Expanding));

    const QFont font = BodyFont();
    // The casts give the braced list a single element type; with the labels and the check box
    // mixed, it could not be deduced.
    for (QWidget* w : { static_cast<QWidget*>(ui->label_Tip), static_cast<QWidget*>(ui->label_noteTitle),
                        static_cast<QWidget*>(ui->label_text1), static_cast<QWidget*>(ui->label_text2),
                        static_cast<QWidget*>(ui->label_text3), static_cast<QWidget*>(ui->label_text4),
                        static_cast<QWidget*>(ui->label_text5), static_cast<QWidget*>(ui->widgetCheckAll) })
        w->setFont(font);
    ui->widgetCheckAll->SetTextFont(font);

    QPalette palette = ui->label_Tip->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText,
                     QBrush(g_skin.GetColorStyle(CSkin::Color_SlateGrey)));
    ui->label_Tip->setPalette(palette);
    ui->widgetCheckAll->SetTextPalette(palette);

    const QString folder = g_skin.GetImagePath();
    const QString unchecked = folder + QStringLiteral("/Application/Combox_unselect.png");
    const QString partial = folder + QStringLiteral("/Application/Combox_Partially.png");
    const QString checked = folder + QStringLiteral("/Application/Combox_select.png");
    ui->widgetCheckAll->SetText(tr("Select all"));
    ui->widgetCheckAll->SetPixmaps(unchecked, partial, checked, unchecked, partial, checked, QString());

    ui->widget_iCloudNote->hide();
}

// Call either this or InitExportConnect, once. With both, one click on Back or Next would run the
// restore slot and the export slot.
void FileTypeSelectView::InitConnect()
{
    connect(ui->widgetCheckAll, qOverload<>(&VLStyleCheckBox::clicked),
            this, &FileTypeSelectView::slot_CheckStateChanged);
    connect(ui->BackAndNext, &BackAndNextWidget::signalBack, this, &FileTypeSelectView::slotBackButton);
    connect(ui->BackAndNext, &BackAndNextWidget::signalNext, this, &FileTypeSelectView::slotNextButton);
}

void FileTypeSelectView::InitExportConnect()
{
    connect(ui->widgetCheckAll, qOverload<>(&VLStyleCheckBox::clicked),
            this, &FileTypeSelectView::slot_CheckStateChanged);
    connect(ui->BackAndNext, &BackAndNextWidget::signalBack, this, &FileTypeSelectView::slot_SendBackHome);
    connect(ui->BackAndNext, &BackAndNextWidget::signalNext, this, &FileTypeSelectView::slot_SendScanData);
}

// Has to come before SetRestoreFileTypes when the type differs from the constructor's, because the
// note text is chosen there. Back and Next read the type at the time of the click.
void FileTypeSelectView::SetRestoreType(RestoreType type)
{
    m_restoreType = type;
}

// Also records where the data comes from: slotBackButton and slotNextButton later use the iCloud
// flag and id stored here.
void FileTypeSelectView::SetRestoreFileTypes(bool iCloud, int iCloudId, bool hideMessageGroup)
{
    ClearGroups();
    m_isICloud = iCloud;
    m_iCloudId = iCloudId;

    QVector<FileTypeGroup> groups;
    if (!hideMessageGroup)
        groups.append(MakeGroup(tr("Message"), { FILE_TYPE_MESSAGE }));
    groups.append(MakeGroup(tr("Third-Party IM APP"), { FILE_TYPE_WHATSAPP, FILE_TYPE_WECHAT }));
    FillGroups(groups);

    // For an iCloud download this call leaves the note and its five lines untouched; for the other
    // types one sentence replaces them.
    if (m_restoreType != RESTORE_ICLOUD_DOWNLOAD) {
        ui->label_noteTitle->setText(tr("Note: The program only supports restoring the above data types for now."));
        for (QLabel* line : { ui->label_text1, ui->label_text2, ui->label_text3, ui->label_text4, ui->label_text5 })
            line->hide();
    }
}

// The four groups hold 3 + 6 + 4 + 5 = 18 types, which is every row of kFileTypes. A type added to
// the table does not show up until it is listed here as well.
void FileTypeSelectView::SetExtractFileTypes()
{
    ClearGroups();
    FillGroups({
        MakeGroup(tr("Message & Call Log"), { FILE_TYPE_MESSAGE, FILE_TYPE_CALL_HISTORY, FILE_TYPE_CONTACT }),
        MakeGroup(tr("Third-Party IM APP"), { FILE_TYPE_WHATSAPP, FILE_TYPE_WECHAT, FILE_TYPE_VIBER,
                                             FILE_TYPE_KIK, FILE_TYPE_SKYPE, FILE_TYPE_LINE }),
        MakeGroup(tr("Photo & Video"), { FILE_TYPE_PHOTO, FILE_TYPE_VIDEO, FILE_TYPE_APP_PHOTO, FILE_TYPE_APP_VIDEO }),
        MakeGroup(tr("Memo & Others"), { FILE_TYPE_NOTE, FILE_TYPE_VOICE_MEMO, FILE_TYPE_BOOKMARK,
                                        FILE_TYPE_CALENDAR_REMINDER, FILE_TYPE_SAFARI_HISTORY }),
    });
}

// Each bit in flags offers one data type. With only the WhatsApp bit set, the first group stays
// empty and is dropped, and the page shows the app group with a single tile.
void FileTypeSelectView::SetExportFileTypes(int flags)
{
    ClearGroups();
    // A group only when one of its data types is flagged.
    const auto flagged = [flags](const QString& title, std::initializer_list<std::pair<int, int>> flagIds) {
        FileTypeGroup group = MakeGroup(title, {});
        for (const auto& flagId : flagIds)
            if (flags & flagId.first)
                group.m_items.append(MakeItem(flagId.second));
        return group;
    };
    // An app's flag is its bit in an own backup of several apps.
    const auto app = [](RestoreType eType) {
        // AppRestoreTable has to hold a row for each type passed to this lambda (messages,
        // WhatsApp and WeChat), since the row is read straight away.
        const AppRestoreRow* row = AppRestoreTable::Find(eType);
        return std::make_pair(row->nBackupBit, row->nFileTypeId);
    };
    // Contacts take their bit from a constant of the table class instead of a row. The casts
    // produce the pair of ints that the list of flagged expects.
    const auto contacts = std::make_pair(int(AppRestoreTable::kContactsBackupBit), int(FILE_TYPE_CONTACT));
    QVector<FileTypeGroup> groups;
    for (const FileTypeGroup& group :
         { flagged(tr("Message & Call Log"), { app(RESTORE_MESSAGES), contacts }),
           flagged(tr("Third-Party IM APP"), { app(RESTORE_WHATSAPP), app(RESTORE_WECHAT) }) })
        if (!group.m_items.isEmpty())
            groups.append(group);
    FillGroups(groups);
}

// Appends to the panels already present, so callers run ClearGroups first; otherwise old and new
// groups would stand below each other.
void FileTypeSelectView::FillGroups(const QVector<FileTypeGroup>& groups)
{
    for (const FileTypeGroup& group : groups) {
        auto* panel = new FileTypeSelectSubWidget(ui->scrollAreaWidgetContents);
        panel->SetItems(group.m_strTitle, group.m_items);
        m_groupWidgets.append(panel);
        m_groupLayout->addWidget(panel);
        connect(panel, &FileTypeSelectSubWidget::onSelectChanged, this, &FileTypeSelectView::slot_SelectChanged);
    }
    // A fill starts with everything ticked.
    ui->widgetCheckAll->SetCheckState(Qt::Checked);
    // Called directly because the slot is wired to the box's clicked signal. It passes the tick on
    // to the new panels and enables Next.
    slot_CheckStateChanged();
}

// Joins the panels' selections in display order. panelItems can be reused without clearing, since
// each panel empties it before filling it.
void FileTypeSelectView::GetSelected(QVector<FileTypeItem>& out) const
{
    out.clear();
    QVector<FileTypeItem> panelItems;
    for (FileTypeSelectSubWidget* panel : m_groupWidgets) {
        if (!panel)
            continue;
        panel->GetSelected(panelItems);
        out += panelItems;
    }
}

// Deletes the panels at once, together with their tiles, so it must not run while one of them is
// still emitting onSelectChanged.
void FileTypeSelectView::ClearGroups()
{
    for (FileTypeSelectSubWidget* panel : qAsConst(m_groupWidgets)) {
        if (!panel)
            continue;
        disconnect(panel, &FileTypeSelectSubWidget::onSelectChanged, this, &FileTypeSelectView::slot_SelectChanged);
        m_groupLayout->removeWidget(panel);
        delete panel;
    }
    m_groupWidgets.clear();
}

// Kind 0 is export and 1 is extract; another value leaves the current tip in place, such as the
// restore text set by the constructor.
void FileTypeSelectView::SetTipText(int kind)
{
    if (kind == 0)
        ui->label_Tip->setText(tr("Choose what you need to export:"));
    else if (kind == 1)
        ui->label_Tip->setText(tr("Choose what you need to extract:"));
}

void FileTypeSelectView::SetNextEnabled(bool enabled)
{
    ui->BackAndNext->SetNextDisabled(!enabled);
}

void FileTypeSelectView::slot_CheckStateChanged()
{
    // The box has already toggled itself; follow its new state.
    const bool all = ui->widgetCheckAll->GetCheckState() == Qt::Checked;
    for (FileTypeSelectSubWidget* panel : qAsConst(m_groupWidgets)) {
        if (!panel)
            continue;
        // Anything but a full tick, a partial state included, clears all panels. Afterwards either
        // everything or nothing is ticked, which is why the same flag can decide about Next.
        if (all)
            panel->SelectAll();
        else
            panel->UnselectAll();
    }
    SetNextEnabled(all);
}

// Takes the panel test as a member pointer, so the all and none checks share one loop. An empty
// panel passes both tests and so does not sway the result. With one panel fully ticked and another
// fully clear, both checks fail, which slot_SelectChanged shows as partial.
bool FileTypeSelectView::EveryPanel(bool (FileTypeSelectSubWidget::*test)() const) const
{
    for (FileTypeSelectSubWidget* panel : m_groupWidgets)
        if (panel && !(panel->*test)())
            return false;
    return true;
}

bool FileTypeSelectView::slot_CheckSelectAllItem()
{
    return EveryPanel(&FileTypeSelectSubWidget::IsAllSelected);
}

bool FileTypeSelectView::slot_CheckUnSelectAllItem()
{
    return EveryPanel(&FileTypeSelectSubWidget::IsNoneSelected);
}

// Only takes a full tick off the box. A partial or clear box stays as it is, and the panels and
// Next are not touched.
void FileTypeSelectView::slot_SetSelectAllItem()
{
    if (ui->widgetCheckAll->GetCheckState() == Qt::Checked)
        ui->widgetCheckAll->SetCheckState(Qt::Unchecked);
}

void FileTypeSelectView::slot_SetUnSelectAllItem()
{
    slot_SetSelectAllItem();
}

// Derives the box from the panels, the reverse of slot_CheckStateChanged. With Message, WhatsApp
// and WeChat offered, unticking WeChat gives a partial box with Next enabled; unticking the other
// two as well clears the box and disables Next. The all test comes first, so it wins when there
// are no tiles and both tests hold.
void FileTypeSelectView::slot_SelectChanged(int id)
{
    Q_UNUSED(id)
    if (slot_CheckSelectAllItem()) {
        ui->widgetCheckAll->SetCheckState(Qt::Checked);
        SetNextEnabled(true);
    } else if (slot_CheckUnSelectAllItem()) {
        ui->widgetCheckAll->SetCheckState(Qt::Unchecked);
        SetNextEnabled(false);
    } else {
        ui->widgetCheckAll->SetCheckState(Qt::PartiallyChecked);
        SetNextEnabled(true);
    }
}

void FileTypeSelectView::slot_SendBackHome()
{
    hide();
    switch (m_mode) {
    case MODE_EXPORT_HOME:
        emit signal_ToBackUpExportHome();
        break;
    // Sends two signals, home first and then the iCloud list; with direct connections the list's
    // receivers run last.
    case MODE_EXPORT_HOME_ICLOUD_LIST:
        emit signal_ToExportBackUpHome();
        emit signal_ToiCouldBackUplist();
        break;
    case MODE_ICLOUD_LIST:
        emit signal_ToiCouldBackUplist();
        break;
    default:
        break;
    }
}

// Leaves the page visible, unlike slotNextButton, so hiding it is up to the receiver.
void FileTypeSelectView::slot_SendScanData()
{
    emit signal_ScanData();
}

// Hides the page before emitting, so a receiver that shows the next page does so with this one
// already out of the way. The iCloud flag takes precedence over the restore type; with the flag
// off and a type of 0 or below, the page hides without a signal.
void FileTypeSelectView::slotBackButton()
{
    hide();
    if (m_isICloud)
        emit signalBackICloudList(true);
    else if (m_restoreType > 0)
        emit signalBackGuideView(m_restoreType);
}

// Sends only the source to scan, either the iCloud id or the restore type. The panels outlive the
// hide, so GetSelected still returns the ticked types while the signal is handled.
void FileTypeSelectView::slotNextButton()
{
    hide();
    if (m_isICloud)
        emit signalScanICloudData(m_iCloudId);
    else if (m_restoreType > 0)
        emit signalScanBackupData(m_restoreType);
}
