#ifndef IDATAMEDIA_H
#define IDATAMEDIA_H

#include <QtGlobal>

class IDataMediaFile;

// One media kind's files in a scan result.
class IDataMedia
{
public:
    virtual quint64 GetFileCount() = 0;
    virtual IDataMediaFile* GetFile(quint64 nIndex) = 0;
    // SE_ApplicationType of the media kind.
    virtual int GetType() = 0;
protected:
    ~IDataMedia() = default;
};

#endif // IDATAMEDIA_H
