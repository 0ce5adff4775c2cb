/*
 * Parses a help file's #SYSTEM record into the four strings the help code uses. It walks the
 * code-length entries that follow the 4-byte version, and rejects the whole record when any
 * entry's header or value runs past the end of the data.
 */
#include "chm_system_record.h"

#include <QtEndian>

namespace help {
namespace {

// Entry codes of the #SYSTEM record.
constexpr quint16 kContentsFileCode = 0;
constexpr quint16 kIndexFileCode = 1;
constexpr quint16 kDefaultTopicCode = 2;
constexpr quint16 kTitleCode = 3;

// The strings are NUL-terminated in the compiler's code page; the names we use are ASCII.
QString EntryText(QByteArrayView bytes) {
    // Without a NUL the whole value is taken; for example, bytes "index.htm\0\0" give "index.htm".
    const qsizetype end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.first(end)).trimmed();
}

}  // namespace

std::optional<ChmSystemRecord> ParseChmSystemRecord(QByteArrayView data) {
    constexpr qsizetype kVersionSize = 4;
    constexpr qsizetype kEntryHeaderSize = 4;
    if (data.size() < kVersionSize) {
        return std::nullopt;
    }
    ChmSystemRecord record;
    qsizetype offset = kVersionSize;
    // Each pass uses up a 4-byte header plus its value, so the offset always grows and the loop
    // ends; with well-formed data it stops exactly at the end.
    while (offset < data.size()) {
        if (data.size() - offset < kEntryHeaderSize) {
            return std::nullopt;
        }
        const quint16 code = qFromLittleEndian<quint16>(data.data() + offset);
        const quint16 length = qFromLittleEndian<quint16>(data.data() + offset + 2);
        offset += kEntryHeaderSize;
        if (data.size() - offset < length) {
            return std::nullopt;
        }
        const QByteArrayView value = data.sliced(offset, length);
        offset += length;
        switch (code) {
            case kContentsFileCode:
                record.contentsFile = EntryText(value);
                break;
            case kIndexFileCode:
                record.indexFile = EntryText(value);
                break;
            case kDefaultTopicCode:
                record.defaultTopic = EntryText(value);
                break;
            case kTitleCode:
                record.title = EntryText(value);
                break;
            // Unknown codes are skipped; a repeated code overwrites the earlier value.
            default:
                break;
        }
    }
    return record;
}

}  // namespace help
