#ifndef VLCHECKBOX_H
#define VLCHECKBOX_H

#include <QCheckBox>

// A plain QCheckBox whose indicator shows the kit's check-box pictures.
class VLCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit VLCheckBox(QWidget* parent = nullptr);

private:
    void SetIndicatorImages();
};

#endif // VLCHECKBOX_H
