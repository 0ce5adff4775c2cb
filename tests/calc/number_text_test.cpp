/*
 * Tests the number text routines the calculators rest on: StrToFloat and StrToInt read text,
 * FloatToStr, FormatFloat and IntToHex write it, Round turns an Extended into an Int64, and ToUtf8
 * and LoadFormatSettings supply the separators. StrToFloat must round each step in Extended
 * precision and accept only the decimal separator of its FormatSettings. It must refuse any other
 * text with an EConvertError quoting it unchanged, and leave the floating-point flags and rounding
 * mode as it found them. The writers use 15 significant digits in FloatToStr and 18 in
 * FormatFloat, falling back to scientific form past them.
 */
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/errors.h"
#include "calc/format_settings.h"

#if defined(__unix__) || defined(__APPLE__)
#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif
#endif

namespace calc {
namespace {

// kArabic's separator takes more than one byte, so reading and writing are checked against the
// whole separator.
const FormatSettings kPoint{};
const FormatSettings kComma{U',', U'.'};
const FormatSettings kArabic{U'\u066B', U'\u066C'};  // separator written as "\xD9\xAB"

// The values the calculators pass in: the Double nearest a decimal number, widened.
Extended D(double value) {
    return value;
}

// Returns "(no error)" for a text that parses, so the comparison fails and shows that.
std::string ConvertErrorMessage(const std::string& text, const FormatSettings& settings) {
    try {
        StrToFloat(text, settings);
    } catch (const EConvertError& error) {
        return error.Message();
    }
    return "(no error)";
}

std::string IntegerErrorMessage(const std::string& text) {
    try {
        StrToInt(text);
    } catch (const EConvertError& error) {
        return error.Message();
    }
    return "(no error)";
}

// ---- StrToFloat ----

struct ReadCase {
    std::string text;
    Extended expected;
    bool negative;
};

// Leading and trailing spaces are allowed, "." and "-." read as zero, and an exponent marker with
// no digits, as in "1e" and "1e+", is ignored. The sign bit is checked too, so "-0" must give
// negative zero.
TEST(StrToFloatTest, ReadsTheAcceptedShapes) {
    const std::vector<ReadCase> cases = {
        {"0.0025", 0.0025L, false},
        {" 0.0025", 0.0025L, false},
        {"0.0025 ", 0.0025L, false},
        {"   -0.0025   ", -0.0025L, true},
        {"30", 30, false},
        {"+.5", 0.5L, false},
        {"5.", 5, false},
        {".", 0, false},
        {"-.", 0, true},
        {"-0", 0, true},
        {"1e", 1, false},
        {"1e+", 1, false},
        {"1E+2", 100, false},
        {"1e-3", 0.001L, false},
        {"2.5E0003", 2500, false},
        {"1e0000000000000499", 1e499L, false},
        {"0.00000000000000000000000001", 1e-26L, false},
        {"12345678901234.56789", 12345678901234.56789L, false},
        {"9223372036854775807", 9223372036854775807.0L, false},
        {"18446744073709551615", 18446744073709551615.0L, false},
        // Over 19 digits: each step of the digit sum is rounded, 10^20 stays exact.
        {"100000000000000000000", 1e20L, false},
        // Scaled in two rounded steps (10^16, then 10^384): one unit above the nearest value.
        {"1e400", 0x1.b4ec7f91973ff3cap+1328L, false},
        {"-1e-400", -1e-400L, true},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        const Extended value = StrToFloat(c.text, kPoint);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(std::signbit(value), c.negative);
    }
}

TEST(StrToFloatTest, MatchesTheStepwiseDigitSumBeyondNineteenDigits) {
    // Worked out with exact rational arithmetic: each x10 and +digit rounded to 64 bits, then
    // one division by the Extended nearest 10^28.
    EXPECT_EQ(StrToFloat("1.2345678901234567890123456789", kPoint), 0x1.3c0ca428c59fb71ap+0L);
    EXPECT_EQ(StrToFloat("0.1000000000000000000000000001", kPoint), 0.1L);
    // An integer run too long for the exact sum, with an empty or a short fraction run.
    EXPECT_EQ(StrToFloat("123456789012345678901234.", kPoint), 123456789012345678901234.0L);
    EXPECT_EQ(StrToFloat("12345678901234567890123.5", kPoint), 12345678901234567890123.5L);
}

TEST(StrToFloatTest, ReachesTheEndsOfTheExtendedRange) {
    // The largest value, read in three rounded steps, lands two units below it.
    EXPECT_EQ(StrToFloat("1.18973149535723176502e4932", kPoint), 0x1.fffffffffffffff8p+16383L);
    // 1.2e4932 is above the largest Extended, about 1.19e4932, so it is refused instead of being
    // read as infinity.
    EXPECT_EQ(ConvertErrorMessage("1.2e4932", kPoint),
              "'1.2e4932' is not a valid floating point value");
    // Below the smallest subnormal: read as zero, not as an error.
    EXPECT_EQ(StrToFloat("1e-4960", kPoint), 0);
    // 6000 zeros put the value far below the smallest subnormal; a leading minus still gives
    // negative zero.
    EXPECT_EQ(StrToFloat("0." + std::string(6000, '0') + "1", kPoint), 0);
    EXPECT_TRUE(std::signbit(StrToFloat("-0." + std::string(6000, '0') + "1", kPoint)));
    // A value beyond the Double range is returned; the caller's store to a Double overflows.
    EXPECT_TRUE(std::isinf(static_cast<double>(StrToFloat("1e400", kPoint))));
    EXPECT_EQ(static_cast<double>(StrToFloat("1e-400", kPoint)), 0.0);
}

TEST(StrToFloatTest, RefusesEverythingElseNamingTheTextVerbatim) {
    // Tabs and non-ASCII bytes count as junk, not blanks. Hexadecimal, currency signs, INF, NAN
    // and thousands separators are refused, and so are exponents and integer runs whose value
    // exceeds Extended.
    const std::vector<std::string> refused = {
        "",
        " ",
        "-",
        "+",
        "+-1",
        "abc",
        "1 e5",
        "1e 5",
        "- 1",
        "1.2.3",
        "0,0025",
        "1,000.5",
        "0x10",
        "$10",
        "INF",
        "NAN",
        "\t1",
        "1\t",
        "\xC2\xA0"
        "1",
        "1e5000",
        "1e4999",
        "1e50000",
        "e5",
        "1" + std::string(5000, '0'),
    };
    for (const std::string& text : refused) {
        EXPECT_EQ(ConvertErrorMessage(text, kPoint),
                  "'" + text + "' is not a valid floating point value");
    }
    // A NUL after the digit is part of the text and makes it invalid, so the whole length counts,
    // not the C string.
    EXPECT_THROW(StrToFloat(std::string("1\0", 2), kPoint), EConvertError);
}

TEST(StrToFloatTest, ReadsOnlyTheLocaleSeparator) {
    // With kComma, "-,5" reads as -0.5: the separator may follow the sign directly.
    EXPECT_EQ(StrToFloat("0,0025", kComma), 0.0025L);
    EXPECT_EQ(StrToFloat("-,5", kComma), -0.5L);
    EXPECT_EQ(ConvertErrorMessage("0.0025", kComma),
              "'0.0025' is not a valid floating point value");

    EXPECT_EQ(StrToFloat("0\xD9\xAB"
                         "0025",
                         kArabic),
              0.0025L);
    EXPECT_EQ(ConvertErrorMessage("0.0025", kArabic),
              "'0.0025' is not a valid floating point value");
    // Only the whole separator counts, not its first byte.
    EXPECT_EQ(ConvertErrorMessage("0\xD9"
                                  "0025",
                                  kArabic),
              "'0\xD9"
              "0025' is not a valid floating point value");
}

TEST(StrToFloatTest, LeavesTheErrorFlagsAndRoundingModeAsTheyWere) {
    // Only invalid, division by zero and overflow are checked; inexact and underflow are left out
    // of the mask.
    constexpr int kErrors = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(ConvertErrorMessage("1e4999", kPoint),
              "'1e4999' is not a valid floating point value");
    // Only the start of this message is compared, since it quotes all 5001 characters.
    EXPECT_EQ(ConvertErrorMessage("1" + std::string(5000, '0'), kPoint).substr(0, 3), "'10");
    EXPECT_EQ(std::fetestexcept(kErrors), 0);

    // A flag the caller already raised must survive, so the reader has to restore the flags rather
    // than clear them.
    std::feraiseexcept(FE_OVERFLOW);
    EXPECT_THROW(StrToFloat("1e4999", kPoint), EConvertError);
    EXPECT_EQ(std::fetestexcept(kErrors), FE_OVERFLOW);  // raised before: kept
    std::feclearexcept(FE_ALL_EXCEPT);

    // Read to nearest whatever the caller's mode; the mode is back afterwards.
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
    const Extended value = StrToFloat("0.7", kPoint);  // upward would round it up
    const int mode = std::fegetround();
    // The mode goes back to nearest before the checks, so a failing expectation cannot leave later
    // tests rounding upward.
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(value, 0.7L);
    EXPECT_EQ(mode, FE_UPWARD);
}

// ---- FloatToStr ----

struct TextCase {
    Extended value;
    std::string expected;
};

void ExpectTexts(const std::vector<TextCase>& cases, const FormatSettings& settings) {
    for (const TextCase& c : cases) {
        SCOPED_TRACE("expected " + c.expected);
        EXPECT_EQ(FloatToStr(c.value, settings), c.expected);
    }
}

// Plain form covers magnitudes from 1E-4 up to fifteen digits before the point: 0.0001 is plain
// and 0.00001 is 1E-5, 999999999999999 is plain and 1E15 is not. Exponents have no plus sign and
// no leading zeros, negative zero and NaN lose their sign, and the infinities are INF and -INF.
TEST(FloatToStrTest, WritesFifteenDigitsPlainOrScientific) {
    ExpectTexts(
        {
            {2048, "2048"},
            {-2048, "-2048"},
            {40, "40"},
            {D(0.04), "0.04"},
            {D(0.0001), "0.0001"},
            {D(0.00001), "1E-5"},
            {D(0.00009999), "9.999E-5"},
            {1.0L / 3.0L, "0.333333333333333"},
            {D(2.0 / 3.0), "0.666666666666667"},
            {D(12345.678), "12345.678"},
            {999999999999999.0L, "999999999999999"},
            {100000000000000.0L, "100000000000000"},
            {1e15L, "1E15"},
            {D(123456789012345678.0), "1.23456789012346E17"},
            {999999999999999.5L, "1E15"},  // the rounding carries into a 16th digit
            {D(0.1), "0.1"},
            {0.0L, "0"},
            {-0.0L, "0"},
            {D(0.00099999999999999999), "0.001"},
            {-D(1e-300), "-1E-300"},
            {D(1e20), "1E20"},
            {D(4.9406564584124654e-324), "4.94065645841247E-324"},
            {LDBL_MAX, "1.18973149535723E4932"},
            {LDBL_TRUE_MIN, "3.64519953188247E-4951"},
            {std::numeric_limits<Extended>::infinity(), "INF"},
            {-std::numeric_limits<Extended>::infinity(), "-INF"},
            {std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
            {-std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
        },
        kPoint);
}

TEST(FloatToStrTest, WritesTheLocaleSeparator) {
    // The separator also appears in scientific form, as in 1,5E-7.
    ExpectTexts({{D(0.04), "0,04"}, {D(-12345.678), "-12345,678"}, {D(1.5e-7), "1,5E-7"}}, kComma);
    ExpectTexts({{D(0.04),
                  "0\xD9\xAB"
                  "04"},
                 {D(1.5e20),
                  "1\xD9\xAB"
                  "5E20"}},
                kArabic);
}

// Integral values must come out with no point or exponent so that StrToInt reads them back; the
// largest here, 2147483647, has ten digits, within the fifteen.
TEST(FloatToStrTest, IntegralValuesReadBackAsIntegers) {
    for (const Extended value : {0.0L, 1.0L, 51.0L, 2048.0L, -2048.0L, 81920.0L, 2147483647.0L}) {
        EXPECT_EQ(StrToInt(FloatToStr(value, kPoint)), static_cast<std::int32_t>(value));
    }
}

// ---- FormatFloat ----

struct PatternCase {
    const char* pattern;
    Extended value;
    std::string expected;
};

void ExpectPatterns(const std::vector<PatternCase>& cases, const FormatSettings& settings) {
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " expected " + c.expected);
        EXPECT_EQ(FormatFloat(c.pattern, c.value, settings), c.expected);
    }
}

TEST(FormatFloatTest, TwoIntegerDigitsThreeDecimals) {
    ExpectPatterns(
        {
            {"00.000", D(32.768), "32.768"},
            {"00.000", D(8.192), "08.192"},
            {"00.000", D(0.8192), "00.819"},
            {"00.000", D(819.2), "819.200"},
            {"00.000", D(1310.72), "1310.720"},
            {"00.000", D(0.0008192), "00.001"},
            {"00.000", 0.0625L, "00.063"},
            {"00.000", -0.0625L, "-00.063"},
            {"00.000", D(0.1245), "00.125"},  // a little below the half, but 18 digits say half
            {"00.000", D(-0.0004), "00.000"},
            {"00.000", D(-0.0005), "-00.001"},
            {"00.000", D(99.9996), "100.000"},
            {"00.000", -32.768L, "-32.768"},
            {"00.000", 0.0L, "00.000"},
            {"00.000", -0.0L, "00.000"},
            {"00.000", 1e20L, "1E20"},
        },
        kPoint);
}

// The value is cut to 18 significant digits before it is rounded to five decimals. So
// 999999999999999999 stays plain while 999999999999999999.9 rounds to 1E18, and -0.000001 rounds
// to 0.00000 without a minus.
TEST(FormatFloatTest, OneIntegerDigitFiveDecimals) {
    ExpectPatterns(
        {
            {"0.00000", D(0.0025), "0.00250"},
            {"0.00000", D(-0.0025), "-0.00250"},
            {"0.00000", D(123456.789), "123456.78900"},
            {"0.00000", D(0.000004), "0.00000"},
            {"0.00000", D(0.000005), "0.00001"},
            {"0.00000", D(0.000015), "0.00002"},
            {"0.00000", 0.015625L, "0.01563"},
            {"0.00000", D(-0.000001), "0.00000"},
            {"0.00000", D(1.5), "1.50000"},
            {"0.00000", D(0.04), "0.04000"},
            // Digits past the 18th significant one are written as 0.
            {"0.00000", D(12345678901234.56789), "12345678901234.56840"},
            {"0.00000", 999999999999999999.0L, "999999999999999999.00000"},
            {"0.00000", 999999999999999999.9L, "1E18"},
            {"0.00000", D(1e-30), "0.00000"},
        },
        kPoint);
}

// A pattern is one or more zeros, optionally followed by a point and more zeros. "0." writes no
// decimals, so -7.5 rounds away from zero to -8. Likewise "0" turns 2.5 into 3, while Round gives
// 2.
TEST(FormatFloatTest, OtherPatternsOfTheSameShape) {
    ExpectPatterns(
        {
            {"0", D(2.5), "3"},
            {"0", D(0.4), "0"},
            {"0.", D(-7.5), "-8"},
            {"000", D(7.0), "007"},
            {"0.0", D(0.05), "0.1"},
            {"0.0000000000000000000000", D(0.1), "0.1000000000000000060000"},
            {"00000000000000000000.0", 123456789012345678.0L, "00123456789012345678.0"},
        },
        kPoint);
    // An empty pattern, a leading point, '#', an exponent, grouping, a second point, a trailing
    // blank and other characters all throw std::invalid_argument.
    for (const char* pattern : {"", ".00", "#.##", "0.00E+00", "0,000.00", "0.0.0", "0.00 ", "x"}) {
        EXPECT_THROW(FormatFloat(pattern, 1, kPoint), std::invalid_argument) << pattern;
    }
}

TEST(FormatFloatTest, WritesTheLocaleSeparator) {
    ExpectPatterns({{"0.00000", D(0.0025), "0,00250"}, {"00.000", D(32.768), "32,768"}}, kComma);
    ExpectPatterns({{"0.00000", D(0.0025),
                     "0\xD9\xAB"
                     "00250"}},
                   kArabic);
    // The scientific fallback drops the pattern but keeps the locale separator.
    EXPECT_EQ(FormatFloat("00.000", 1e20L, kComma), "1E20");
    EXPECT_EQ(FormatFloat("00.000", 1.5e20L, kComma), "1,5E20");
}

// ---- StrToInt ----

TEST(StrToIntTest, ReadsDecimalAndHexadecimal) {
    // Hexadecimal takes a $, 0x, 0X, x or X prefix and is read as 32 bits in two's complement, so
    // $FFFFFFFF is -1. A minus negates it: -$FFFFFFFF is 1, and -$80000000 wraps back to
    // -2147483648. Leading zeros do not count toward the limit.
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"2048", 2048},
        {"-2048", -2048},
        {"+7", 7},
        {"70000", 70000},
        {" 12", 12},
        {"0", 0},
        {"-0", 0},
        {"000000000000000000042", 42},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$1F", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"x1f", 31},
        {"X1F", 31},
        {"$FFFFFFFF", -1},
        {"-$FFFFFFFF", 1},
        {"$80000000", -2147483647 - 1},
        {"-$80000000", -2147483647 - 1},
        {"$0000000000FFFF", 65535},
        {"-0x10", -16},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StrToInt(text), expected) << text;
    }
}

