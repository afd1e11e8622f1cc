#include "RestoreBackupListView.h"
#include "ui_RestoreBackupListView.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMovie>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QTimer>

#include "AppRestoreTable.h"
#include "ByteSizeText.h"
#include "CDeviceTypeTable.h"
#include "CSkin.h"
#include "contract/ICoreDataEntry.h"
#include "SE_BackupListMode.h"
#include "contract/SE_BackupType.h"
#include "SalvoLogging.h"
#include "VLStyleComboBox.h"
#include "VLStyleSheet.h"
#include "OneLineText.h"

namespace {

const int kRowHeight = 40;
// Both id columns are the last ones of their page: six columns for the local page, five for the
// iCloud page. They must move along with the label lists given to SetUpColumns and the texts in
// FillDetailCells.
const int kLocalIdColumn = 5;
const int kICloudIdColumn = 4;
const QColor kCellTextColor(97, 108, 114);

// The type names are compared by the source filter, so they stay untranslated.
const char* const kITunesName = "iTunes";
const char* const kFullBackupName = "Full Backup";
const char* const kICloudName = "iCloud";

// Source texts of the drop-down; compared by the filter, untranslated.
const char* const kVelmoraSource = "Velmora Backups";
const char* const kICloudSource = "iCloud Backups";
const char* const kITunesSource = "iTunes Backups";

QFont SkinFont(CSkin::FontStyle style)
{
    return g_skin.GetFontStyle(style);
}

QString BackupTypeName(int type)
{
    // The whole value is compared first, and only a value that is none of these types is read as a
    // set of bits.
    switch (static_cast<SE_BackupType>(type)) {
    case SE_BackupType::ITunes: return QString::fromLatin1(kITunesName);
    case SE_BackupType::FullBackup: return QString::fromLatin1(kFullBackupName);
    case SE_BackupType::WeChat: return QStringLiteral("WeChat");
    case SE_BackupType::WhatsApp: return QStringLiteral("WhatsApp");
    case SE_BackupType::Message: return QStringLiteral("Message");
    case SE_BackupType::Contacts: return QStringLiteral("Contacts");
    case SE_BackupType::ICloud: return QString::fromLatin1(kICloudName);
    }
    // The product's own backups of several apps: one bit per app.
    QStringList names;
    for (const AppRestoreRow& app : AppRestoreTable::kRows) {
        if (type & app.nBackupBit)
            names << QString::fromLatin1(app.szBackupName);
    }
    if (type & AppRestoreTable::kContactsBackupBit)
        names << QString::fromLatin1(AppRestoreTable::kContactsBackupName);
    // The names follow the order of the table, with contacts last, joined as "first&second". If no
    // known bit is set the result is an empty string.
    return names.join(QLatin1Char('&'));
}

QString BackupTypeIcon(int type, bool bEncrypted)
{
    switch (static_cast<SE_BackupType>(type)) {
    case SE_BackupType::ITunes:
        return bEncrypted ? QStringLiteral("/Application/iconiTunesBackupEncrypt.png")
                          : QStringLiteral("/Application/iconiTunesBackup.png");
    case SE_BackupType::FullBackup: return QStringLiteral("/Application/iconVelmoraBackup.png");
    case SE_BackupType::WeChat: return QStringLiteral("/Application/iconWeChatBackup.png");
    case SE_BackupType::WhatsApp: return QStringLiteral("/Application/iconWhatsAppBackup.png");
    case SE_BackupType::Message: return QStringLiteral("/Application/iconMessageBackup.png");
    case SE_BackupType::ICloud: return QStringLiteral("/Application/iconiCloudBackupDownload.png");
    // Contacts and the combined types have no picture of their own and share the general one
    // below.
    case SE_BackupType::Contacts: break;
    }
    return QStringLiteral("/Application/iconiTunesBackup.png");
}

QString OrUnknown(const QString& text)
{
    return text.isEmpty() ? RestoreBackupListView::tr("Unknown") : text;
}

// Turns "2020-01-02T03:04:05Z" into "2020-01-02 03:04:05". The time is not converted to the local
// zone, and an empty date becomes the unknown text.
QString DateText(QString date)
{
    date.replace(QLatin1Char('T'), QLatin1Char(' '));
    date.remove(QLatin1Char('Z'));
    return OrUnknown(date);
}

QTableWidgetItem* MakeCell(const QString& text, Qt::Alignment alignment)
{
    // The view cuts a long text to its column; the tip always holds all.
    const QString shown = OneLineText::Safe(text);
    auto* cell = new QTableWidgetItem(shown);
    cell->setToolTip(OneLineText::ToolTip(shown));
    cell->setFont(SkinFont(CSkin::Font_Body12));
    cell->setForeground(kCellTextColor);
    cell->setTextAlignment(alignment);
    return cell;
}

} // namespace

