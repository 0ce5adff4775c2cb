#pragma once

#include <ostream>

#include "calc/format_settings.h"
#include "command_line.h"
#include "result_writer.h"

namespace cli {

// Runs one command, writing its results as they are computed. Errors of the calculation
// (calc::Exception) and of the command line (UsageError) go to the caller.
void RunCommand(const Invocation& invocation, const calc::FormatSettings& settings,
                ResultWriter& writer);

}  // namespace cli
