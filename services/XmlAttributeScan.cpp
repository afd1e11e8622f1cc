#include "XmlAttributeScan.h"

#include <cstring>

namespace {

// The position just past the first "end" at or after from; the end of the
// data when there is none.
int PastNext(const QByteArray& data, int from, const char* end)
{
    const int found = data.indexOf(end, from);
    return found < 0 ? data.size() : found + int(std::strlen(end));
}

bool At(const QByteArray& data, int pos, const char* text)
{
    const int n = int(std::strlen(text));
    return pos + n <= data.size() && std::memcmp(data.constData() + pos, text, size_t(n)) == 0;
}

} // namespace

bool XmlAttributeScan::Within(const QByteArray& data, int perElement, int inAll)
{
    if (data.count('=') > inAll)
        return false;

    const int size = data.size();
    int pos = data.indexOf('<');
    while (pos >= 0 && pos < size) {
        if (At(data, pos, "<!--")) {
            pos = PastNext(data, pos + 4, "-->");
        } else if (At(data, pos, "<![CDATA[")) {
            pos = PastNext(data, pos + 9, "]]>");
        } else if (At(data, pos, "<?")) {
            pos = PastNext(data, pos + 2, "?>");
        } else {
            // A start tag counts its attributes; an end tag or a declaration
            // is passed over the same way, quotes and all.
            const bool startTag = !At(data, pos, "</") && !At(data, pos, "<!");
            int inTag = 0;
            char quote = 0;
            for (++pos; pos < size; ++pos) {
                const char c = data.at(pos);
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    ++pos;
                    break;
                } else if (c == '=' && startTag && ++inTag > perElement) {
                    return false;
                }
            }
        }
        pos = data.indexOf('<', pos);
    }
    return true;
}
