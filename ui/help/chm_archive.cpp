#include "chm_archive.h"

#include <chm_lib.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace help {
namespace {

// Every compiled help file starts with this signature.
constexpr char kSignature[] = "ITSF";
// The fixed part of the file's header; anything shorter cannot be a help file.
constexpr qint64 kMinimumFileSize = 0x60;
// No page or picture of a help file comes near this; a larger length means a damaged directory,
// which must not turn into a huge allocation.
constexpr quint64 kMaximumObjectSize = 64ull * 1024 * 1024;

QString Tr(const char* text) {
    return QCoreApplication::translate("help::ChmArchive", text);
}

// Checks what chmlib does not explain: whether the file is there and looks like a help file.
QString ProblemBeforeOpening(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return Tr("The file does not exist.");
    }
    if (!info.isFile()) {
        return Tr("It is not a file.");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Tr("The file cannot be read: %1.").arg(file.errorString());
    }
    if (file.size() == 0) {
        return Tr("The file is empty.");
    }
    if (file.size() < kMinimumFileSize || file.read(4) != QByteArray(kSignature)) {
        return Tr("It is not a compiled help file.");
    }
    return {};
}

}  // namespace

QString ArchivePath(const QString& name) {
    return name.startsWith(u'/') ? name : QStringLiteral("/") + name;
}

std::unique_ptr<ChmArchive> ChmArchive::Open(const QString& path, QString* problem) {
    const QString damaged = Tr("The file is damaged.");
    if (QString early = ProblemBeforeOpening(path); !early.isEmpty()) {
        *problem = early;
        return nullptr;
    }
    chmFile* file = chm_open(QFile::encodeName(path).constData());
    if (file == nullptr) {
        *problem = Tr("It cannot be read as a compiled help file; it may be damaged.");
        return nullptr;
    }
    // Adopt at once, so that every early return below closes the file.
    std::unique_ptr<ChmArchive> archive(new ChmArchive(file, {}));
    const std::optional<QByteArray> systemBytes = archive->Read(QStringLiteral("/#SYSTEM"));
    const std::optional<ChmSystemRecord> system =
        systemBytes ? ParseChmSystemRecord(*systemBytes) : std::nullopt;
    if (!system) {
        *problem = damaged;
        return nullptr;
    }
    if (system->defaultTopic.isEmpty()) {
        *problem = Tr("The file names no start page.");
        return nullptr;
    }
    archive->system_ = *system;
    if (!archive->Read(archive->DefaultTopic())) {
        *problem = damaged;
        return nullptr;
    }
    return archive;
}

ChmArchive::ChmArchive(chmFile* file, ChmSystemRecord system)
    : file_(file), system_(std::move(system)) {}

ChmArchive::~ChmArchive() {
    chm_close(file_);
}

std::optional<QByteArray> ChmArchive::Read(const QString& pathInArchive) const {
    const QByteArray path = ArchivePath(pathInArchive).toUtf8();
    if (path.size() > CHM_MAX_PATHLEN) {
        return std::nullopt;
    }
    chmUnitInfo unit{};
    if (chm_resolve_object(file_, path.constData(), &unit) != CHM_RESOLVE_SUCCESS) {
        return std::nullopt;
    }
    if (unit.length > kMaximumObjectSize) {
        return std::nullopt;
    }
    // Zeroed: chmlib may report a damaged block as read without filling all of it.
    QByteArray bytes(static_cast<qsizetype>(unit.length), '\0');
    if (unit.length == 0) {
        return bytes;
    }
    const LONGINT64 read =
        chm_retrieve_object(file_, &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0,
                            static_cast<LONGINT64>(unit.length));
    if (read != static_cast<LONGINT64>(unit.length)) {
        return std::nullopt;
    }
    return bytes;
}

QString ChmArchive::DefaultTopic() const {
    return ArchivePath(system_.defaultTopic);
}

QString ChmArchive::ContentsFile() const {
    return system_.contentsFile.isEmpty() ? QString() : ArchivePath(system_.contentsFile);
}

QString ChmArchive::IndexFile() const {
    return system_.indexFile.isEmpty() ? QString() : ArchivePath(system_.indexFile);
}

}  // namespace help
