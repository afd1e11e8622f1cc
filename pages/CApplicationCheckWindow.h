#ifndef CAPPLICATIONCHECKWINDOW_H
#define CAPPLICATIONCHECKWINDOW_H

#include "FileTypeItem.h"

#include <QWidget>

#include <memory>

namespace Ui { class CApplicationCheckWindow; }

// One data-type tile: icon, name below it and a picture check box over the
// icon's lower right corner. Only the box reacts to the mouse.
class CApplicationCheckWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CApplicationCheckWindow(QWidget* parent = nullptr);
    ~CApplicationCheckWindow() override;

    void SetText(const QString& text);
    void SetIcon(const QString& path);
    void SetCheckImages(const QString& unchecked, const QString& partial, const QString& checked,
                        const QString& hoverUnchecked, const QString& hoverPartial,
                        const QString& hoverChecked);
    void SetCheckBoxSize(const QSize& size);
    void SetIconSize(const QSize& size);
    void SetTextFont(const QFont& font);
    void SetTextPalette(const QPalette& palette);

    int GetCheckState() const;
    void SetCheckState(int state);
    void SetChecked(const bool& checked);
    void SetId(int id, bool useId);

    // The tile takes ownership of item.
    void SetData(FileTypeItem* item);
    FileTypeItem* GetData() const;

signals:
    void stateChanged(int state);
    void clicked();
    void clicked(bool checked);
    void clickedId(bool checked, int id);

public slots:
    void slotClickedId(bool checked);

private:
    std::unique_ptr<Ui::CApplicationCheckWindow> ui;
    int m_nId = 0;
    bool m_bUseId = false;
    std::unique_ptr<FileTypeItem> m_pData;
};

#endif // CAPPLICATIONCHECKWINDOW_H
