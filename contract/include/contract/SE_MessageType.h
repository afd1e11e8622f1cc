#ifndef SE_MESSAGETYPE_H
#define SE_MESSAGETYPE_H

// Type codes of a chat message (IDataMessage::GetTypeCode). WeChat and Line
// messages are drawn by these; WhatsApp ones by SE_MediaKind, where only the
// location code is tested. A code not listed draws no bubble.
enum SE_MessageType
{
    MESSAGE_TYPE_TEXT = 1,
    MESSAGE_TYPE_IMAGE = 3,
    MESSAGE_TYPE_VOICE = 34,
    MESSAGE_TYPE_CONTACT_CARD = 42,
    MESSAGE_TYPE_VIDEO = 43,
    MESSAGE_TYPE_EMOJI = 47,
    MESSAGE_TYPE_LOCATION = 48,
    MESSAGE_TYPE_LINK = 49,             // row summary only
    MESSAGE_TYPE_AUDIO = 50,            // row summary only
    MESSAGE_TYPE_SHORT_VIDEO = 62,      // drawn as a video
    MESSAGE_TYPE_SYSTEM_TIP = 10000,
    MESSAGE_TYPE_RED_PACKET_TIP = 10001,
    MESSAGE_TYPE_APP_LINK = 40049,      // shown as its attachments' titles
    MESSAGE_TYPE_VIDEO_CHAT_1 = 40050,
    MESSAGE_TYPE_VIDEO_CHAT_2 = 40150,
    MESSAGE_TYPE_VIDEO_CHAT_3 = 40350,
    MESSAGE_TYPE_RED_PACKET = 50049,
    MESSAGE_TYPE_VOICE_CALL_1 = 50050,
    MESSAGE_TYPE_VOICE_CALL_2 = 50150,
    MESSAGE_TYPE_VOICE_CALL_3 = 50350,
    MESSAGE_TYPE_LINE_AUDIO = 50353,
    MESSAGE_TYPE_TRANSFER = 60049,
    MESSAGE_TYPE_APP_TEXT = 70049       // shown as its attachments' titles
};

#endif // SE_MESSAGETYPE_H
