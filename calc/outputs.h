#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace calc {

// Every text that a calculator produces, named after the box that shows it.
enum class Output {
    MaxCurrent,            // Edit1
    CalibrationDecimal,    // Edit3
    CalibrationBytes,      // Edit4
    CalibrationCommand,    // Edit5
    ConfigurationCommand,  // Edit15
    Ohms,                  // Edit8
    Amps,                  // Edit11
};

// The caption that the window shows under the output's box.
std::string_view Caption(Output output);

// Receives each output the moment it is computed, so that a calculation that fails half-way has
// delivered exactly the outputs before the failure.
using OutputSink = std::function<void(Output, const std::string& text)>;

}  // namespace calc
