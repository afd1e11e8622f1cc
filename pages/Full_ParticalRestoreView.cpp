#include "Full_ParticalRestoreView.h"
#include "ui_Full_ParticalRestoreView.h"

#include <QMovie>

#include "BackAndNextWidget.h"
#include "CSettingConfig.h"
#include "CSkin.h"
#include "DeviceConnectionHelp.h"
#include "CDeviceTypeTable.h"
#include "VLElideLabel.h"

namespace {

// Four unchecked pictures in list row order, then the four checked ones in the same order. A
// ticked row takes the entry at row + kCheckedIconOffset: row 2 shows entry 2 when unticked and
// entry 6 when ticked. A new row needs a picture in both halves and both constants below raised.
const char* const kIconFiles[] = {
    "scanresult/ContactUnchecked.png", "scanresult/MessageUnchecked.png",
    "scanresult/WhatsAppUnchecked.png", "scanresult/WeChatUnchecked.png",
    "scanresult/ContactChecked.png", "scanresult/MessageChecked.png",
    "scanresult/WhatsAppChecked.png", "scanresult/WeChatChecked.png"};
constexpr int kCheckedIconOffset = 4;
constexpr int kListRows = 4;

QString ImagePath(const char* name)
{
    return g_skin.GetImagePath() + QLatin1String(name);
}

// Picture URLs are quoted so that a folder with blanks still works.
QString IndicatorRule(const char* selector, const char* file)
{
    // Both values are filled in by one arg call, so a percent sign with a digit in the folder name
    // is not mistaken for a placeholder.
    return QStringLiteral("QListView::indicator:%1 {image: url(\"%2\");}")
        .arg(QLatin1String(selector), ImagePath(file));
}

void FixToSize(QLabel* label, const QSize& size)
{
    // A picture that could not be loaded has an empty size; the label then keeps the size it had
    // instead of shrinking to nothing.
    if (!size.isEmpty())
        label->setFixedSize(size);
}

} // namespace

Full_ParticalRestoreView::Full_ParticalRestoreView(QWidget* parent)
    : Full_ParticalRestoreView(RESTORE_FULL_BACKUP, parent)
{
}

Full_ParticalRestoreView::Full_ParticalRestoreView(RestoreType eType, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Full_ParticalRestoreView)
{
    ui->setupUi(this);

    for (const char* file : kIconFiles)
        m_listItemIcons.append(QIcon(ImagePath(file)));
    m_pConnectMovie = new QMovie(ImagePath("Gif/Connect.gif"), QByteArray(), this);
    m_pLoadingMovie = new QMovie(ImagePath("Gif/loading.gif"), QByteArray(), this);

    connect(ui->widget_bottom, &BackAndNextWidget::signalBack, this, &Full_ParticalRestoreView::slotBack);
    connect(ui->widget_bottom, &BackAndNextWidget::signalPrevAndRestore, this,
            &Full_ParticalRestoreView::slotRestoreNext);
    connect(ui->widget_bottom, &BackAndNextWidget::signalDiretlyRestore, this,
            &Full_ParticalRestoreView::slotRestoreNext);
    connect(ui->btn_connection_help, &QPushButton::clicked, ui->btn_connection_help,
            [] { ShowDeviceConnectionHelp(); }, Qt::DirectConnection);
    // This connection stands before Init runs, so the icons set there already pass through
    // OnItemChanged, which corrects the pictures of ticked rows and fills m_selection.
    connect(ui->listWidget, &QListWidget::itemChanged, ui->listWidget,
            [this](QListWidgetItem* item) { OnItemChanged(item); }, Qt::DirectConnection);

    Init(eType);
}

// Defaulted here and not in the header, because unique_ptr needs the complete Ui class to delete
// it.
Full_ParticalRestoreView::~Full_ParticalRestoreView() = default;