// Trailing blanks, decimal points, exponents, out-of-range values, a 33-bit hexadecimal value and
// prefixes such as &H and 0b are refused.
TEST(StrToIntTest, RefusesEverythingElseNamingTheTextVerbatim) {
    for (const std::string text :
         {"",    " ",    "-",   "+",          "$",           "0x",
          "-$",  "12 ",  "1 2", "2147483648", "-2147483649", "99999999999999999999",
          "1.0", "1E15", "1e3", "$100000000", "$G",          "0x-1",
          "--1", "+-1",  "\t1", "1,000",      "&H40",        "0b1"}) {
        EXPECT_EQ(IntegerErrorMessage(text), "'" + text + "' is not a valid integer value");
    }
}

// ---- IntToHex ----

TEST(IntToHexTest, PadsButNeverCuts) {
    // Digits are upper case and padded with zeros to at least `digits`. A negative value is
    // written as its 32-bit two's complement, so -32768 takes eight digits, and a width of zero or
    // less pads nothing.
    const std::vector<std::tuple<std::int32_t, int, std::string>> cases = {
        {2048, 4, "0800"},
        {16969, 4, "4249"},
        {65535, 4, "FFFF"},
        {0, 4, "0000"},
        {-32768, 4, "FFFF8000"},
        {-1, 4, "FFFFFFFF"},
        {0xABC, 2, "ABC"},
        {0, 0, "0"},
        {255, 10, "00000000FF"},
        {10, -3, "A"},
        {-2147483647 - 1, 1, "80000000"},
    };
    for (const auto& [value, digits, expected] : cases) {
        EXPECT_EQ(IntToHex(value, digits), expected) << value << " " << digits;
    }
}

