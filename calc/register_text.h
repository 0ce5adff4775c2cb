#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

struct RegisterWordText {
    std::string hex;   // four uppercase hexadecimal digits
    std::string high;  // digits 1 and 2
    std::string low;   // digits 3 and 4
};

inline constexpr std::string_view kConfigurationRegisterPointer = "00";
inline constexpr std::string_view kCalibrationRegisterPointer = "05";

RegisterWordText SplitRegisterWord(std::uint16_t word);

// "I2C WRITE <address>,&H00,&H03,&H<pointer>,&H<high>,&H<low>"; the address is used verbatim.
std::string I2CWriteCommand(std::string_view address, std::string_view registerPointer,
                            std::string_view high, std::string_view low);

// "&H<high> &H<low>"
std::string BytePairText(std::string_view high, std::string_view low);

}  // namespace calc
