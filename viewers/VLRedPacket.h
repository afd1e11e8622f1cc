#ifndef VLREDPACKET_H
#define VLREDPACKET_H

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui { class VLRedPacket; }

class IDataMessage;

// The card of a WeChat red packet or money transfer: a time line above a
// 220 x 84 picture with the wish, a second line and a caption on it, pushed
// to the sender's side. Takes no input. The layout is fixed once, by the
// constructor; the texts may be set afterwards in any order.
class VLRedPacket : public QWidget
{
    Q_OBJECT
public:
    // The message stays the core's and is read only by the constructor.
    VLRedPacket(IDataMessage* pMessage, QWidget* parent);
    // The form alone, without a message or a layout.
    explicit VLRedPacket(QWidget* parent);
    ~VLRedPacket() override;

    void SetTime(const QString& time);
    // The wish is cut to 120 pixels with an ellipsis.
    void SetWish(const QString& wish);
    void SetWishAndText(const QString& wish, const QString& text);

    void ShowSelfRedPacket();
    void ShowOtherRedPacket();
    void ShowTransferSelfSend();
    void ShowTransferSelfAccepted();
    void ShowTransferOtherSend();
    void ShowTransferOtherAccepted();

private:
    void Init();
    void ClearPlaceholders();
    void ShowCard(bool own, const QString& pictureName, bool ownTransfer);

    std::unique_ptr<Ui::VLRedPacket> ui;
    IDataMessage* m_pMessage = nullptr;
};

#endif // VLREDPACKET_H
