/*
 * Declares a composite check box whose parts come from a form and whose state sits in a child
 * widget, so owners work through these setters and signals.
 */
#ifndef VLSTYLECHECKBOX_H
#define VLSTYLECHECKBOX_H

#include <QWidget>

#include <memory>

namespace Ui { class VLStyleCheckBox; }

// Picture box, optional icon and optional word-wrapped text in one row.
class VLStyleCheckBox : public QWidget
{
    Q_OBJECT
public:
    explicit VLStyleCheckBox(QWidget* parent = nullptr);
    // Needs its definition in the .cpp, where Ui::VLStyleCheckBox is complete; here it is only
    // declared.
    ~VLStyleCheckBox() override;

    void SetText(const QString& text);
    void SetIcon(const QString& path);
    void SetPixmaps(const QString& normalUnchecked, const QString& normalPartial, const QString& normalChecked,
                    const QString& hoverUnchecked, const QString& hoverPartial, const QString& hoverChecked,
                    const QString& disabled);
    void SetCheckBoxSize(const QSize& size);
    void SetIconSize(const QSize& size);
    void SetTextFont(const QFont& font);
    void SetTextPalette(const QPalette& palette);
    int GetCheckState();
    // Expects a Qt::CheckState value (0, 1 or 2) and leads to stateChanged, but to none of the
    // clicked signals.
    void SetCheckState(int state);
    void SetChecked(const bool& checked);
    void SetId(int id, bool useId);

signals:
    void stateChanged(int state);
    void clicked();
    void clicked(bool checked);
    void clickedId(bool checked, int id);

public slots:
    void slotClickedId(bool checked);

private:
    std::unique_ptr<Ui::VLStyleCheckBox> ui;
    int m_id = 0;
    // Chooses clickedId over clicked(bool); m_id is ignored while this is false.
    bool m_useId = false;
};

#endif // VLSTYLECHECKBOX_H
