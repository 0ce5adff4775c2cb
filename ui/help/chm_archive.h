#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

#include "chm_system_record.h"

struct chmFile;

namespace help {

// A compiled help file (.chm) opened for reading with chmlib. The file comes from a folder that the
// user does not choose, so everything read from it is treated as untrusted.
class ChmArchive {
  public:
    // Opens `path`; on failure returns nothing and puts into `problem` why, in a sentence.
    static std::unique_ptr<ChmArchive> Open(const QString& path, QString* problem);

    ~ChmArchive();
    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;

    // The bytes of a file inside the archive ("/index.htm"; letter case is ignored), or nothing
    // when the archive holds no such file or cannot deliver it whole.
    std::optional<QByteArray> Read(const QString& pathInArchive) const;

    // The page shown first, as a path inside the archive ("/index.htm").
    QString DefaultTopic() const;
    QString Title() const { return system_.title; }
    // The table of contents' sitemap inside the archive, or empty when the file names none.
    QString ContentsFile() const;
    // The keyword index's sitemap inside the archive, or empty when the file names none.
    QString IndexFile() const;

  private:
    ChmArchive(chmFile* file, ChmSystemRecord system);

    chmFile* file_;
    ChmSystemRecord system_;
};

// "index.htm" and "/index.htm" both become "/index.htm".
QString ArchivePath(const QString& name);

}  // namespace help
