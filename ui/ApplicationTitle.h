#pragma once

#include <QString>

// The application's title from its executable's path: the file name cut before its first full
// stop, every character but the first in lower case ("ZirivodErezedu.exe" gives
// "Zirivoderezedu"). Both "/" and "\" separate directories.
QString ApplicationTitleFromPath(const QString& executablePath);
