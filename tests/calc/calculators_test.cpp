/*
 * Drives the calculators through a RecordingSink, which records each (Output, text) pair they
 * emit. The tests check the texts and their order, the value returned and, for each failure, the
 * error class, its message and which outputs were already sent. The cases pin down the arithmetic:
 * the maximum current is 0.08192 / R written with the pattern "00.000", the calibration word is
 * 5.12 / R rounded, and each command carries its word as a high and a low byte.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <typeinfo>

#include "calc/calculators.h"
#include "calc/errors.h"
#include "recording_sink.h"

namespace {

using calc::Output;
using Texts = std::vector<std::string>;

// Default settings read and write '.' as the decimal separator; kComma makes ',' the decimal
// separator, so a '.' no longer reads as one.
const calc::FormatSettings kDot;
const calc::FormatSettings kComma{U',', U'.'};

// Runs a calculation that must fail and returns the message, checking the error's class.
template <typename Error>
std::string FailureOf(const std::function<void()>& calculation) {
    try {
        calculation();
    } catch (const Error& error) {
        return error.Message();
    } catch (const std::exception& other) {
        ADD_FAILURE() << "raised " << typeid(other).name() << ": " << other.what();
        return {};
    }
    ADD_FAILURE() << "raised nothing";
    return {};
}

TEST(CalculateCalibration, WritesTheFourOutputsInOrder) {
    struct Case {
        const char* shunt;
        Texts outputs;
    };
    // Trace for 0.1: 0.08192 / 0.1 = 0.8192, written 00.819; 5.12 / 0.1 = 51.2 rounds to 51 =
    // &H0033, so the bytes are &H00 &H33.
    const Case cases[] = {
        {"0.0025", {"32.768", "2048", "&H08 &H00", "I2C WRITE &H40,&H00,&H03,&H05,&H08,&H00"}},
        {"0.1", {"00.819", "51", "&H00 &H33", "I2C WRITE &H40,&H00,&H03,&H05,&H00,&H33"}},
        {"0.01", {"08.192", "512", "&H02 &H00", "I2C WRITE &H40,&H00,&H03,&H05,&H02,&H00"}},
        {"0.001", {"81.920", "5120", "&H14 &H00", "I2C WRITE &H40,&H00,&H03,&H05,&H14,&H00"}},
        {"10", {"00.008", "1", "&H00 &H01", "I2C WRITE &H40,&H00,&H03,&H05,&H00,&H01"}},
        {" 0.00016 ", {"512.000", "32000", "&H7D &H00", "I2C WRITE &H40,&H00,&H03,&H05,&H7D,&H00"}},
        // 5.12 / R is 2.5 and 312.5: the Double stores of the steps decide, giving 3 and 312
        // where rounding 5.12 / R directly would give 2 and 313.
        {"2.048", {"00.040", "3", "&H00 &H03", "I2C WRITE &H40,&H00,&H03,&H05,&H00,&H03"}},
        {"0.016384", {"05.000", "312", "&H01 &H38", "I2C WRITE &H40,&H00,&H03,&H05,&H01,&H38"}},
    };
    for (const Case& c : cases) {
        RecordingSink sink;
        const calc::CalibrationResult result =
            calc::CalculateCalibration(c.shunt, "&H40", kDot, sink.Sink());
        EXPECT_EQ(sink.Texts(), c.outputs) << c.shunt;
        // ASSERT rather than EXPECT: the indexing below needs four outputs, so a short list ends
        // the test instead of reading past the vector.
        ASSERT_EQ(sink.outputs.size(), 4u);
        EXPECT_EQ(sink.outputs[0].first, Output::MaxCurrent);
        EXPECT_EQ(sink.outputs[3].first, Output::CalibrationCommand);
        // The returned word must equal the decimal output, parsed back with stoi.
        EXPECT_EQ(result.word, static_cast<std::uint16_t>(std::stoi(c.outputs[1])));
    }
}

TEST(CalculateCalibration, UsesTheAddressAndTheLocaleSeparator) {
    RecordingSink sink;
    // Both the shunt text and the written maximum current use ',' here, and the address text goes
    // unchanged into the command.
    calc::CalculateCalibration("0,0025", "&H45", kComma, sink.Sink());
    EXPECT_EQ(sink.Texts(),
              (Texts{"32,768", "2048", "&H08 &H00", "I2C WRITE &H45,&H00,&H03,&H05,&H08,&H00"}));
}

// A calibration the register cannot hold is refused once the current and the decimal value
// are shown, so no command that misprograms the chip is ever printed.
TEST(CalculateCalibration, RefusesValuesOutsideTheRegistersRange) {
    struct Case {
        const char* shunt;
        Texts outputs;
        const char* value;
    };
    // 5.12 / 0.0001 = 51200 and 5.12 / 11 is about 0.465, which rounds to 0; both are shown as the
    // second output before the refusal, and no command follows.
    const Case cases[] = {
        {"0.0001", {"819.200", "51200"}, "51200"},
        {"0.0000625", {"1310.720", "81920"}, "81920"},
        {"11", {"00.007", "0"}, "0"},
        {"-0.0025", {"-32.768", "-2048"}, "-2048"},
        {"1e-12", {"81920000000.000", "5120000000000"}, "5120000000000"},
    };
    for (const Case& c : cases) {
        RecordingSink sink;
        const std::string message = FailureOf<calc::ERangeError>(
            [&] { calc::CalculateCalibration(c.shunt, "&H40", kDot, sink.Sink()); });
        EXPECT_EQ(message, std::string("The calibration value ") + c.value +
                               " is outside the range 1 to 32767 that the calibration register "
                               "holds");
        EXPECT_EQ(sink.Texts(), c.outputs) << c.shunt;
    }
}

// Every failure here comes before the first output; one sink collects all the runs, so the final
// empty check covers each of them.
TEST(CalculateCalibration, ConversionAndArithmeticErrorsChangeNoOutput) {
    RecordingSink sink;
    auto run = [&](const char* shunt, const calc::FormatSettings& settings) {
        return [&sink, shunt, &settings] {
            calc::CalculateCalibration(shunt, "&H40", settings, sink.Sink());
        };
    };
    // Empty text and a '.' under kComma fail conversion; "0" and "-0" divide by zero; 1e-320
    // converts, but 5.12 divided by it exceeds the Double range, and 1e400 is beyond that range
    // itself.
    EXPECT_EQ(FailureOf<calc::EConvertError>(run("abc", kDot)),
              "'abc' is not a valid floating point value");
    EXPECT_EQ(FailureOf<calc::EConvertError>(run("", kDot)),
              "'' is not a valid floating point value");
    EXPECT_EQ(FailureOf<calc::EConvertError>(run("0.0025", kComma)),
              "'0.0025' is not a valid floating point value");
    EXPECT_EQ(FailureOf<calc::EZeroDivide>(run("0", kDot)), "Floating point division by zero");
    EXPECT_EQ(FailureOf<calc::EZeroDivide>(run("-0", kDot)), "Floating point division by zero");
    EXPECT_EQ(FailureOf<calc::EOverflow>(run("1e-320", kDot)), "Floating point overflow");
    EXPECT_EQ(FailureOf<calc::EOverflow>(run("1e400", kDot)), "Floating point overflow");
    EXPECT_TRUE(sink.outputs.empty());
}

// A calibration beyond the Int64 range fails in its rounding, after the maximum current is shown.
TEST(CalculateCalibration, RoundingBeyondInt64FailsAfterTheFirstOutput) {
    // Trace: 0.08192 / 1e-300 = 8.192E298 fits a Double and is written in scientific form, because
    // the "00.000" pattern gives up past 18 digits; 5.12 / 1e-300 = 5.12E300 cannot be rounded
    // into an Int64.
    RecordingSink sink;
    EXPECT_EQ(FailureOf<calc::EInvalidOp>(
                  [&] { calc::CalculateCalibration("1e-300", "&H40", kDot, sink.Sink()); }),
              "Invalid floating point operation");
    EXPECT_EQ(sink.outputs,
              (std::vector<std::pair<Output, std::string>>{{Output::MaxCurrent, "8.192E298"}}));
}

// Trace for {0, 4, 4, 7}: 0x4000 + 0*512 + 4*64 + 4*8 + 7 = 0x4127, sent as &H41 then &H27. So
// averaging fills bits 9 to 11, bus time bits 6 to 8, shunt time bits 3 to 5 and mode bits 0 to 2,
// above the fixed 0x4000.
TEST(FindConfigurationRegister, AssemblesTheWordFromTheFourSelections) {
    struct Case {
        calc::ConfigurationSelection selection;
        std::uint16_t word;
        const char* command;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 0x4000, "I2C WRITE &H40,&H00,&H03,&H00,&H40,&H00"},
        {{0, 4, 4, 7}, 0x4127, "I2C WRITE &H40,&H00,&H03,&H00,&H41,&H27"},
        {{7, 7, 7, 7}, 0x4FFF, "I2C WRITE &H40,&H00,&H03,&H00,&H4F,&HFF"},
        {{7, 0, 0, 0}, 0x4E00, "I2C WRITE &H40,&H00,&H03,&H00,&H4E,&H00"},
        {{2, 5, 3, 5},
         0x4000 + 2 * 512 + 5 * 64 + 3 * 8 + 5,
         "I2C WRITE &H40,&H00,&H03,&H00,&H45,&H5D"},
    };
    for (const Case& c : cases) {
        RecordingSink sink;
        EXPECT_EQ(calc::FindConfigurationRegister(c.selection, "&H40", sink.Sink()), c.word);
        // Only the command is emitted; the word itself is returned, not written to the sink.
        EXPECT_EQ(sink.outputs, (std::vector<std::pair<Output, std::string>>{
                                    {Output::ConfigurationCommand, c.command}}));
    }
}

// A list with nothing chosen must not count as its second entry.
TEST(FindConfigurationRegister, RefusesAListWithoutAValidSelectionAndNamesIt) {
    // -1 marks a list with nothing chosen, and when all four are -1 the averaging list is the one
    // named. A value outside 0 to 7 that is not -1 gets a different message quoting it. In every
    // case nothing is emitted.
    struct Case {
        calc::ConfigurationSelection selection;
        const char* message;
    };
    const Case cases[] = {
        {{-1, -1, -1, -1}, "No averaging is selected; choose one from its list"},
        {{0, -1, 4, 7}, "No bus voltage conversion time is selected; choose one from its list"},
        {{0, 4, -1, 7}, "No shunt voltage conversion time is selected; choose one from its list"},
        {{0, 4, 4, -1}, "No mode is selected; choose one from its list"},
        {{8, 4, 4, 7}, "The averaging selection 8 is not an entry of its list (0 to 7)"},
        {{0, 4, 4, -2}, "The mode selection -2 is not an entry of its list (0 to 7)"},
    };
    for (const Case& c : cases) {
        RecordingSink sink;
        EXPECT_EQ(FailureOf<calc::ERangeError>(
                      [&] { calc::FindConfigurationRegister(c.selection, "&H40", sink.Sink()); }),
                  c.message);
        EXPECT_TRUE(sink.outputs.empty());
    }
}

// Ohms are millivolts / 1000 / amps: 75 / 1000 / 30 = 0.0025, written with the pattern "0.00000"
// as 0.00250. Amps are millivolts / 1000 / ohms, written with up to 15 significant digits: 50 /
// 1000 / 0.00125 = 40.
TEST(ShuntCalculators, ComputeResistanceAndCurrent) {
    struct Case {
        bool ohms;  // CalculateOhms, else CalculateAmps
        const char* first;
        const char* second;
        const calc::FormatSettings* settings;
        const char* output;
    };
    // 1000 amps at 0.001 mV gives 1E-9 ohms, below the pattern's five decimals, so it shows as
    // 0.00000.
    const Case cases[] = {
        {true, "30", "75", &kDot, "0.00250 ohms"},
        {true, "10", "50", &kDot, "0.00500 ohms"},
        {true, "-30", "75", &kDot, "-0.00250 ohms"},
        {true, "1000", "0.001", &kDot, "0.00000 ohms"},
        {true, "30", "75", &kComma, "0,00250 ohms"},
        {true, "1e-300", "1e300", &kDot, "1E597 ohms"},  // the quotient is never stored
        {false, "1e310", "1", &kDot, "1E307 amps"},      // millivolts divided before the store
        {false, "50", "0.00125", &kDot, "40 amps"},
        {false, "75", "0.0025", &kDot, "30 amps"},
        {false, "-75", "0.0025", &kDot, "-30 amps"},
        {false, "1", "3", &kDot, "0.000333333333333333 amps"},
        {false, "50", "0,00125", &kComma, "40 amps"},
    };
    for (const Case& c : cases) {
        RecordingSink sink;
        if (c.ohms) {
            calc::CalculateOhms(c.first, c.second, *c.settings, sink.Sink());
            ASSERT_EQ(sink.outputs.size(), 1u);
            EXPECT_EQ(sink.outputs[0].first, Output::Ohms);
        } else {
            calc::CalculateAmps(c.first, c.second, *c.settings, sink.Sink());
            ASSERT_EQ(sink.outputs.size(), 1u);
            EXPECT_EQ(sink.outputs[0].first, Output::Amps);
        }
        EXPECT_EQ(sink.outputs[0].second, c.output) << c.first << " " << c.second;
    }
}

// One sink serves every run, so the empty check after them covers all the failures at once.
TEST(ShuntCalculators, FailuresLeaveTheOutputUntouched) {
    RecordingSink sink;
    auto ohms = [&](const char* amps, const char* millivolts) {
        return
            [&sink, amps, millivolts] { calc::CalculateOhms(amps, millivolts, kDot, sink.Sink()); };
    };
    auto amps = [&](const char* millivolts, const char* ohmsText) {
        return [&sink, millivolts, ohmsText] {
            calc::CalculateAmps(millivolts, ohmsText, kDot, sink.Sink());
        };
    };
    // With two bad inputs the error names the one converted first.
    EXPECT_EQ(FailureOf<calc::EConvertError>(ohms("abc", "xyz")),
              "'abc' is not a valid floating point value");
    EXPECT_EQ(FailureOf<calc::EConvertError>(amps("xyz", "abc")),
              "'xyz' is not a valid floating point value");
    EXPECT_EQ(FailureOf<calc::EConvertError>(amps("50", "0,00125")),
              "'0,00125' is not a valid floating point value");
    // A nonzero numerator over zero raises EZeroDivide and zero over zero raises EInvalidOp; 1e400
    // overflows when the input is stored as a Double.
    EXPECT_EQ(FailureOf<calc::EZeroDivide>(ohms("0", "75")), "Floating point division by zero");
    EXPECT_EQ(FailureOf<calc::EZeroDivide>(amps("50", "0")), "Floating point division by zero");
    EXPECT_EQ(FailureOf<calc::EInvalidOp>(ohms("0", "0")), "Invalid floating point operation");
    EXPECT_EQ(FailureOf<calc::EInvalidOp>(amps("0", "0")), "Invalid floating point operation");
    EXPECT_EQ(FailureOf<calc::EOverflow>(ohms("1e400", "75")), "Floating point overflow");
    // Here the millivolts are stored before they are divided by 1000.
    EXPECT_EQ(FailureOf<calc::EOverflow>(ohms("30", "1e310")), "Floating point overflow");
    EXPECT_EQ(FailureOf<calc::EOverflow>(amps("1e400", "1")), "Floating point overflow");
    EXPECT_TRUE(sink.outputs.empty());
    // The next calculation after a failure runs normally.
    calc::CalculateAmps("50", "0.00125", kDot, sink.Sink());
    EXPECT_EQ(sink.Texts(), Texts{"40 amps"});
}

}  // namespace
