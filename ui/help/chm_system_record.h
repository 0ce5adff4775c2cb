#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace help {

// What a compiled help file's #SYSTEM record says about the file.
struct ChmSystemRecord {
    QString defaultTopic;  // the page shown first, relative to the archive's root
    QString title;
    QString contentsFile;  // the .hhc sitemap
    QString indexFile;     // the .hhk sitemap
};

// Reads the record: a 32-bit version, then entries of a 16-bit code, a 16-bit length and that many
// bytes. Returns nothing when an entry runs past the end, since the file is then damaged.
std::optional<ChmSystemRecord> ParseChmSystemRecord(QByteArrayView data);

}  // namespace help
