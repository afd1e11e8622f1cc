#ifndef VLSTYLEWIDGETTITLE_H
#define VLSTYLEWIDGETTITLE_H

#include "VLStyleWidget.h"

class QHBoxLayout;
class QLabel;
class QSpacerItem;
class VLStyleButton;

// The blue title bar of the module's pop-ups: title text and a close button.
class VLStyleWidgetTitle : public VLStyleWidget
{
    Q_OBJECT
public:
    explicit VLStyleWidgetTitle(QWidget* parent = nullptr);

    void SetTitle(const QString& text);

private:
    QLabel* m_logoLabel = nullptr;
    QSpacerItem* m_spacer = nullptr;
    QLabel* m_titleLabel = nullptr;
    VLStyleButton* m_closeButton = nullptr;
    QHBoxLayout* m_layout = nullptr;
};

#endif // VLSTYLEWIDGETTITLE_H
