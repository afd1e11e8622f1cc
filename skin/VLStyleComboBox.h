#ifndef VLSTYLECOMBOBOX_H
#define VLSTYLECOMBOBOX_H

#include <QComboBox>

class QAbstractItemView;

// Flat combo box whose popup list is styled on the first items added.
class VLStyleComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit VLStyleComboBox(QWidget* parent = nullptr);

    void AddItems(const QStringList& items);
    void AddListViewItems(const QStringList& items);

private:
    void SetUpPopup(QAbstractItemView* view, const QString& comboSheet, const QString& listSheet,
                    const QFont& font, const QColor& textColour);

    QAbstractItemView* m_popupView = nullptr;
};

#endif // VLSTYLECOMBOBOX_H
