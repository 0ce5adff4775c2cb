/*
 * Finds the help file by trying the start-up folder first and then the installed folders in order.
 * When no file exists anywhere it falls back to the start-up folder's path, so callers always get
 * a path.
 */
#include "help_file_locator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "help_system.h"

namespace help {
namespace {

QString HelpFileIn(const QString& directory) {
    return QDir(directory).filePath(QString::fromLatin1(kHelpFileName));
}

}  // namespace

QStringList InstalledHelpDirectories() {
    QStringList directories;
    // Without an application object the executable's folder cannot be asked for, so only the
    // folder fixed at build time is listed.
    if (QCoreApplication::instance() != nullptr) {
        const QString executableDir = QCoreApplication::applicationDirPath();
        directories << executableDir
                    << QDir(executableDir).filePath(QStringLiteral("../share/zirivoderezedu"))
                    << QDir(executableDir).filePath(QStringLiteral("../Resources"));
    }
    directories << QStringLiteral(ZIRIVODEREZEDU_HELP_DIR);
    return directories;
}

QString LocateHelpFileIn(const QString& startupDirectory, const QStringList& installedDirectories) {
    const QString startupFile = HelpFileIn(startupDirectory);
    if (QFileInfo(startupFile).isFile()) {
        return startupFile;
    }
    for (const QString& directory : installedDirectories) {
        if (const QString file = HelpFileIn(directory); QFileInfo(file).isFile()) {
            // Cleaned so that relative parts such as "../share" become a plain path.
            return QDir::cleanPath(file);
        }
    }
    return startupFile;
}

QString LocateHelpFile(const QString& startupDirectory) {
    return LocateHelpFileIn(startupDirectory, InstalledHelpDirectories());
}

}  // namespace help
