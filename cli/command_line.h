#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cli {

// A command line that cannot be run as written; the message says what is wrong.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Invocation {
    std::string command;  // empty with --help or --version alone
    std::vector<std::string> arguments;
    std::map<std::string, std::string> options;  // long name without "--" -> value
    bool json = false;
    bool help = false;
    bool version = false;

    std::optional<std::string> Option(const std::string& name) const;
};

// Everything that does not start with "--" (except "-h") is an argument, so negative numbers need
// no quoting. Options take their value as "--name VALUE" or "--name=VALUE". Checks the command's
// options and argument count.
Invocation ParseCommandLine(const std::vector<std::string>& words);

std::string UsageText();

}  // namespace cli
