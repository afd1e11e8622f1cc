#ifndef BUBBLEFIXTURE_H
#define BUBBLEFIXTURE_H

// Messages and picture files for the bubble tests.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <vector>

#include "CSkin.h"
#include "SimulatedMessage.h"

class BubbleFixture
{
public:
    SimulatedMessage* Message(const SimulatedMessage::Fields& fields,
                              const std::vector<SimulatedAttachment::Fields>& attachments = {})
    {
        m_messages.push_back(std::make_unique<SimulatedMessage>(fields));
        for (const auto& attachment : attachments)
            m_messages.back()->AddAttachment(attachment);
        return m_messages.back().get();
    }

    // A picture file of the given size.
    QString Picture(int width, int height)
    {
        const QString path = m_dir.filePath(QStringLiteral("p%1x%2.png").arg(width).arg(height));
        if (!QFile::exists(path)) {
            QImage image(width, height, QImage::Format_RGB32);
            image.fill(QColor(40, 120, 200));
            image.save(path);
        }
        return path;
    }

    QString Missing() const { return m_dir.filePath(QStringLiteral("missing.png")); }

private:
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<SimulatedMessage>> m_messages;
};

inline QString SkinPicture(const QString& name)
{
    return g_skin.GetImagePath() + name;
}

// The picture a label shows, as an image (null when it shows none).
inline QImage ShownImage(const QLabel* label)
{
    return label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A skin picture fitted the way the bubbles fit pictures.
inline QImage Fitted(const QString& name, QSize box)
{
    QImage image(SkinPicture(name));
    if (image.width() > box.width() || image.height() > box.height())
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The widget's own painting, without its children.
inline QImage OwnPainting(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// A picture stretched over size, as a background widget paints it.
inline QImage Stretched(const QString& path, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawPixmap(QRect(QPoint(), size), QPixmap(path));
    painter.end();
    return image;
}

// Saves a picture of the widget when SALVO_GRAB_DIR names a folder, for a
// person to look at.
inline void SaveGrab(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("SALVO_GRAB_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

#endif // BUBBLEFIXTURE_H