RestoreBackupListView::RestoreBackupListView(int mode, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::RestoreBackupListView)
    , m_nMode(mode)
    , m_deviceTypes(QCoreApplication::applicationDirPath())
{
    ui->setupUi(this);
    // A QWidget subclass paints its style-sheet background only when asked to.
    setAttribute(Qt::WA_StyledBackground);
    InitStyle();

    connect(ui->widget_bottom, &BackAndNextWidget::signalNext, this, &RestoreBackupListView::slotNextButton);
    connect(ui->widget_bottom, &BackAndNextWidget::signalBack, this, &RestoreBackupListView::slotBackButton);
    connect(ui->pushButton_quit, &QPushButton::clicked, this, &RestoreBackupListView::slotQuitLogin);
    connect(ui->tableWidget_BackupList, &QTableWidget::cellDoubleClicked,
            this, &RestoreBackupListView::slotCellDoubleClicked);
    connect(ui->label_link, &QLabel::linkActivated, this, &RestoreBackupListView::slotJumpICloudLogin);

    ui->tableWidget_BackupList->setMouseTracking(true);
    // A cell is one line cut with "…" (its tip holds the whole): a link-like
    // name would otherwise wrap at its slashes into lines the row clips.
    ui->tableWidget_BackupList->setWordWrap(false);
    ui->tableWidget_BackupList->setTextElideMode(Qt::ElideRight);
    SetSlimScrollBarStyle(ui->tableWidget_BackupList->verticalScrollBar());
}

RestoreBackupListView::~RestoreBackupListView() = default;

void RestoreBackupListView::InitStyle()
{
    ui->label_text->setFont(SkinFont(CSkin::Font_Title14));
    ui->label_link->setFont(SkinFont(CSkin::Font_Title14));
    ui->pushButton_quit->setFont(SkinFont(CSkin::Font_Body12));
    ui->label_text->setAttribute(Qt::WA_TranslucentBackground);
    ui->label_link->setAttribute(Qt::WA_TranslucentBackground);
    ui->label_iCloudPic->setAttribute(Qt::WA_TranslucentBackground);
    ui->widget_bottom->HideBack();
    m_strImagePath = g_skin.GetImagePath();
    ui->label_iCloudPic->setPixmap(QPixmap(m_strImagePath + QStringLiteral("/Salvo/iCloudPicTest.png")));
    SetHeaderFont();
}

void RestoreBackupListView::SetHeaderFont()
{
    ui->tableWidget_BackupList->horizontalHeader()->setFont(SkinFont(CSkin::Font_TitleBold14));
}

// QTableWidget::clear drops the cells and the header labels but keeps the rows and columns. The
// backup list is kept too, so slotComboBoxClick can fill the local rows again from it.
void RestoreBackupListView::ClearBackupTable()
{
    ui->tableWidget_BackupList->clear();
}

// Sets up the local page and is to be called once, since it creates a new drop-down and movie each
// time. Later loads start with ResetLocalBackupPage.
void RestoreBackupListView::InitLocalBackupPage()
{
    ui->pushButton_quit->hide();

    // The drop-down sits over the empty header cell of the first column.
    m_pComboBox = new VLStyleComboBox(this);
    m_pComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pComboBox->AddItems(QStringList{tr("Backups")});
    m_pComboBox->show();
    m_pComboBox->move(40, 93);
    m_pComboBox->setFont(SkinFont(CSkin::Font_BodyBold12));
    m_pComboBox->adjustSize();
    // Connected after the first item was added, so that adding it does not start the filter.
    connect(m_pComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged),
            this, &RestoreBackupListView::slotComboBoxClick);

    m_pMovie = new QMovie(m_strImagePath + QStringLiteral("GIF/loadiTunesList.gif"), QByteArray(), ui->label_gif);
    ui->label_gif->setMovie(m_pMovie);

    ui->tableWidget_BackupList->setIconSize(QSize(59, 24));
    SetUpColumns(QStringList{QString(), tr("Name"), tr("Device Details"), tr("Time"), tr("Size"), tr("Source")});
    SetHeaderFont();

    m_iTunesBackupList.clear();
    // Drops the model names taken for the previous list; GetModelName fetches the current ones
    // when the next entry arrives.
    m_modelNames.reset();
    m_nRowCount = 0;
}