void Full_ParticalRestoreView::Init(RestoreType eType)
{
    m_restoreType = eType;

    ui->widget_bottom->ShowDirectlyRestore();
    ui->widget_bottom->ShowPreviewRestore();
    ui->widget_bottom->HideNext();

    ShowLeftSideByType();

    ui->label_FullRestorePic->setPixmap(QPixmap(ImagePath("Salvo/Restore&Device.png")));
    ui->label_help->setPixmap(QPixmap(ImagePath("Application/help.png")));
    const QPixmap connectPicture(ImagePath("BackupExport/Connect.png"));
    // The still picture gives the label a size to fall back on; ShowMovie below replaces it and
    // refits the label if the movie has a frame.
    ui->label_conn_status->setPixmap(connectPicture);
    FixToSize(ui->label_conn_status, connectPicture.size());

    // The count check matters because item() returns null past the end of a shorter list. Each row
    // first gets its unchecked picture; if the row is ticked, the itemChanged raised by setIcon
    // makes OnItemChanged put the checked one in.
    for (int row = 0; row < kListRows && row < ui->listWidget->count(); ++row) {
        QListWidgetItem* item = ui->listWidget->item(row);
        item->setIcon(m_listItemIcons.at(row));
        item->setSizeHint(QSize(360, 41));
    }

    ShowMovie(m_pConnectMovie);

    const QFont font = g_skin.GetFontStyle(CSkin::Font_Title14);
    for (QWidget* w : {static_cast<QWidget*>(ui->label_title), static_cast<QWidget*>(ui->btn_connection_help),
                       static_cast<QWidget*>(ui->label_remain_space), static_cast<QWidget*>(ui->label_sn),
                       static_cast<QWidget*>(ui->label_conn_status)})
        w->setFont(font);

    setStyleSheet(QStringLiteral("QLabel,QListWidget,QRadioButton,QLineEdit {color:#666666;}")
                  + QStringLiteral("QListView::item { padding-left:12px; height:41px;}"
                                   "QListView::indicator{width: 24px; height:24px;}")
                  + IndicatorRule("unchecked:enabled", "Application/checkbox_Unchecked.png")
                  + IndicatorRule("unchecked:hover:enabled", "Application/checkbox_Unchecked.png")
                  + IndicatorRule("checked:enabled", "Application/checkbox_Checked.png")
                  + IndicatorRule("checked:hover:enabled", "Application/checkbox_Checked.png")
                  + IndicatorRule("unchecked:!enabled", "Application/checkbox_Unchecked_disabled.png")
                  + IndicatorRule("checked:!enabled", "Application/checkbox_Checked_disabled.png"));
}

void Full_ParticalRestoreView::ShowLeftSideByType()
{
    // A type that matches neither branch leaves the left page as it is.
    if (m_restoreType == RESTORE_FULL_BACKUP)
        ui->stackedWidget->setCurrentIndex(0);
    else if (m_restoreType == RESTORE_PARTIAL_BACKUP)
        ui->stackedWidget->setCurrentIndex(1);
}

// Only the animation on show runs.
void Full_ParticalRestoreView::ShowMovie(QMovie* movie)
{
    QMovie* other = movie == m_pConnectMovie ? m_pLoadingMovie : m_pConnectMovie;
    other->stop();
    ui->label_conn_status->setMovie(movie);
    movie->start();
    // start() loads the first frame, so the size can be read only after it.
    FixToSize(ui->label_conn_status, movie->currentPixmap().size());
}

void Full_ParticalRestoreView::ShowNoDevice()
{
    ui->stackedWidget->setCurrentIndex(0);
    ShowLeftSideByType();
    ui->label_title->SetOneLine(tr("Please Connect Your iOS Device."));
    ShowMovie(m_pConnectMovie);
    ui->label_remain_space->clear();
    ui->label_sn->SetOneLine(QString());
    ui->stackedWidget_2->setCurrentWidget(ui->page_3);
    ui->widget_bottom->SetRestoreButtonsEnabled(false);
}

