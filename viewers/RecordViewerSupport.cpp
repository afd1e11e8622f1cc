#include "RecordViewerSupport.h"

#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPixmapCache>

#include "OneLineText.h"
#include "RecordPicture.h"
#include "SkinPixmap.h"

#include "contract/ModuleMessage.h"
#include "contract/VelmoraWindow.h"

ViewerCommand DecodeViewerMessage(quint64 nMessage, quint64 lParam, bool bCommandOnly)
{
    if (nMessage > MSG_SELECT_NONE)
        return ViewerCommand::None;
    switch (nMessage) {
    case MSG_SHOW_WINDOW:
        return ViewerCommand::Show;
    case MSG_HIDE_WINDOW:
        return ViewerCommand::Hide;
    case MSG_SELECT_ALL:
    case MSG_SELECT_NONE:
        // Show and hide disregard lParam; the check guards just the two select messages.
        if (bCommandOnly && lParam != LPARAM_SELECT_COMMAND)
            return ViewerCommand::None;
        return nMessage == MSG_SELECT_ALL ? ViewerCommand::SelectAll : ViewerCommand::SelectNone;
    default:
        return ViewerCommand::None;
    }
}

void SendSelectionReport(void* hParent, qint64 nTag, quint64 nMessage)
{
    KVTSendMessage(hParent, nMessage, 0, static_cast<quint64>(nTag));
}

QPixmap RowPicture(const QString& path, const QSize& size, QObject* receiver,
                   const std::function<void(const QPixmap&)>& arrived)
{
    // The latest request of a row is the one it shows.
    const char* const wantedProperty = "salvoRowPicture";
    const QString key = QStringLiteral("salvo-row:%1x%2:").arg(size.width()).arg(size.height()) + path;
    receiver->setProperty(wantedProperty, key);
    if (path.isEmpty())
        return QPixmap();
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const RecordPicture::Soon soon =
        RecordPicture::ReadSoon(path, RecordPicture::Exactly(size), receiver, [receiver, key, wantedProperty, arrived](const QImage& image) {
            if (image.isNull())
                return;
            const QPixmap late = QPixmap::fromImage(image);
            QPixmapCache::insert(key, late);
            if (receiver->property(wantedProperty).toString() == key)
                arrived(late);
        });
    pixmap = QPixmap::fromImage(soon.image);
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap ScaledSkinPicture(const QString& path, const QSize& size)
{
    const QString key = QStringLiteral("salvo-row-scaled:%1x%2:").arg(size.width()).arg(size.height()) + path;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = SkinPixmap(path).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QString ElideDefault(const QString& text, int width)
{
    return QFontMetrics(QFont()).elidedText(text, Qt::ElideRight, width);
}

QString PlainToolTip(const QString& text)
{
    return OneLineText::ToolTip(text);
}

bool IsRowStepKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
}
