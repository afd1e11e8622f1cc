#pragma once

#include <QByteArray>

// A cheap look at a document's attributes before a stream reader sees it:
// the reader checks every attribute of an element against all before it,
// so its time grows with the square of their number on one element.
//
// One pass over the bytes. Every "=" byte counts towards the whole file's
// bound, whatever the encoding or quoting, since no attribute is written
// without one; "=" outside quoted values counts towards its start tag's
// bound, comments, CDATA sections, processing instructions and
// declarations being skipped.
class XmlAttributeScan
{
public:
    static bool Within(const QByteArray& data, int perElement, int inAll);
};
