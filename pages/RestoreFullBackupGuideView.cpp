/*
 * Offers two tiles, full or partial restore, and turns a click on either into a signal carrying
 * the matching RestoreType. The constructor builds the form, fills the tiles in Init and then
 * wires the buttons. Choosing a tile leaves the page visible, while going back hides it.
 */
#include "RestoreFullBackupGuideView.h"
#include "ui_RestoreFullBackupGuideView.h"

#include "CSkin.h"

RestoreFullBackupGuideView::RestoreFullBackupGuideView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::RestoreFullBackupGuideView)
{
    ui->setupUi(this);
    Init();

    connect(ui->widget_bottom, &BackAndNextWidget::signalBack, this, &RestoreFullBackupGuideView::slotBack);
    connect(ui->widget_fullRestore, &QToolButton::clicked, this, &RestoreFullBackupGuideView::slotFullRestore);
    connect(ui->widget_partialRestore, &QToolButton::clicked, this, &RestoreFullBackupGuideView::slotPartialRestore);
}

// Defaulted here, where the ui header is included, because unique_ptr needs the complete form type
// to delete it.
RestoreFullBackupGuideView::~RestoreFullBackupGuideView() = default;

void RestoreFullBackupGuideView::Init()
{
    // A click on a tile already makes the choice, so there is nothing for a Next button to
    // confirm.
    ui->widget_bottom->HideNext();
    const QFont font = g_skin.GetFontStyle(CSkin::Font_Large16);
    const QString images = g_skin.GetImagePath();
    struct Tile {
        MainButton* button;
        const char* normal;
        const char* hover;
        QString title;
        QString description;
    };
    const Tile tiles[] = {
        {ui->widget_fullRestore, "Salvo/Restore_full_backup-df.png", "Salvo/Restore_full_backup-ho.png",
         tr("Restore Full Backup"), tr("Restore all data and settings in backup.")},
        {ui->widget_partialRestore, "Salvo/Restore_partial_backup-df.png", "Salvo/Restore_partial_backup-ho.png",
         tr("Restore Partial Backup"), tr("Selectively restore data you need from the backup.")},
    };
    for (const Tile& tile : tiles) {
        tile.button->setAttribute(Qt::WA_TranslucentBackground);
        tile.button->setFont(font);
        // Folder and file name are joined without a separator, so the image path must bring its
        // own trailing slash.
        tile.button->SetPixmaps(QPixmap(images + QLatin1String(tile.normal)),
                                QPixmap(images + QLatin1String(tile.hover)));
        tile.button->setText(tile.title);
        tile.button->setDescription(tile.description);
        tile.button->SetPixmapTop(88);
    }
}

void RestoreFullBackupGuideView::SetConnectText(const QString&) {}
void RestoreFullBackupGuideView::SetUsedText(const QString&) {}
void RestoreFullBackupGuideView::SetAvailableText(const QString&) {}
void RestoreFullBackupGuideView::SetUsedPercent(int) {}
void RestoreFullBackupGuideView::HideCapacity() {}
void RestoreFullBackupGuideView::ShowCapacity() {}

void RestoreFullBackupGuideView::slotBack()
{
    // Hidden before the signal goes out, so a directly connected receiver already finds this page
    // gone.
    hide();
    emit signalsBack();
}

void RestoreFullBackupGuideView::slotFullRestore()
{
    emit signalFullRestore(RESTORE_FULL_BACKUP);
}

void RestoreFullBackupGuideView::slotPartialRestore()
{
    emit signalPartialRestore(RESTORE_PARTIAL_BACKUP);
}
