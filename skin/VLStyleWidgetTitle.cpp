/*
 * Lays out a title bar as logo, title, stretch and close button, on top of the dragging and
 * background picture inherited from VLStyleWidget. The close button acts on the window given to
 * SetMoveTarget, so until that call a click does nothing.
 */
#include "VLStyleWidgetTitle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>

#include "CSkin.h"
#include "ProductTitle.h"
#include "SkinFolder.h"
#include "VLStyleButton.h"

VLStyleWidgetTitle::VLStyleWidgetTitle(QWidget* parent)
    : VLStyleWidget(parent)
{
    m_titleLabel = new QLabel(this);
    m_closeButton = new VLStyleButton(this);
    // Takes the spare width, which keeps the title at the left and the button at the right.
    m_spacer = new QSpacerItem(217, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_logoLabel = new QLabel(this);

    m_logoLabel->setFixedSize(21, 21);
    m_logoLabel->setScaledContents(true);
    m_closeButton->setFixedSize(28, 28);
    m_closeButton->setFlat(true);

    // Titles may carry names from outside the module: never rich text.
    m_titleLabel->setTextFormat(Qt::PlainText);
    // Stands until SetTitle replaces it.
    m_titleLabel->setText(QLatin1String(PRODUCT_TITLE));
    m_titleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_logoLabel->setAttribute(Qt::WA_TranslucentBackground);

    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(6);
    m_layout->setContentsMargins(15, 0, 15, 0);
    m_layout->addWidget(m_logoLabel);
    m_layout->addWidget(m_titleLabel);
    m_layout->addItem(m_spacer);
    m_layout->addWidget(m_closeButton);

    // File names are appended with no separator, so the folder has to end in one.
    const QString folder = DefaultSkinFolder();
    SetBackgroundImage(folder + QStringLiteral("Application/lumen_tool_bar.png"));
    m_logoLabel->setPixmap(QPixmap(QStringLiteral(":/VLRSC/logo.png")));
    // The first and third pictures are the same file; only the second differs.
    m_closeButton->SetImages(folder + QStringLiteral("Application/PopClose_Normal.png"),
                             folder + QStringLiteral("Application/PopClose_Hover.png"),
                             folder + QStringLiteral("Application/PopClose_Normal.png"));
    m_titleLabel->setFont(g_skin.GetFontStyle(CSkin::Font_Title14));
    m_titleLabel->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255); "));

    connect(m_closeButton, &QPushButton::clicked, this, &VLStyleWidget::slotClosePWidget);
    // A hidden widget takes no room in the layout, so the title starts right at the 15-px margin.
    // Showing the logo moves it along by 21 px plus the spacing of 6.
    m_logoLabel->hide();
}

void VLStyleWidgetTitle::SetTitle(const QString& text)
{
    m_titleLabel->setText(text);
}