// ---- Round ----

TEST(RoundTest, HalvesGoToTheEvenNeighbour) {
    // Exact halves go to the even neighbour. 0x1p63 - 1 is exact in a 64-bit significand and so
    // gives INT64_MAX, and -2^63 + 0.5 rounds to the even -2^63.
    const std::vector<std::pair<Extended, std::int64_t>> cases = {
        {2.5L, 2},
        {3.5L, 4},
        {-2.5L, -2},
        {0.5L, 0},
        {-0.5L, 0},
        {1.5L, 2},
        {D(51.2), 51},
        {D(-51.7), -52},
        {0x1p63L - 1, INT64_MAX},
        {-0x1p63L, INT64_MIN},
        {-0x1p63L + 0.5L, INT64_MIN},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Round(value), expected) << static_cast<double>(value);
    }
}

TEST(RoundTest, RefusesWhatAnInt64CannotHold) {
    for (const Extended value :
         {1e19L, -1e19L, 0x1p63L, 0x1p63L - 0.5L, -0x1p63L - 1,
          std::numeric_limits<Extended>::infinity(), std::numeric_limits<Extended>::quiet_NaN()}) {
        try {
            Round(value);
            ADD_FAILURE() << "no error for " << static_cast<double>(value);
        } catch (const EInvalidOp& error) {
            EXPECT_EQ(error.Message(), "Invalid floating point operation");
        }
    }
}

