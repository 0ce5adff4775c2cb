#pragma once

#include <QString>
#include <QtGlobal>

namespace help {

// Commands of the application's help request, as the window issues them.
inline constexpr unsigned HELP_CONTEXT = 0x0001;   // data: a context number
inline constexpr unsigned HELP_CONTENTS = 0x0003;  // data: 0; shows the table of contents

// The application's help manager: the current help file and the viewer that shows it.
class HelpSystem {
  public:
    virtual ~HelpSystem() = default;

    // The application's help file; setting it does nothing else.
    virtual void SetHelpFile(const QString& path) = 0;
    virtual QString HelpFile() const = 0;

    // Hands the command to the viewer for the current help file. Raises calc::Exception
    // "Unable to find a Table of Contents" when no viewer can show the contents.
    virtual bool HelpCommand(unsigned command, quintptr data) = 0;
};

// The file name of the program's compiled help.
inline constexpr const char* kHelpFileName = "zirivoderezedu.chm";

// The help file to use: `<startupDirectory>/zirivoderezedu.chm` when that file exists, otherwise
// the copy installed with the program (beside the executable, then the install's data folder);
// when none exists, the start-up directory's path, so that the viewer can name what it tried.
QString LocateHelpFile(const QString& startupDirectory);

}  // namespace help
