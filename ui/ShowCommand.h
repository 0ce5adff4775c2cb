#pragma once

class QWidget;

// Shows the main window in the state the program was started with: maximised or minimised when
// the platform passes such a request to a new process (Windows' start-up show command), otherwise
// normal.
void ShowAsStarted(QWidget& form);
