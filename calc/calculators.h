#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "format_settings.h"
#include "outputs.h"

namespace calc {

// The values behind the calibration outputs, for callers that show more than the window does.
struct CalibrationResult {
    double resistor = 0;     // ohms
    double amps = 0;         // the largest current the chip can measure, amperes
    double calibration = 0;  // the calibration register's value
    std::uint16_t word = 0;  // the register word written
};

// Shunt resistance (ohms) and I2C address text to: maximum current, calibration in decimal,
// byte pair, write command. A calibration outside 1..32767 raises ERangeError after the first two.
CalibrationResult CalculateCalibration(std::string_view shuntText, std::string_view addressText,
                                       const FormatSettings& settings, const OutputSink& sink);

// The four list selections of the configuration register, index 0 first; -1 is no selection.
struct ConfigurationSelection {
    int averaging = -1;
    int busConversionTime = -1;
    int shuntConversionTime = -1;
    int mode = -1;
};

// The list entries, index 0 first.
inline constexpr std::array<std::string_view, 8> kAveragingEntries = {"1",   "4",   "16",  "64",
                                                                      "128", "256", "512", "1024"};
inline constexpr std::array<std::string_view, 8> kConversionTimeEntries = {
    "140", "204", "332", "588", "1100", "2116", "4156", "8244"};
inline constexpr std::array<std::string_view, 8> kModeEntries = {
    "Power-down", "Shunt volt triggered",  "Bus voltage triggered", "Shunt and Bus triggered",
    "Power down", "Shunt volt continuous", "Bus volt continuous",   "Shunt and bus continuous"};

// Assembles the configuration register and hands its write command to the sink. An index outside
// 0..7 raises ERangeError naming the list; the sink then receives nothing. Returns the word.
std::uint16_t FindConfigurationRegister(const ConfigurationSelection& selection,
                                        std::string_view addressText, const OutputSink& sink);

// Current (A) and shunt voltage (mV) to resistance: "0.00250 ohms".
void CalculateOhms(std::string_view ampsText, std::string_view millivoltsText,
                   const FormatSettings& settings, const OutputSink& sink);

// Shunt voltage (mV) and resistance (ohms) to current: "40 amps".
void CalculateAmps(std::string_view millivoltsText, std::string_view ohmsText,
                   const FormatSettings& settings, const OutputSink& sink);

}  // namespace calc
