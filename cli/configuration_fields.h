#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/calculators.h"

namespace cli {

// The index of the list entry that `text` names, letter case ignored; throws UsageError naming
// the option and the entries it takes.
int EntryIndex(std::span<const std::string_view> entries, std::string_view text,
               std::string_view optionName);

// A register value as WebMite or C writes it: "&H4127", "0x4127" or "16679"; throws UsageError
// for anything else or a value beyond 16 bits.
std::uint16_t ParseRegisterWord(std::string_view text);

// The fields of a configuration register value.
struct ConfigurationFields {
    bool reset = false;      // bit 15
    unsigned fixedBits = 0;  // bits 14 to 12, 0b100 as the chip reads back
    calc::ConfigurationSelection selection;
};

ConfigurationFields DecodeConfiguration(std::uint16_t word);

// How long one complete measurement takes, in microseconds: the conversion times of the
// converted inputs times the number of averages; none in a power-down mode.
std::optional<unsigned long> MeasurementMicroseconds(const calc::ConfigurationSelection& selection);

}  // namespace cli
