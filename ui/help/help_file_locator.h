#pragma once

#include <QString>
#include <QStringList>

namespace help {

// The folders where the program's installation keeps its help file, in the order they are tried:
// beside the executable, the install's data folder relative to the executable (so a moved
// installation still finds it), then the data folder fixed when the program was built.
QStringList InstalledHelpDirectories();

// LocateHelpFile with the installed folders given: the start-up folder's help file when it exists,
// else the first installed folder's that exists, else the start-up folder's path.
QString LocateHelpFileIn(const QString& startupDirectory, const QStringList& installedDirectories);

}  // namespace help
