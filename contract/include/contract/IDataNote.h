#ifndef IDATANOTE_H
#define IDATANOTE_H

#include "contract/IDataRecord.h"

// A note. Its message 0 carries the note's pictures as attachments; each
// U+FFFC in the content stands for the next picture.
class IDataNote : public IDataRecord
{
public:
    const QString& GetCreateTime() { return Field28(); }
    // May hold "<div>" markup.
    const QString& GetContent() { return Field30(); }
    const QString& GetTitle() { return Field32(); }
protected:
    ~IDataNote() = default;
};

#endif // IDATANOTE_H
