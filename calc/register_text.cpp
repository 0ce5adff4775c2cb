/*
 * Formats a 16-bit register word as hexadecimal and builds the I2C write command and byte-pair
 * text from its halves.
 */
#include "register_text.h"

#include "number_text.h"

namespace calc {

RegisterWordText SplitRegisterWord(std::uint16_t word) {
    RegisterWordText text;
    // Padding to four digits makes the split exact: 0x0127 gives "0127", high "01", low "27"; a
    // 16-bit word never needs more than four.
    text.hex = IntToHex(static_cast<std::int32_t>(word), 4);
    text.high = text.hex.substr(0, 2);
    text.low = text.hex.substr(2, 2);
    return text;
}

std::string I2CWriteCommand(std::string_view address, std::string_view registerPointer,
                            std::string_view high, std::string_view low) {
    std::string command = "I2C WRITE ";
    command += address;
    command += ",&H00,&H03,&H";
    command += registerPointer;
    command += ",&H";
    command += high;
    command += ",&H";
    command += low;
    return command;
}

std::string BytePairText(std::string_view high, std::string_view low) {
    std::string text = "&H";
    text += high;
    text += " &H";
    text += low;
    return text;
}

}  // namespace calc
