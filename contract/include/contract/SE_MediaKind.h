#ifndef SE_MEDIAKIND_H
#define SE_MEDIAKIND_H

// Media kind of a WhatsApp or Kik message (IDataMessage::GetMediaKind).
// Kik messages use only the image and video kinds.
enum SE_MediaKind
{
    MEDIA_KIND_IMAGE = 0,
    MEDIA_KIND_VIDEO = 1,
    MEDIA_KIND_AUDIO = 2,
    MEDIA_KIND_LOCATION = 3,
    MEDIA_KIND_CONTACT_CARD = 4,
    MEDIA_KIND_OTHER = 5
};

#endif // SE_MEDIAKIND_H
