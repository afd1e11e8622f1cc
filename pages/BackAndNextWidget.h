#ifndef BACKANDNEXTWIDGET_H
#define BACKANDNEXTWIDGET_H

#include <QWidget>

#include <memory>

class VLStyleButton;

namespace Ui { class BackAndNextWidget; }

// The wizard pages' bottom bar: Back on the left, up to three text buttons
// on the right, an optional line above. Pages drive it through the setters.
class BackAndNextWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BackAndNextWidget(QWidget* parent = nullptr);
    ~BackAndNextWidget() override;

    void SetNextText(const QString& text);
    void ShowBack();
    void ShowNext();
    void ShowBackAndNext();
    void HideBack();
    void HideNext();
    void SetBackDisabled(bool disabled);
    void SetNextDisabled(bool disabled);
    void SetRestoreButtonsEnabled(bool enabled);
    void SetLineVisible(bool visible);
    void ShowPreviewRestore();
    void ShowDirectlyRestore();
    void HideDirectlyRestore();
    void SetBackImages(const QString& normal, const QString& hover, const QString& pressed, QString disabled);
    void SetNextImages(const QString& normal, const QString& hover, const QString& pressed, QString disabled);
    void SetBackSize(int width, int height);
    void SetNextSize(int width, int height);

signals:
    void signalBack();
    void signalNext();
    void signalPrevAndRestore();
    void signalDiretlyRestore();

public slots:
    void slotBack();
    void slotNext();

private:
    void InitUi();
    void StyleTextButton(VLStyleButton* button);

    std::unique_ptr<Ui::BackAndNextWidget> ui;
};

#endif // BACKANDNEXTWIDGET_H
