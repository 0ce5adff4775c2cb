/*
 * Turns option texts and raw configuration words into selection indices, and a selection into the
 * time of one measurement. Option text is matched against entry tables, and a word is read in
 * decimal or hex and split into bit fields.
 */
#include "configuration_fields.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "command_line.h"

namespace cli {

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Reads the leading decimal digits of a table entry, so "1100" gives 1100; an entry that does not
// start with a digit yields 0, since the from_chars error is ignored.
unsigned long EntryNumber(std::string_view entry) {
    unsigned long value = 0;
    std::from_chars(entry.data(), entry.data() + entry.size(), value);
    return value;
}

// Mode field bits: 0b001 converts the shunt voltage, 0b010 the bus voltage; 0b000 and 0b100
// power the chip down.
constexpr unsigned kShuntBit = 0b001;
constexpr unsigned kBusBit = 0b010;

}  // namespace

int EntryIndex(std::span<const std::string_view> entries, std::string_view text,
               std::string_view optionName) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (EqualIgnoringCase(entries[i], text)) {
            return static_cast<int>(i);
        }
    }
    std::string allowed;
    for (const std::string_view entry : entries) {
        allowed += allowed.empty() ? "" : ", ";
        allowed += entry;
    }
    throw UsageError("--" + std::string(optionName) + " takes one of " + allowed + ", not '" +
                     std::string(text) + "'");
}

std::uint16_t ParseRegisterWord(std::string_view text) {
    int base = 10;
    std::string_view digits = text;
    // The size check leaves at least one digit after a prefix, so "0x" alone is read as decimal
    // and refused by the end check.
    if (digits.size() > 2 && (digits.starts_with("&H") || digits.starts_with("&h") ||
                              digits.starts_with("0x") || digits.starts_with("0X"))) {
        base = 16;
        digits.remove_prefix(2);
    }
    unsigned long value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // Refuses trailing characters, overflow and anything above 0xFFFF: "&H4127" gives 16679, while
    // "70000" fails.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        value > 0xFFFF) {
        throw UsageError("'" + std::string(text) +
                         "' is not a 16-bit register value (write it as &H4127, 0x4127 or 16679)");
    }
    return static_cast<std::uint16_t>(value);
}

ConfigurationFields DecodeConfiguration(std::uint16_t word) {
    ConfigurationFields fields;
    fields.reset = (word & 0x8000) != 0;
    fields.fixedBits = (word >> 12) & 0b111;
    // Fields from the top are averaging bits 11-9, bus time 8-6, shunt time 5-3 and mode 2-0; for
    // example, 0x4127 gives averaging 0, bus 4, shunt 4 and mode 7.
    fields.selection.averaging = (word >> 9) & 0b111;
    fields.selection.busConversionTime = (word >> 6) & 0b111;
    fields.selection.shuntConversionTime = (word >> 3) & 0b111;
    fields.selection.mode = word & 0b111;
    return fields;
}

std::optional<unsigned long> MeasurementMicroseconds(
    const calc::ConfigurationSelection& selection) {
    const auto mode = static_cast<unsigned>(selection.mode);
    const bool shunt = (mode & kShuntBit) != 0;
    const bool bus = (mode & kBusBit) != 0;
    // Modes with neither bit give no time. Otherwise the converted times are summed and multiplied
    // by the averaging entry: "1100", "1100" and "4" give (1100 + 1100) x 4 = 8800 us.
    if (!shunt && !bus) {
        return std::nullopt;
    }
    unsigned long conversion = 0;
    if (shunt) {
        conversion += EntryNumber(calc::kConversionTimeEntries.at(selection.shuntConversionTime));
    }
    if (bus) {
        conversion += EntryNumber(calc::kConversionTimeEntries.at(selection.busConversionTime));
    }
    return conversion * EntryNumber(calc::kAveragingEntries.at(selection.averaging));
}

}  // namespace cli
