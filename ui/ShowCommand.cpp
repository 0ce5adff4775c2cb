/*
 * Shows the main window maximised or minimised when Windows' start-up information asks for it, and
 * shows it normally otherwise.
 */
#include "ShowCommand.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

void ShowAsStarted(QWidget& form) {
#ifdef Q_OS_WIN
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    // wShowWindow counts only when this flag is set; any other show command falls through to a
    // normal show.
    if ((startup.dwFlags & STARTF_USESHOWWINDOW) != 0) {
        if (startup.wShowWindow == SW_SHOWMAXIMIZED) {
            form.showMaximized();
            return;
        }
        if (startup.wShowWindow == SW_SHOWMINNOACTIVE) {
            form.showMinimized();
            return;
        }
    }
#endif
    // X11, Wayland and macOS hand a new process no show command.
    form.show();
}