// ---- FormatSettings ----

TEST(FormatSettingsTest, EncodesSeparatorsAsUtf8) {
    // Separators are char32_t code points and come out as one to four UTF-8 bytes.
    EXPECT_EQ(ToUtf8(U'.'), ".");
    EXPECT_EQ(ToUtf8(U','), ",");
    EXPECT_EQ(ToUtf8(U'\u00A0'), "\xC2\xA0");
    EXPECT_EQ(ToUtf8(U'\u066B'), "\xD9\xAB");
    EXPECT_EQ(ToUtf8(U'\u202F'), "\xE2\x80\xAF");
    EXPECT_EQ(ToUtf8(U'\U0001F600'), "\xF0\x9F\x98\x80");
    EXPECT_EQ(ToUtf8(char32_t{0xD800}), "\xEF\xBF\xBD");  // no scalar value: U+FFFD
}

#if defined(__unix__) || defined(__APPLE__)
// Saves LC_ALL, LC_NUMERIC and LANG before each test and restores them after, so the variables a
// test sets do not reach later tests.
class LocaleEnvironment : public ::testing::Test {
  protected:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

    void SetUp() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (const char* value = std::getenv(kVariables[i])) {
                saved_[i] = value;
            }
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (saved_[i]) {
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kVariables[i]);
            }
        }
    }

    // Probes only the numeric category with newlocale and frees the result; a test that needs a
    // missing locale skips.
    static bool Installed(const char* name) {
        const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
        if (locale == static_cast<locale_t>(0)) {
            return false;
        }
        freelocale(locale);
        return true;
    }

  private:
    // An empty optional records a variable that was unset, so TearDown unsets it instead of
    // setting it to an empty value.
    std::optional<std::string> saved_[std::size(kVariables)];
};