void Full_ParticalRestoreView::ShowDeviceConnecting()
{
    ShowLeftSideByType();
    ui->label_title->SetOneLine(tr("Connecting Your Device."));
    ui->label_conn_status->clear();
    ShowMovie(m_pLoadingMovie);
    ui->stackedWidget_2->setCurrentWidget(ui->page_3);
}

// The device name and storage text come from the device: escaped, since
// both labels are rich text. Only the name gives way to a narrow panel.
void Full_ParticalRestoreView::ShowDeviceConnected(const QString& productType, const QString& name,
                                                   const QString& storage, const QString& serial)
{
    ShowLeftSideByType();
    ui->label_title->SetOneLine(QString(), name, tr(" has been connected."), tr("<font color=red>%1</font>"));
    m_pConnectMovie->stop();
    m_pLoadingMovie->stop();
    ui->label_conn_status->clear();
    ui->label_conn_status->setStyleSheet(
        QStringLiteral("QLabel#label_conn_status{background-image:url(\"%1\");color:#2f78fa;}")
            .arg(ImagePath("BackupExport/iphone.png")));
    ui->label_conn_status->setFixedSize(194, 349);
    ui->label_conn_status->setText(GetDeviceTypeName(productType));
    ui->label_remain_space->setText(tr("Available Storage: ")
                                    + tr("<font color=#4088ff>%1</font>").arg(storage.toHtmlEscaped()));
    ui->label_sn->SetOneLine(tr("Serial Number: "), serial, QString());
    ui->stackedWidget_2->setCurrentWidget(ui->page_4);
    ui->widget_bottom->SetRestoreButtonsEnabled(true);
}

bool Full_ParticalRestoreView::IsOnlyContactsChecked() const
{
    // Row 0 must be ticked and the others must not be. With rows 0 and 2 ticked, row 0 passes, row
    // 1 passes, and row 2 ends the search with false.
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        const bool checked = ui->listWidget->item(row)->checkState() == Qt::Checked;
        if (checked != (row == 0))
            return false;
    }
    // An empty list passes the loop untested, so it is turned down here.
    return ui->listWidget->count() > 0;
}

void Full_ParticalRestoreView::slotBack()
{
    emit signalRestoreModuleBack(m_restoreType);
}

void Full_ParticalRestoreView::slotRestoreNext()
{
    emit signalRestoreNext(m_restoreType);
}

void Full_ParticalRestoreView::OnItemChanged(QListWidgetItem* item)
{
    // row() gives -1 for an item that is not in the list. Rows from kListRows on have no pictures
    // of their own, but their ticks still count in the selection.
    const int row = ui->listWidget->row(item);
    if (row >= 0 && row < kListRows) {
        const int index = item->checkState() == Qt::Checked ? row + kCheckedIconOffset : row;
        const QIcon& icon = m_listItemIcons.at(index);
        // Setting the icon raises itemChanged again; stop once it is right.
        if (item->icon().cacheKey() != icon.cacheKey())
            item->setIcon(icon);
    }
    UpdateSelection();
}

void Full_ParticalRestoreView::UpdateSelection()
{
    BuildSelection();
}

void Full_ParticalRestoreView::BuildSelection()
{
    m_selection.bPartialChecked = ui->checkBox_Partical->isChecked();
    // The rows are collected afresh on each item change; without the clear, earlier ticks would
    // pile up as duplicates.
    m_selection.listCheckedRows.clear();
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        if (ui->listWidget->item(row)->checkState() == Qt::Checked)
            m_selection.listCheckedRows.append(row);
    }
    // The setting holds a list of folders, and the last one is taken. With no folder set, the path
    // stays empty.
    const QStringList paths = CSettingConfig::Instance()->GetValue(QStringLiteral("backup_path")).toStringList();
    m_selection.strBackupPath = paths.isEmpty() ? QString() : paths.last();
}