void RestoreBackupListView::InitICloudBackupPage()
{
    ui->label_gif->hide();
    ui->pushButton_quit->show();
    ui->pushButton_quit->setStyleSheet(QStringLiteral(
        "QPushButton{text-align:left;border:0px;}QPushButton:hover{text-decoration:underline;}"
        "QPushButton:pressed{border:0px;}background-color:transparent;color: rgb(47, 120, 250);border:0px;"));
    QPalette palette = ui->pushButton_quit->palette();
    palette.setColor(QPalette::All, QPalette::ButtonText, QColor(47, 120, 250));
    ui->pushButton_quit->setPalette(palette);

    ui->label_text->setText(tr("Choose an iCloud backup from the list:"));

    SetUpColumns(QStringList{tr("Name"), tr("Device Details"), tr("Time"), tr("Size"), QStringLiteral("id")});

    m_iCloudBackupList.clear();
    m_nRowCount = 0;
    m_bLoaded = false;
}

void RestoreBackupListView::SetUpColumns(const QStringList& labels)
{
    // Five empty rows until the list arrives; the last column holds the row id.
    QTableWidget* table = ui->tableWidget_BackupList;
    table->setColumnCount(labels.size());
    table->setRowCount(5);
    for (int row = 0; row < table->rowCount(); ++row)
        table->setRowHeight(row, kRowHeight);
    table->setHorizontalHeaderLabels(labels);
    // The id column is hidden from the user but keeps its cells, which ChooseBackup reads.
    table->setColumnHidden(labels.size() - 1, true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setStretchLastSection(true);
}

void RestoreBackupListView::RemoveAllRows()
{
    QTableWidget* table = ui->tableWidget_BackupList;
    // Goes from the bottom up, so that a removal does not shift the rows still to be removed.
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
}

void RestoreBackupListView::ResetLocalBackupPage()
{
    ui->label_text->setText(tr("Loading backup files..."));
    ui->label_gif->show();
    ui->widget_bottom->SetNextDisabled(true);
    if (m_pMovie)
        m_pMovie->start();
    m_bLoaded = false;
    // The list and the rows are emptied before the drop-down is touched. Changing its items can
    // run slotComboBoxClick at once, and that walks the list and expects a table row for each
    // entry.
    m_iTunesBackupList.clear();
    m_modelNames.reset();
    m_nRowCount = 0;
    RemoveAllRows();
    if (m_pComboBox) {
        m_pComboBox->clear();
        m_pComboBox->AddItems(QStringList{tr("Backups")});
    }
    SetHeaderFont();
}

void RestoreBackupListView::ClearICloudBackupRows()
{
    m_nRowCount = 0;
    m_iCloudBackupList.clear();
    RemoveAllRows();
    if (m_pComboBox)
        m_pComboBox->clear();
}

void RestoreBackupListView::SetAccountText(const QString& text)
{
    // The Apple ID comes from the user; never let it be read as markup.
    ui->label_link->setTextFormat(Qt::PlainText);
    ui->label_link->setText(text);
}

SBackupListItem RestoreBackupListView::MakeItem(ICoreDataEntry* pEntry) const
{
    SBackupListItem item;
    // The id is the index the entry gets when the caller appends it, so MakeItem has to run before
    // m_nRowCount goes up. With three backups listed, the next one gets id 3 and goes to row 3.
    item.nId = m_nRowCount;
    item.pEntry = pEntry;
    item.strName = pEntry->GetName();
    item.strVersion = pEntry->GetVersion();
    item.strDate = pEntry->GetDate();
    item.bEncrypted = pEntry->IsEncrypted();
    item.strProductType = pEntry->GetProductType();
    item.strSerialNumber = pEntry->GetSerialNumber();
    item.strSize = SizeText(pEntry->GetSize());
    return item;
}

void RestoreBackupListView::PrepareRow(int nRow)
{
    QTableWidget* table = ui->tableWidget_BackupList;
    // The five empty rows from SetUpColumns are used up first: entries 0 to 4 fill them, and entry
    // 5 inserts a row. After RemoveAllRows each entry inserts its own.
    if (nRow >= table->rowCount())
        table->insertRow(nRow);
    table->setRowHeight(nRow, kRowHeight);
}

void RestoreBackupListView::FillLocalRow(int nRow, const SBackupListItem& item, bool bToolTip)
{
    QTableWidget* table = ui->tableWidget_BackupList;
    QTableWidgetItem* typeCell = MakeCell(item.strBackupTypeName, Qt::AlignLeft | Qt::AlignVCenter);
    typeCell->setIcon(TypeIcon(item.strIconPath));
    if (bToolTip)
        typeCell->setToolTip(item.strBackupTypeName);
    table->setItem(nRow, 0, typeCell);
    FillDetailCells(nRow, 1, item);
}

void RestoreBackupListView::FillDetailCells(int nRow, int nFirstColumn, const SBackupListItem& item)
{
    // Name, version with model, date, size, then the hidden id; a local row
    // has its type in front of them.
    const QStringList texts{OrUnknown(item.strName),
                            OrUnknown(item.strVersion) + QLatin1Char('(') + item.strModelName + QLatin1Char(')'),
                            DateText(item.strDate), item.strSize, QString::number(item.nId)};
    // The id is the fifth text, so it lands at nFirstColumn + 4: column 5 for a local row starting
    // at 1, column 4 for an iCloud row starting at 0. These must equal kLocalIdColumn and
    // kICloudIdColumn.
    for (int i = 0; i < texts.size(); ++i)
        ui->tableWidget_BackupList->setItem(nRow, nFirstColumn + i, MakeCell(texts.at(i), Qt::AlignCenter));
}

void RestoreBackupListView::AddLocalBackupRow(ICoreDataEntry* pEntry)
{
    if (!pEntry)
        return;
    SBackupListItem item = MakeItem(pEntry);
    item.strPath = pEntry->GetPath();
    // Looked up by product type, so it has to come after MakeItem has read that from the entry.
    item.strModelName = GetModelName(item.strProductType);
    const int type = pEntry->GetBackupType();
    item.strBackupTypeName = BackupTypeName(type);
    // The icon depends on the encryption flag as well as the type: an encrypted iTunes backup has
    // its own picture.
    item.strIconPath = m_strImagePath + BackupTypeIcon(type, item.bEncrypted);
    qCDebug(lcSalvoPages) << "local backup listed:" << item.strBackupTypeName;

    HoldUpdatesUntilIdle();
    m_iTunesBackupList.append(item);
    PrepareRow(m_nRowCount);
    FillLocalRow(m_nRowCount, item, false);
    SelectDefaultRow(m_nRowCount);
    // Raised last, because the id, the row and the cells above all use the old value.
    ++m_nRowCount;
}

void RestoreBackupListView::AddICloudBackupRow(ICoreDataEntry* pEntry)
{
    if (!pEntry)
        return;
    SBackupListItem item = MakeItem(pEntry);
    // The iCloud page shows the raw product type and does not look up a model name.
    item.strModelName = item.strProductType;
    HoldUpdatesUntilIdle();
    m_iCloudBackupList.append(item);
    PrepareRow(m_nRowCount);
    FillDetailCells(m_nRowCount, 0, item);
    // Only the first entry is selected, so a choice the user makes while more entries arrive is
    // not taken away.
    if (m_nRowCount == 0)
        ChooseRow(0);
    ++m_nRowCount;
}

void RestoreBackupListView::ShowLocalListLoaded()
{
    ui->widget_bottom->SetNextDisabled(false);
    if (m_pMovie)
        m_pMovie->stop();
    ui->label_gif->hide();
    ui->label_text->setText(tr("Choose a backup to restore:"));

    // The drop-down is filled quietly and the rows then shown for its source
    // once, not once for its clearing and again for its first item.
    const QSignalBlocker quiet(m_pComboBox);
    if (m_pComboBox)
        m_pComboBox->clear();

    QStringList sources;
    if (!m_iTunesBackupList.isEmpty()) {
        // The first source stands for the whole list. It is translated, and the filter recognises
        // it by its matching none of the fixed source names.
        sources << tr("Backups");
        for (const SBackupListItem& item : qAsConst(m_iTunesBackupList)) {
            qCDebug(lcSalvoPages) << "backup type read for the source list:" << item.strBackupTypeName;
            QString source;
            if (item.strBackupTypeName == QLatin1String(kFullBackupName))
                source = QString::fromLatin1(kVelmoraSource);
            else if (item.strBackupTypeName == QLatin1String(kICloudName))
                source = QString::fromLatin1(kICloudSource);
            else if (item.strBackupTypeName == QLatin1String(kITunesName))
                source = QString::fromLatin1(kITunesSource);
            // Each source is offered once, in the order its first backup appears. Three iTunes
            // backups followed by one from iCloud give the full list, iTunes, then iCloud. Types
            // without a source of their own add nothing here.
            if (!source.isEmpty() && !sources.contains(source))
                sources << source;
        }
    }

    // With an empty list there is nothing to go on with, so Next is turned off again.
    ui->widget_bottom->SetNextDisabled(m_iTunesBackupList.isEmpty());
    if (m_pComboBox) {
        m_pComboBox->AddItems(sources);
        // Outside every layout, so it has to take the width of its longest source itself.
        m_pComboBox->adjustSize();
        slotComboBoxClick(m_pComboBox->currentIndex());
    }
    // Until this is set, double clicks and the sign-in link are ignored.
    m_bLoaded = true;
}

void RestoreBackupListView::ShowICloudListLoaded()
{
    ui->widget_bottom->SetNextDisabled(m_iCloudBackupList.isEmpty());
    m_bLoaded = true;
}

// Filters the local rows by the text of the chosen source, not by its index, because the sources
// on offer differ from list to list. An empty text or the general entry hides nothing.
void RestoreBackupListView::slotComboBoxClick(int /*nIndex*/)
{
    SetHeaderFont();
    const QString source = m_pComboBox ? m_pComboBox->currentText() : QString();
    QTableWidget* table = ui->tableWidget_BackupList;
    for (int i = 0; i < m_iTunesBackupList.size(); ++i) {
        const SBackupListItem& item = m_iTunesBackupList.at(i);
        const QString& name = item.strBackupTypeName;
        bool bHide = false;
        // The iCloud and iTunes sources each keep one exact type name, while the product's own
        // source keeps all that is neither, app backups included. For an iTunes, a Message and an
        // iCloud backup, the iTunes source shows row 0 only, and the product's own source row 1
        // only.
        if (source == QLatin1String(kICloudSource))
            bHide = name != QLatin1String(kICloudName);
        else if (source == QLatin1String(kITunesSource))
            bHide = name != QLatin1String(kITunesName);
        else if (source == QLatin1String(kVelmoraSource))
            bHide = name == QLatin1String(kITunesName) || name == QLatin1String(kICloudName);

        if (bHide) {
            table->setRowHidden(i, true);
            continue;
        }
        // A row keeps its cells; one whose cells were cleared gets them again.
        if (QTableWidgetItem* typeCell = table->item(i, 0))
            typeCell->setToolTip(name);
        else
            FillLocalRow(i, item, true);
        table->setRowHidden(i, false);
    }
    // The row selected before may be hidden now, so the selection moves to the first one on show.
    SelectDefaultRow(0);
}

void RestoreBackupListView::ChooseRow(int nRow)
{
    // Sets the current cell, which slotNextButton reads, and not just a highlight.
    ui->tableWidget_BackupList->setCurrentCell(nRow, 0);
}

void RestoreBackupListView::SelectDefaultRow(int /*nRow*/)
{
    QTableWidget* table = ui->tableWidget_BackupList;
    // Takes the first row that is not hidden, whatever number is passed in. If all rows are hidden
    // or there are none, the current cell is left alone.
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->isRowHidden(row)) {
            ChooseRow(row);
            return;
        }
    }
}

