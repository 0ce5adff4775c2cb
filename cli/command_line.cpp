/*
 * Splits the program's argument words into flags, named options and positional words, then checks
 * them against a fixed table of commands, each with its argument count, allowed options and
 * synopsis. ParseCommandLine fills an Invocation, whose Option lookup the command runner uses, and
 * UsageText is the help printed for --help. Any mismatch raises UsageError with a message naming
 * the problem.
 */
#include "command_line.h"

#include <algorithm>
#include <set>

namespace cli {

namespace {

// The expected form of one command: the exact number of positional arguments after the command
// name, the option names it accepts, and the synopsis quoted in its usage error.
struct CommandShape {
    std::size_t argumentCount;
    std::set<std::string> options;
    const char* synopsis;
};

const std::map<std::string, CommandShape>& Commands() {
    // Built once, on the first call, as a function-local static, so the table is ready whenever
    // ParseCommandLine consults it.
    static const std::map<std::string, CommandShape> commands = {
        {"calibration", {1, {"address"}, "calibration SHUNT_OHMS [--address ADDR]"}},
        {"config",
         {0,
          {"averaging", "bus-time", "shunt-time", "mode", "address"},
          "config [--averaging N] [--bus-time US] [--shunt-time US] [--mode MODE] [--address "
          "ADDR]"}},
        {"ohms", {2, {}, "ohms AMPS MILLIVOLTS"}},
        {"amps", {2, {}, "amps MILLIVOLTS OHMS"}},
        {"decode-config", {1, {}, "decode-config WORD"}},
    };
    return commands;
}

}  // namespace

// Gives the option's value, or nothing when the option was not on the command line; an option
// written as "--name=" yields an empty string, not nothing.
std::optional<std::string> Invocation::Option(const std::string& name) const {
    const auto found = options.find(name);
    if (found == options.end()) {
        return std::nullopt;
    }
    return found->second;
}

Invocation ParseCommandLine(const std::vector<std::string>& words) {
    Invocation invocation;
    std::vector<std::string> positionals;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Everything after "--" is positional, even words that start with "--", so such a word can
        // still be passed as an argument.
        if (word == "--") {
            positionals.insert(positionals.end(), words.begin() + static_cast<long>(i) + 1,
                               words.end());
            break;
        }
        if (word == "--help" || word == "-h") {
            invocation.help = true;
        } else if (word == "--version") {
            invocation.version = true;
        } else if (word == "--json") {
            invocation.json = true;
        } else if (word.starts_with("--")) {
            std::string name = word.substr(2);
            std::string value;
            // Takes either "--name=VALUE" or "--name VALUE"; in the second form the next word is
            // consumed even if it starts with "--". For example, "--address=&H41" and "--address
            // &H41" both store address -> "&H41".
            if (const auto equals = name.find('='); equals != std::string::npos) {
                value = name.substr(equals + 1);
                name.resize(equals);
            } else if (i + 1 < words.size()) {
                value = words[++i];
            } else {
                throw UsageError("option --" + name + " needs a value");
            }
            // A repeated option is refused rather than overwritten, and this is checked before the
            // option names are validated against the command.
            if (invocation.options.contains(name)) {
                throw UsageError("option --" + name + " is given twice");
            }
            invocation.options[name] = value;
        } else {
            positionals.push_back(word);
        }
    }

    // --help or --version alone is allowed without a command, but any option given then has no
    // command to belong to.
    if (positionals.empty()) {
        if (invocation.help || invocation.version) {
            if (!invocation.options.empty()) {
                throw UsageError("option --" + invocation.options.begin()->first +
                                 " needs a command");
            }
            return invocation;
        }
        throw UsageError("no command given");
    }
    invocation.command = positionals.front();
    invocation.arguments.assign(positionals.begin() + 1, positionals.end());

    const auto shape = Commands().find(invocation.command);
    if (shape == Commands().end()) {
        throw UsageError("unknown command '" + invocation.command + "'");
    }
    for (const auto& [name, value] : invocation.options) {
        if (!shape->second.options.contains(name)) {
            throw UsageError("the " + invocation.command + " command has no option --" + name);
        }
    }
    // With --help the argument count is not checked, so "calibration --help" parses, while unknown
    // options are still refused.
    if (!invocation.help && invocation.arguments.size() != shape->second.argumentCount) {
        throw UsageError("usage: ina226calc " + std::string(shape->second.synopsis));
    }
    return invocation;
}

std::string UsageText() {
    return R"(Usage: ina226calc [--json] COMMAND ARGUMENTS...

Computes the INA226 registers and the WebMite I2C WRITE commands that set them.

Commands:
  calibration SHUNT_OHMS [--address ADDR]
      The largest current, the calibration register and its write command.
  config [--averaging N] [--bus-time US] [--shunt-time US] [--mode MODE] [--address ADDR]
      The configuration register and its write command. An omitted option takes
      the chip's power-on value: --averaging 1, --bus-time 1100, --shunt-time 1100,
      --mode "Shunt and bus continuous".
        N:     1, 4, 16, 64, 128, 256, 512, 1024
        US:    140, 204, 332, 588, 1100, 2116, 4156, 8244 (microseconds)
        MODE:  "Power-down", "Shunt volt triggered", "Bus voltage triggered",
               "Shunt and Bus triggered", "Power down", "Shunt volt continuous",
               "Bus volt continuous", "Shunt and bus continuous" (any letter case)
  ohms AMPS MILLIVOLTS
      The shunt resistance that drops MILLIVOLTS at AMPS.
  amps MILLIVOLTS OHMS
      The current that MILLIVOLTS across a shunt of OHMS means.
  decode-config WORD
      Names the fields of a configuration register value read back from the chip
      (0x4127, &H4127 or 16679).

Options:
  --address ADDR  the chip's I2C address as WebMite writes it (default &H40)
  --json          print the results as one JSON object
  --help, -h      print this text
  --version       print the version

Numbers are read and written with the decimal separator of the user's locale
(LC_NUMERIC). Exit status: 0 on success, 1 when a calculation fails (the results
computed before the failure are printed), 2 for a usage error.
)";
}

}  // namespace cli
