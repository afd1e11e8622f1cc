#ifndef IPHONEINFORMATIONVIEW_H
#define IPHONEINFORMATIONVIEW_H

#include <QWidget>

#include <memory>

namespace Ui { class iPhoneInformationView; }

class QMovie;

// Left side of the progress and result page: the device picture or an
// animation, one connection line and a capacity row.
class iPhoneInformationView : public QWidget
{
    Q_OBJECT

public:
    explicit iPhoneInformationView(QWidget* parent = nullptr);
    // Defined out of line because unique_ptr must see the complete Ui class to delete it, and this
    // header only forward-declares it.
    ~iPhoneInformationView() override;

    void SetImage(const QString& path);
    void PlayMovie(const QString& path);
    void ReplayMovie(const QString& path);
    void StopMovie();

    void SetConnectText(const QString& text);
    // The device's name and our text after it; a long name gives way.
    void SetConnectText(const QString& name, const QString& tail);
    void SetUsedText(const QString& text);
    void SetAvailableText(const QString& text);
    void SetUsedPercent(int percent);
    void HideCapacity();
    void ShowCapacity();
    void HideConnectText();
    void ShowConnectText();
    void SetImageSize(int width, int height);

    void SetConnectTextStyle(const QFont& font, const QString& colour);
    void SetUsedLabelStyle(const QFont& font, const QString& colour);
    void SetUsedValueStyle(const QFont& font, const QString& colour);
    void SetAvailableLabelStyle(const QFont& font, const QString& colour);
    void SetAvailableValueStyle(const QFont& font, const QString& colour);

    // The pointer starts null, so a caller has to expect null as long as no movie has been set.
    QMovie* Movie() const { return m_pMovie; }

private:
    void Init();
    void ReleaseMovie();
    void SetCapacityVisible(bool visible);

    std::unique_ptr<Ui::iPhoneInformationView> ui;
    // A raw pointer, unlike ui above, so its lifetime is not tied to this member's destruction.
    QMovie* m_pMovie = nullptr;
};

#endif // IPHONEINFORMATIONVIEW_H
