/*
 * Makes the window typeface available, registering a fallback font file with the application only
 * when the system lacks it.
 */
#include "WindowFont.h"

#include <QFile>
#include <QFontDatabase>

#ifndef INA226_FALLBACK_TAHOMA
// A build may define another path; this one is used otherwise.
#define INA226_FALLBACK_TAHOMA "/usr/share/wine/fonts/tahoma.ttf"
#endif

bool RegisterWindowFont() {
    if (QFontDatabase::families().contains(kWindowFontFamily, Qt::CaseInsensitive)) {
        return true;
    }
    const QString fallback = QStringLiteral(INA226_FALLBACK_TAHOMA);
    if (!QFile::exists(fallback)) {
        return false;
    }
    const int id = QFontDatabase::addApplicationFont(fallback);
    // A negative id means the file did not load; the family check confirms that the file provides
    // Tahoma.
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(kWindowFontFamily,
                                                                          Qt::CaseInsensitive);
}
