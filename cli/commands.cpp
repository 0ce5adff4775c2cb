/*
 * Runs one parsed command by calling the calculators and sending every result to a ResultWriter,
 * labelled with a caption and a machine key. Calculator outputs reach the writer through SinkInto
 * as they are computed, so a failing calculation leaves the earlier results written. Helpers then
 * add derived numbers. Options that are not given take the chip's power-on values, or &H40 for the
 * address.
 */
#include "commands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/calculators.h"
#include "calc/number_text.h"
#include "calc/outputs.h"
#include "configuration_fields.h"

namespace cli {

namespace {

const std::string kDefaultAddress = "&H40";

std::string Key(calc::Output output) {
    switch (output) {
        case calc::Output::MaxCurrent:
            return "max_current";
        case calc::Output::CalibrationDecimal:
            return "calibration_decimal";
        case calc::Output::CalibrationBytes:
            return "calibration_hex";
        case calc::Output::CalibrationCommand:
            return "calibration_command";
        case calc::Output::ConfigurationCommand:
            return "configuration_command";
        case calc::Output::Ohms:
            return "ohms";
        case calc::Output::Amps:
            return "amps";
    }
    return "output";
}

calc::OutputSink SinkInto(ResultWriter& writer) {
    // The lambda holds a reference to the writer, so the writer must outlive every use of the
    // returned sink.
    return [&writer](calc::Output output, const std::string& text) {
        writer.Text(std::string(calc::Caption(output)), Key(output), text);
    };
}

// A derived value, to 15 significant digits in the user's locale.
void WriteNumber(ResultWriter& writer, const std::string& label, const std::string& key,
                 calc::Extended value, const calc::FormatSettings& settings) {
    const std::string text = calc::FloatToStr(value, settings);
    // The shown text uses the user's settings, while the value passed as a number is formatted
    // again with default-constructed settings and read back by std::stod.
    writer.Number(label, key, text, std::stod(calc::FloatToStr(value, calc::FormatSettings{})));
}

void WriteMeasurementTime(ResultWriter& writer, const calc::ConfigurationSelection& selection,
                          const calc::FormatSettings& settings) {
    const auto micros = MeasurementMicroseconds(selection);
    const std::string label = "Time of one measurement (ms)";
    // There is no time when the mode converts nothing: the number slot gets null and the text says
    // why. Otherwise, for example, 1100 + 1100 us averaged 4 times is 8800 us, written as 8.8.
    if (micros) {
        WriteNumber(writer, label, "measurement_ms", static_cast<calc::Extended>(*micros) / 1000,
                    settings);
    } else {
        writer.Number(label, "measurement_ms", "none, the chip is powered down", nullptr);
    }
}

void Calibration(const Invocation& invocation, const calc::FormatSettings& settings,
                 ResultWriter& writer) {
    const auto result = calc::CalculateCalibration(
        invocation.arguments.at(0), invocation.Option("address").value_or(kDefaultAddress),
        settings, SinkInto(writer));

    // What the chip reports with this calibration: the current register counts
    // shunt register x calibration / 2048, and both registers stop at 32767.
    const calc::Extended currentLsb =
        0.00512L / (static_cast<calc::Extended>(result.calibration) * result.resistor);
    // The current LSB is 0.00512 / (calibration x ohms): calibration 2048 at 0.1 ohm gives 0.00512
    // / 204.8 = 0.000025 A per bit. The largest count is floor(32767 x calibration / 2048), capped
    // at 32767; calibration 1024 gives 16383, so a smaller calibration reports less than full
    // scale.
    const calc::Extended largestCount =
        std::min(32767.0L, std::floor(32767.0L * result.calibration / 2048.0L));
    WriteNumber(writer, "Current LSB (A per bit)", "current_lsb_amps", currentLsb, settings);
    // The power LSB is 25 times the current LSB, which is 0.000625 W per bit for the example
    // above.
    WriteNumber(writer, "Power LSB (W per bit)", "power_lsb_watts", 25 * currentLsb, settings);
    WriteNumber(writer, "Largest current the current register reports (A)", "largest_current_amps",
                largestCount * currentLsb, settings);
}

void Configuration(const Invocation& invocation, const calc::FormatSettings& settings,
                   ResultWriter& writer) {
    calc::ConfigurationSelection selection;
    // Option texts are matched case-insensitively against the entry tables, and the stored value
    // is the entry's index, the same index DecodeConfiguration reads from the word's bits.
    selection.averaging = EntryIndex(calc::kAveragingEntries,
                                     invocation.Option("averaging").value_or("1"), "averaging");
    selection.busConversionTime = EntryIndex(
        calc::kConversionTimeEntries, invocation.Option("bus-time").value_or("1100"), "bus-time");
    selection.shuntConversionTime =
        EntryIndex(calc::kConversionTimeEntries, invocation.Option("shunt-time").value_or("1100"),
                   "shunt-time");
    selection.mode = EntryIndex(
        calc::kModeEntries, invocation.Option("mode").value_or("Shunt and bus continuous"), "mode");

    const std::uint16_t word = calc::FindConfigurationRegister(
        selection, invocation.Option("address").value_or(kDefaultAddress), SinkInto(writer));
    writer.Number("Configuration register (hex)", "configuration_register",
                  "&H" + calc::IntToHex(word, 4), word);
    WriteMeasurementTime(writer, selection, settings);
}

void DecodeConfigurationWord(const Invocation& invocation, const calc::FormatSettings& settings,
                             ResultWriter& writer) {
    const std::uint16_t word = ParseRegisterWord(invocation.arguments.at(0));
    const ConfigurationFields fields = DecodeConfiguration(word);
    const auto& s = fields.selection;
    writer.Number("Configuration register", "configuration_register",
                  "&H" + calc::IntToHex(word, 4), word);
    writer.Number("Reset (bit 15)", "reset", fields.reset ? "1" : "0", fields.reset);
    std::string fixed;
    // Bits 14-12 are written as three binary digits, most significant first: fixedBits 0b100 gives
    // "100".
    for (int bit = 2; bit >= 0; --bit) {
        fixed += ((fields.fixedBits >> bit) & 1) ? '1' : '0';
    }
    writer.Text("Bits 14-12", "bits_14_12", fixed);
    // The field values index the same tables the config command matches its options against.
    writer.Text("Averaging", "averaging", std::string(calc::kAveragingEntries.at(s.averaging)));
    writer.Text("Bus voltage conversion time (us)", "bus_conversion_us",
                std::string(calc::kConversionTimeEntries.at(s.busConversionTime)));
    writer.Text("Shunt voltage conversion time (us)", "shunt_conversion_us",
                std::string(calc::kConversionTimeEntries.at(s.shuntConversionTime)));
    writer.Text("Mode", "mode", std::string(calc::kModeEntries.at(s.mode)));
    WriteMeasurementTime(writer, s, settings);
}

}  // namespace

void RunCommand(const Invocation& invocation, const calc::FormatSettings& settings,
                ResultWriter& writer) {
    const auto& command = invocation.command;
    const auto& args = invocation.arguments;
    if (command == "calibration") {
        Calibration(invocation, settings, writer);
    } else if (command == "config") {
        Configuration(invocation, settings, writer);
    } else if (command == "ohms") {
        // args.at throws std::out_of_range if too few arguments arrived; ParseCommandLine checks
        // the count unless --help is set.
        calc::CalculateOhms(args.at(0), args.at(1), settings, SinkInto(writer));
    } else if (command == "amps") {
        calc::CalculateAmps(args.at(0), args.at(1), settings, SinkInto(writer));
    } else if (command == "decode-config") {
        DecodeConfigurationWord(invocation, settings, writer);
    } else {
        // Reached only for a command name not handled above; ParseCommandLine already refuses
        // names outside its table.
        throw UsageError("unknown command '" + command + "'");
    }
}

}  // namespace cli
