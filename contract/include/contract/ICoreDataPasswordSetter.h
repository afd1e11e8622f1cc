#ifndef ICOREDATAPASSWORDSETTER_H
#define ICOREDATAPASSWORDSETTER_H

#include <QString>

// Takes a device's iTunes backup password; the device's IsEncrypted turns false when it was right.
class ICoreDataPasswordSetter
{
public:
    virtual void SetPassword(QString strPassword) = 0;
protected:
    ~ICoreDataPasswordSetter() = default;
};

#endif // ICOREDATAPASSWORDSETTER_H
