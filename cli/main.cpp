// ina226calc: the calculator's command-line companion, for people who script their set-up.

#include <iostream>
#include <string>
#include <vector>

#include "calc/error_text.h"
#include "calc/errors.h"
#include "calc/format_settings.h"
#include "command_line.h"
#include "commands.h"
#include "result_writer.h"

namespace {

// Status 1 means the command line was understood but a calculation refused its input, and status
// 2, from UsageFailure, means the command line itself was wrong, so scripts can tell the two
// apart.
constexpr int kCalculationFailed = 1;
constexpr int kUsageError = 2;

int UsageFailure(const std::string& message) {
    std::cerr << "ina226calc: " << message << "\nTry 'ina226calc --help' for more information.\n";
    return kUsageError;
}

}  // namespace

int main(int argc, char* argv[]) {
    // argv[0] is skipped, so only the arguments go to the parser.
    const std::vector<std::string> words(argv + 1, argv + argc);
    cli::Invocation invocation;
    try {
        invocation = cli::ParseCommandLine(words);
    } catch (const cli::UsageError& error) {
        return UsageFailure(error.what());
    }
    if (invocation.help) {
        std::cout << cli::UsageText();
        return 0;
    }
    if (invocation.version) {
        std::cout << "ina226calc " << INA226_VERSION << '\n';
        return 0;
    }

    const calc::FormatSettings settings = calc::LoadFormatSettings();
    cli::ResultWriter writer(std::cout, invocation.json);
    try {
        cli::RunCommand(invocation, settings, writer);
        // In JSON mode this is the only write of the results; in line mode it does nothing.
        writer.Finish();
    } catch (const cli::UsageError& error) {
        return UsageFailure(error.what());
    } catch (const calc::Exception& error) {
        // The error also goes into the JSON object, so a script reading only standard output sees
        // it. A UsageError thrown by RunCommand skips Finish, so no JSON is printed.
        const std::string text = calc::MessageWithFullStop(error.Message());
        writer.Finish(text);
        std::cerr << "ina226calc: " << text << '\n';
        return kCalculationFailed;
    }
    return 0;
}
