#ifndef VLMESSAGECONTROL_H
#define VLMESSAGECONTROL_H

#include <QString>
#include <QWidget>

#include "contract/SE_ApplicationType.h"

#include <memory>

namespace Ui { class VLWeChatContentShow; }

class IDataMessage;
class QFontMetrics;
class QLabel;
class QSpacerItem;

// One message of the chat viewer's message column, or one block (text or
// picture) of a note: a date line above a text bubble, a picture, a
// picture with a short text on it or a centred tip. Built in two steps: the
// constructor styles it for the application and the message kind, then the
// viewer's builder calls the finishing operations it needs. Never updated
// afterwards. Texts from the record are shown as plain text.
class VLMessageControl : public QWidget
{
    Q_OBJECT
public:
    // eType: 1 Line, 2 WeChat, 3 WhatsApp, 4 Message, 5 Kik, 6 Note,
    // 7 Viber; any other value leaves the form as built. The message stays
    // the core's and is read only here and by the finishing operations.
    VLMessageControl(SE_ApplicationType eType, IDataMessage* pMessage, QWidget* parent);
    // The form alone, without a message.
    explicit VLMessageControl(QWidget* parent);
    ~VLMessageControl() override;

    // Finishing operations. "Side" pushes the bubble to its sender's edge.
    void SetDate(const QString& text);
    void HideDate();
    void SetText(const QString& text);                  // WeChat, Kik, Line, Message text
    void SetSide();
    void SetVoice();                                    // voice, voice call, video chat: content beside the picture
    void SetAppText();                                  // attachments' titles, one a line
    void SetEmoji();                                    // "[Emoji]" when there is no picture
    void SetRedPacketTip();
    void SetSystemTip();
    void SetWhatsAppText();                             // group messages get the sender's name first
    void SetMessageText();                              // Message and Viber text
    void SetViberStyle();                               // after SetMessageText
    void SetNoteText(QString text);

    // Pictures the viewers put in.
    void SetMessageImage(QString path);
    void SetMessageVideo();
    void SetMessageAudio();
    void SetMessageContactCard();
    void SetMessageLocation();
    void SetNoteImage(QString path);

    void SetWrapWidth(int nWidth);
    // A copy of text broken into lines narrower than the wrap width, between
    // words (RecordText::BreakLines).
    QString InsertLineBreaks(QString text) const;

private:
    enum TailRule { WeChatTails, NoTails, KeepTails };

    void InitWeChat();
    void InitLine();
    void InitKik();
    void InitWhatsApp();
    void InitMessageFrame();
    void InitNote();
    void ClearPlaceholders();
    void StartStep(int nDateFont);
    void SideStep(TailRule rule);
    void HideDeleteMarks();
    void HideTails();

    void SetTextBubbleSize();
    void ShowSystemTip();
    void ShowRedPacketTip();
    void HideTipFrame();
    void ShowWhatsAppText();
    int GetCharWidth(QString text) const;
    // The width the content label has for its text, and text as the label
    // shows it: its first screens, a word longer than that width in the
    // label's font made breakable (the label wraps the rest at words).
    int LabelTextWidth() const;
    QString LabelLines(const QString& text) const;
    // The shown part of text with its lines broken at the wrap width.
    QString BrokenLines(const QString& text) const;

    // Pictures put in by the initialisers.
    void LoadImage();
    void LoadWhatsAppImage();
    void LoadEmoji();
    void LoadVideo();
    void LoadWhatsAppVideo();
    void LoadContactCard();
    void LoadLocation();
    void LoadWhatsAppLocation();
    void LoadWhatsAppContactCard();
    void LoadWhatsAppAudio();
    void LoadAudio();
    void LoadVoiceCall();
    void LoadVideoChat();

    void ShowFitted(const QString& source, QSize portrait, QSize landscape, const QString& fallback, QSize fallbackBox);
    void ShowFixed(const QString& ownName, const QString& receivedName);
    void ShowOnBackground(const QString& ownName, const QString& receivedName, int inset, QSize size);
    void SetMessagePictureSides();
    void MakeFiller(QLabel* label);
    QString ThumbnailElseMedia() const;

    bool IsOwn() const;
    QString Content() const;
    QString Picture(const QString& name) const { return m_strImagePath + name; }
    void Collapse(QSpacerItem* spacer);
    void Expand(QSpacerItem* spacer);
    void Spread(QSpacerItem* spacer, int width);
    void Relayout();
    QSpacerItem* OtherSideSpacer() const;

    std::unique_ptr<Ui::VLWeChatContentShow> ui;
    IDataMessage* m_pMessage = nullptr;
    QString m_strImagePath;
    int m_nWrapWidth = 0;
    // False once the bubble's kind or its builder hid the date line.
    bool m_bDateLine = true;
};

#endif // VLMESSAGECONTROL_H
