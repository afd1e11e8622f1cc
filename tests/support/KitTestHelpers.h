#ifndef KITTESTHELPERS_H
#define KITTESTHELPERS_H

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

// Writes a solid picture so a test can tell by colour which one a widget paints.
inline QString WriteSolidPicture(const QString& folder, const QString& name, const QColor& colour, QSize size = QSize(24, 24))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = QDir(folder).filePath(name);
    image.save(path);
    return path;
}

// What the widget paints, on a transparent ground.
inline QImage Render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

inline QColor CentreColour(QWidget* widget)
{
    const QImage image = Render(widget);
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Saves a grab for a person to look at (build/kit-shots/).
inline void SaveShot(QWidget* widget, const QString& name)
{
    const QString folder = QStringLiteral(SALVO_BIN_DIR) + QStringLiteral("/../kit-shots");
    QDir().mkpath(folder);
    Render(widget).save(folder + QLatin1Char('/') + name);
}

#endif // KITTESTHELPERS_H