int RestoreBackupListView::GetCurrentRow() const
{
    return ui->tableWidget_BackupList->currentRow();
}

bool RestoreBackupListView::IsBackupEncrypted(int nId) const
{
    // Looks in the local list only; an id outside it counts as not encrypted.
    if (nId < 0 || nId >= m_iTunesBackupList.size())
        return false;
    return m_iTunesBackupList.at(nId).bEncrypted;
}

QString RestoreBackupListView::GetModelName(const QString& productType)
{
    // The names are fetched once, on the first entry, and kept until the next reset, so all rows
    // of one load are named from the same table.
    if (!m_modelNames)
        m_modelNames = m_deviceTypes.Current();
    return m_modelNames->Name(productType);
}

QIcon RestoreBackupListView::TypeIcon(const QString& path)
{
    // Thousands of rows share a handful of pictures, so each file is read once. A picture that
    // cannot be loaded is remembered as well, as an empty icon.
    auto known = m_typeIcons.constFind(path);
    if (known != m_typeIcons.constEnd())
        return known.value();
    const QIcon icon{QPixmap(path)};
    m_typeIcons.insert(path, icon);
    return icon;
}

void RestoreBackupListView::HoldUpdatesUntilIdle()
{
    // The core may hand over thousands of entries in one go: the table is
    // laid out and painted once when the burst is over, not once per row.
    QTableWidget* table = ui->tableWidget_BackupList;
    // Updates being off means that a timer is already waiting, so a burst of 3000 entries starts
    // one timer and not 3000.
    if (!table->updatesEnabled())
        return;
    table->setUpdatesEnabled(false);
    // A zero timer fires once control is back in the event loop, after the burst. With the table
    // as its context, the call is dropped if the table is deleted first.
    QTimer::singleShot(0, table, [table] { table->setUpdatesEnabled(true); });
}

