#pragma once

#include <QString>
#include <exception>

class QWidget;

// The message the user sees for an error: its own message, with the full-stop rule applied.
QString ErrorBoxText(std::exception_ptr error);

// The modal error box: `text` under `title`, the error icon and one OK button, owned by `owner`.
void ShowErrorBox(QWidget* owner, const QString& title, const QString& text);

// The box for a failure while the main window is built, before the message loop runs:
// "Exception <class> in module <module>." and the message, under "Application Error".
QString StartupFailureText(std::exception_ptr error, const QString& module);
void ShowStartupFailure(std::exception_ptr error, const QString& module);