TEST_F(LocaleEnvironment, LoadsTheUserLocaleOrTheDefaults) {
    setenv("LC_ALL", "C", 1);
    FormatSettings settings = LoadFormatSettings();
    EXPECT_EQ(settings.DecimalSeparator, U'.');
    EXPECT_EQ(settings.ThousandSeparator, U',');  // the C locale has none: the default

    // An unknown locale name also falls back to '.' and ','.
    setenv("LC_ALL", "no_SUCH.locale", 1);
    settings = LoadFormatSettings();
    EXPECT_EQ(settings.DecimalSeparator, U'.');
    EXPECT_EQ(settings.ThousandSeparator, U',');
}

// LC_ALL overrides LC_NUMERIC, which overrides LANG.
TEST_F(LocaleEnvironment, TakesTheNumericCategoryOfTheUserLocale) {
    if (!Installed("de_DE.UTF-8")) {
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    }
    unsetenv("LC_ALL");
    setenv("LANG", "C", 1);
    setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    FormatSettings settings = LoadFormatSettings();
    EXPECT_EQ(settings.DecimalSeparator, U',');
    EXPECT_EQ(settings.ThousandSeparator, U'.');

    // LC_ALL set to C wins over the de_DE numeric setting still in LC_NUMERIC.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(LoadFormatSettings().DecimalSeparator, U'.');

    unsetenv("LC_ALL");
    unsetenv("LC_NUMERIC");
    // With both cleared, LANG alone supplies the numeric category.
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(LoadFormatSettings().DecimalSeparator, U',');
}
#endif

}  // namespace
}  // namespace calc
