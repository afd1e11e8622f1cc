#ifndef VLSTYLECHECKBOXJQ_H
#define VLSTYLECHECKBOXJQ_H

#include "VLStyleCheckBox.h"

// Picture check box with an item id and two flags kept for its owner; it
// takes the standard check-box pictures on its first paint.
class VLStyleCheckBoxJQ : public VLStyleCheckBox
{
    Q_OBJECT
public:
    explicit VLStyleCheckBoxJQ(QWidget* parent = nullptr);

    virtual void SetItemId(qint64 id);
    virtual qint64 GetItemId();
    virtual void SetCheckInitialized(bool initialized);
    virtual bool IsCheckInitialized();
    virtual void SetAvailable(bool available);
    virtual bool IsAvailable();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_picturesSet = false;
    qint64 m_itemId = 0;
    bool m_checkInitialized = false;
    bool m_available = true;
};

#endif // VLSTYLECHECKBOXJQ_H
