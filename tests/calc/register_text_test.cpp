/*
 * Checks how a 16-bit register word becomes four uppercase hex digits plus its high and low bytes,
 * and how those bytes are joined into an I2C write command and a byte-pair text.
 */
#include <gtest/gtest.h>

#include "calc/register_text.h"

namespace {

TEST(SplitRegisterWord, GivesFourUppercaseDigitsAndTheirBytes) {
    struct Case {
        std::uint16_t word;
        const char* hex;
        const char* high;
        const char* low;
    };
    // Zero keeps its leading zeros (0000) and 65535 fills every digit, so the text is four digits
    // wide at both ends of the range.
    const Case cases[] = {
        {0, "0000", "00", "00"},     {2048, "0800", "08", "00"},
        {16679, "4127", "41", "27"}, {32821, "8035", "80", "35"},  // never treated as negative
        {65535, "FFFF", "FF", "FF"},
    };
    for (const Case& c : cases) {
        const calc::RegisterWordText text = calc::SplitRegisterWord(c.word);
        EXPECT_EQ(text.hex, c.hex);
        EXPECT_EQ(text.high, c.high);
        EXPECT_EQ(text.low, c.low);
    }
}

TEST(I2CWriteCommand, JoinsTheFieldsAndKeepsTheAddressVerbatim) {
    EXPECT_EQ(calc::I2CWriteCommand("&H40", calc::kCalibrationRegisterPointer, "08", "00"),
              "I2C WRITE &H40,&H00,&H03,&H05,&H08,&H00");
    EXPECT_EQ(calc::I2CWriteCommand("&H40", calc::kConfigurationRegisterPointer, "41", "27"),
              "I2C WRITE &H40,&H00,&H03,&H00,&H41,&H27");
    // The address is copied as given, with its spaces and lowercase letters, and an empty address
    // leaves nothing before the first comma; only the pointer and the two bytes get the &H prefix.
    EXPECT_EQ(calc::I2CWriteCommand(" &h4F x", "05", "00", "01"),
              "I2C WRITE  &h4F x,&H00,&H03,&H05,&H00,&H01");
    EXPECT_EQ(calc::I2CWriteCommand("", "05", "00", "01"), "I2C WRITE ,&H00,&H03,&H05,&H00,&H01");
    EXPECT_EQ(calc::BytePairText("08", "00"), "&H08 &H00");
}

}  // namespace
