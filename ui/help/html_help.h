#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class QWidget;

namespace help {

class HelpWindow;

// Commands of HtmlHelp.
inline constexpr unsigned HH_DISPLAY_TOPIC = 0x0000;  // data: unused; shows the start page
inline constexpr unsigned HH_HELP_CONTEXT = 0x000F;   // data: a context number
inline constexpr unsigned HH_CLOSE_ALL = 0x0012;      // closes every help window
inline constexpr unsigned HH_INITIALIZE = 0x001C;     // data: the address of a quintptr cookie

// The program's compiled-help viewer. `caller` is accepted for the callers' sake but never becomes
// the owner: help windows are top-level windows without an owner. Returns the help window as a
// handle for HH_DISPLAY_TOPIC and HH_HELP_CONTEXT, and 0 when there is none or for the other
// commands. Runs on the GUI thread and needs a QApplication for the commands that show a window.
//
// HH_DISPLAY_TOPIC opens `file` at its start page, reusing the file's window when one is open; a
// file that cannot be read shows a message naming its path. HH_HELP_CONTEXT leaves the file's
// window at the page it shows, since our help files map no context numbers to pages.
quintptr HtmlHelp(QWidget* caller, const QString& file, unsigned command, quintptr data);

// The help windows that are open, oldest first.
QList<HelpWindow*> OpenHelpWindows();

}  // namespace help