QString RestoreBackupListView::SizeText(quint64 nBytes)
{
    return ByteSizeText::Text(nBytes, staticMetaObject.className());
}

void RestoreBackupListView::ChooseBackup(int nRow)
{
    // The id cell decides; an id outside the list (a cell left from an
    // earlier list) must never index it.
    const bool bLocal = m_nMode == int(SE_BackupListMode::Local);
    const QTableWidgetItem* idCell = ui->tableWidget_BackupList->item(nRow, bLocal ? kLocalIdColumn : kICloudIdColumn);
    // The empty rows shown before the list arrives have no id cell, and choosing one does nothing.
    if (!idCell)
        return;
    bool bOk = false;
    const int nId = idCell->text().toInt(&bOk);
    const int nCount = bLocal ? m_iTunesBackupList.size() : m_iCloudBackupList.size();
    // toInt gives 0 for text that is no number, which would be a valid id, so bOk has to be
    // checked as well as the range.
    if (!bOk || nId < 0 || nId >= nCount)
        return;

    // An iCloud backup has to be downloaded first, so the encryption test is made for local ones
    // only. The signal for an encrypted backup carries no id, unlike the other two.
    if (!bLocal)
        emit signalDownloadICloud(nId);
    else if (IsBackupEncrypted(nId))
        emit signalBackkupEncrypted();
    else
        emit signalBackupListNext(nId);
}

void RestoreBackupListView::slotNextButton()
{
    const QTableWidgetItem* current = ui->tableWidget_BackupList->currentItem();
    // The current item is null when the table is empty or the current cell was never filled.
    if (current)
        ChooseBackup(current->row());
}

void RestoreBackupListView::slotCellDoubleClicked(int row, int /*column*/)
{
    // Disabling Next does not stop double clicks on the table, so they are held back here until
    // the list is complete.
    if (m_bLoaded)
        ChooseBackup(row);
}

void RestoreBackupListView::slotJumpICloudLogin(QString /*url*/)
{
    if (!m_bLoaded)
        return;
    hide();
    emit signalJumpICloudLogin();
}

// Sends the same signal as the sign-in link, but works while the list is still loading and leaves
// hiding the page to the receiver.
void RestoreBackupListView::slotQuitLogin()
{
    emit signalJumpICloudLogin();
}

void RestoreBackupListView::slotBackButton()
{
    // On the local page Back has no effect.
    if (m_nMode == int(SE_BackupListMode::ICloud))
        emit signalBack();
}
