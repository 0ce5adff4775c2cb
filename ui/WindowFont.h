#pragma once

#include <QString>

// The window's typeface.
inline const QString kWindowFontFamily = QStringLiteral("Tahoma");

// Makes the window's typeface available: when the system has no Tahoma, the metric-compatible
// copy installed with Wine is registered with the application. Returns whether it is available.
bool RegisterWindowFont();
