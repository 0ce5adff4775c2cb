/*
 * Checks the four list selections and packs them into the 16-bit configuration register word, then
 * hands that word's I2C write command to the sink and returns the word.
 */
#include <string>

#include "calculators.h"
#include "errors.h"
#include "register_text.h"

namespace calc {

namespace {

// Bits 14 to 12 of the register: 0b100, the value the chip reads back after a reset.
constexpr unsigned kFixedBits = 0x4000;

// Turns a selection into its field value. -1 (no selection) and any other index outside 0..7 raise
// ERangeError with separate messages naming the list.
unsigned CheckedIndex(int index, std::string_view listName) {
    if (index == -1) {
        throw ERangeError("No " + std::string(listName) + " is selected; choose one from its list");
    }
    if (index < 0 || index > 7) {
        throw ERangeError("The " + std::string(listName) + " selection " + std::to_string(index) +
                          " is not an entry of its list (0 to 7)");
    }
    return static_cast<unsigned>(index);
}

}  // namespace

std::uint16_t FindConfigurationRegister(const ConfigurationSelection& selection,
                                        std::string_view addressText, const OutputSink& sink) {
    // All four indices are checked before the sink is called, so a bad selection leaves the sink
    // untouched.
    const unsigned averaging = CheckedIndex(selection.averaging, "averaging");
    const unsigned busTime =
        CheckedIndex(selection.busConversionTime, "bus voltage conversion time");
    const unsigned shuntTime =
        CheckedIndex(selection.shuntConversionTime, "shunt voltage conversion time");
    const unsigned mode = CheckedIndex(selection.mode, "mode");

    // Averaging goes in bits 11–9, bus time in 8–6, shunt time in 5–3 and mode in 2–0. For
    // example, 1, 4, 4, 7 gives 512+256+32+7+16384 = 17191 (0x4327); the largest sum, 20479, still
    // fits 16 bits.
    const auto total = static_cast<std::uint16_t>(averaging * 512 + busTime * 64 + shuntTime * 8 +
                                                  mode + kFixedBits);
    const RegisterWordText word = SplitRegisterWord(total);
    sink(Output::ConfigurationCommand,
         I2CWriteCommand(addressText, kConfigurationRegisterPointer, word.high, word.low));
    return total;
}

}  // namespace calc
