/*
 * Converts between decimal text and Extended values. StrToFloat scans blanks, a sign, a mantissa
 * split around the locale's decimal separator and an exponent, then scales the mantissa by one
 * power of ten. FloatToStr and FormatFloat both round through the shared decimal helpers into a
 * small digit buffer, then lay the digits out: general or scientific for the first, a
 * "0.000"-style pattern for the second. StrToInt and IntToHex handle 32-bit integers in decimal or
 * hexadecimal, and Round gives a 64-bit integer. Bad text raises EConvertError quoting the text.
 */
#include "number_text.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "decimal_digits.h"
#include "errors.h"
#include "utf8.h"

namespace calc {

namespace {

// The general format shows 15 significant digits; digit patterns up to all 18 of the decimal
// form.
constexpr int kGeneralPrecision = 15;
// 18 equals the digits the decimal form keeps, so a pattern can show every one of them.
constexpr int kPatternPrecision = 18;
// Decimals beyond any Extended exponent change nothing in the rounding.
constexpr int kUnlimitedDecimals = 9999;

// The text is read rounding to nearest, and an overflow on the way (which makes the text invalid)
// leaves no error flag behind: the caller's rounding mode and error flags (invalid operation,
// division by zero, overflow) are as before when it returns, normally or by an error. Inexact
// and underflow are no errors and stay raised. Saving and loading the whole environment would
// cost more than the conversion itself.
class QuietFloatingPoint {
  public:
    // Records the error flags already raised and the rounding mode, then forces round-to-nearest
    // for the conversion.
    QuietFloatingPoint()
        : errorsBefore_(std::fetestexcept(kErrorFlags)), roundingBefore_(std::fegetround()) {
        if (roundingBefore_ != FE_TONEAREST) {
            std::fesetround(FE_TONEAREST);
        }
    }
    ~QuietFloatingPoint() {
        // Clears only the flags that came on inside the scope; flags the caller had raised stay
        // set.
        const int raised = std::fetestexcept(kErrorFlags) & ~errorsBefore_;
        if (raised != 0) {
            std::feclearexcept(raised);
        }
        if (roundingBefore_ != FE_TONEAREST) {
            std::fesetround(roundingBefore_);
        }
    }
    QuietFloatingPoint(const QuietFloatingPoint&) = delete;
    QuietFloatingPoint& operator=(const QuietFloatingPoint&) = delete;

  private:
    static constexpr int kErrorFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
    int errorsBefore_;
    int roundingBefore_;
};

[[noreturn]] void ThrowInvalidFloat(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message.append(1, '\'').append(text).append("' is not a valid floating point value");
    throw EConvertError(message);
}

[[noreturn]] void ThrowInvalidInteger(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 32);
    message.append(1, '\'').append(text).append("' is not a valid integer value");
    throw EConvertError(message);
}

// The unsigned wrap turns anything below '0' into a large value, so one comparison tests both
// bounds.
bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

// Only spaces count as blanks; a tab or other white space makes the text invalid.
const char* SkipBlanks(const char* p, const char* end) {
    while (p != end && *p == ' ') {
        ++p;
    }
    return p;
}

// An optional "+" or "-"; true for "-".
bool ReadSign(const char*& p, const char* end) {
    // At most one sign is taken; a second one is left for the caller, where it fails as a
    // non-digit.
    if (p != end && (*p == '+' || *p == '-')) {
        return *p++ == '-';
    }
    return false;
}

// Mantissa digits are gathered in an integer while every step stays exact in Extended too, so
// the result equals the digit-by-digit Extended sum; longer mantissas continue in Extended.
constexpr std::uint64_t kExactMantissaLimit =
    std::numeric_limits<Extended>::digits >= 64
        ? (std::numeric_limits<std::uint64_t>::max() - 9) / 10
        : ((std::uint64_t{1} << std::numeric_limits<Extended>::digits) - 9) / 10;

// Splits the mantissa into a part that is exact in 64 bits and pointers to the rest, so short
// texts need no floating-point steps while scanning.
struct MantissaScan {
    std::uint64_t exactPart = 0;
    // Digits that did not fit into exactPart: the rest of the integer run, then the fraction run.
    const char* integerTail = nullptr;
    const char* integerEnd = nullptr;
    const char* fractionTail = nullptr;
    const char* fractionEnd = nullptr;
    std::int64_t fractionDigits = 0;

    // Reads a run of digits from p; returns where it ends.
    const char* ReadRun(const char* p, const char* end, const char*& tail) {
        // Once tail is set, later digits of the run only advance p. AppendDigits replays them from
        // tail, and the fraction count still includes them.
        tail = nullptr;
        for (; p != end && IsDigit(*p); ++p) {
            if (tail == nullptr) {
                // A digit is taken only while exactPart*10+9 stays within range. With a 64-bit
                // significand, every mantissa of up to 19 digits stays exact.
                if (exactPart <= kExactMantissaLimit) {
                    exactPart = exactPart * 10 + static_cast<unsigned>(*p - '0');
                } else {
                    tail = p;
                }
            }
        }
        return p;
    }
};

// Continues digit by digit in Extended, rounding at each multiply and add.
Extended AppendDigits(Extended value, const char* p, const char* end) {
    for (; p != end; ++p) {
        value *= 10;
        value += static_cast<unsigned>(*p - '0');
    }
    return value;
}

Extended MantissaValue(const MantissaScan& scan) {
    // exactPart is below 2^digits of Extended, so this conversion is exact.
    Extended value = static_cast<Extended>(scan.exactPart);
    if (scan.integerTail != nullptr) {
        value = AppendDigits(value, scan.integerTail, scan.integerEnd);
    }
    if (scan.fractionTail != nullptr) {  // once the integer run overflowed, the whole fraction run
        value = AppendDigits(value, scan.fractionTail, scan.fractionEnd);
    }
    return value;
}

struct DigitText {
    char digits[18];
    int count = 0;  // 0 for a value that has become zero
    int exponent = 0;
};

// Example: 1/3 at precision 15 gives the digits "333333333333333", count 15 and exponent 0.
DigitText RoundedDigits(Extended value, int precision, int decimals) {
    DigitText text;
    if (value == 0) {
        return text;
    }
    const detail::RoundedDecimal rounded =
        detail::RoundDecimal(detail::ToDecimalForm(std::fabs(value)), precision, decimals);
    text.count = rounded.count;
    // A value rounded away to zero also gets exponent 0, so callers can test count alone.
    text.exponent = rounded.count == 0 ? 0 : rounded.exponent;
    detail::WriteDigits(rounded.digits, rounded.count, text.digits);
    return text;
}

// Writes no "+" and no leading zeros: for example, -5 gives "E-5" and 20 gives "E20".
char* WriteExponent(char* out, int exponent) {
    *out++ = 'E';
    if (exponent < 0) {
        *out++ = '-';
        exponent = -exponent;
    }
    char reversed[8];
    int length = 0;
    do {
        reversed[length++] = static_cast<char>('0' + exponent % 10);
        exponent /= 10;
    } while (exponent != 0);
    while (length > 0) {
        *out++ = reversed[--length];
    }
    return out;
}

struct DigitPattern {
    std::size_t integerDigits;
    std::size_t decimals;
};

// "0.00000", "00.000", "0": one or more "0", optionally "." and any number of "0".
DigitPattern ParsePattern(std::string_view pattern) {
    // "00.000" gives 2 integer digits and 3 decimals, and "0." gives 1 and 0. ".00" or "0,0" throw
    // std::invalid_argument, not EConvertError.
    std::size_t i = 0;
    while (i < pattern.size() && pattern[i] == '0') {
        ++i;
    }
    const std::size_t integerDigits = i;
    std::size_t decimals = 0;
    if (i < pattern.size() && pattern[i] == '.') {
        const std::size_t first = ++i;
        while (i < pattern.size() && pattern[i] == '0') {
            ++i;
        }
        decimals = i - first;
    }
    if (integerDigits == 0 || i != pattern.size()) {
        throw std::invalid_argument("FormatFloat: unsupported pattern '" + std::string(pattern) +
                                    "'");
    }
    return {integerDigits, decimals};
}

}  // namespace

Extended StrToFloat(std::string_view text, const FormatSettings& settings) {
    char separator[4];
    // The separator is compared as its UTF-8 bytes, so a separator beyond ASCII must match its
    // whole byte sequence.
    const std::size_t separatorLength = detail::EncodeUtf8(settings.DecimalSeparator, separator);

    const char* const end = text.data() + text.size();
    const char* p = SkipBlanks(text.data(), end);
    const bool negative = ReadSign(p, end);

    MantissaScan scan;
    const char* const mantissaStart = p;
    p = scan.integerEnd = scan.ReadRun(p, end, scan.integerTail);
    // The separator is tested only when at least its length remains, so memcmp never reads past
    // end.
    if (static_cast<std::size_t>(end - p) >= separatorLength &&
        std::memcmp(p, separator, separatorLength) == 0) {
        const char* const fractionStart = p + separatorLength;
        p = scan.fractionEnd = scan.ReadRun(fractionStart, end, scan.fractionTail);
        // Example: for "0.0025", the leading zeros add nothing to exactPart, leaving 25 with
        // fractionDigits 4, so the scaling below applies 10^-4.
        scan.fractionDigits = p - fractionStart;
    }
    if (p == mantissaStart) {
        ThrowInvalidFloat(text);
    }

    int exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        const bool negativeExponent = ReadSign(p, end);
        // Digits are taken until the value reaches 500; one more digit makes the text invalid.
        while (p != end && IsDigit(*p) && exponent < 500) {
            exponent = exponent * 10 + (*p - '0');
            ++p;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    // Trailing spaces are allowed. Anything else after the number, including a second separator,
    // rejects the whole text.
    if (SkipBlanks(p, end) != end) {
        ThrowInvalidFloat(text);
    }

    Extended value;
    {
        // The inner scope limits the guard to the arithmetic. A throw inside still restores the
        // flags, because the destructor runs during unwinding.
        QuietFloatingPoint quiet;
        const Extended mantissa = MantissaValue(scan);
        // For "1.5E+20" the mantissa is 15 and fractionDigits is 1, so the scale is 10^19.
        value = detail::ScaleByPowerOfTen(mantissa, exponent - scan.fractionDigits);
        // An infinite mantissa or result rejects the text as invalid rather than raising
        // EOverflow.
        if (!std::isfinite(mantissa) || !std::isfinite(value)) {
            ThrowInvalidFloat(text);
        }
    }
    // The sign is applied last, so "-0" gives negative zero.
    return negative ? -value : value;
}

std::string FloatToStr(Extended value, const FormatSettings& settings) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    // kUnlimitedDecimals lets precision alone decide the digits: 81920 gives "8192" with exponent
    // 5.
    const DigitText rounded = RoundedDigits(value, kGeneralPrecision, kUnlimitedDecimals);
    if (rounded.count == 0) {
        return "0";
    }
    char separator[4];
    const std::size_t separatorLength = detail::EncodeUtf8(settings.DecimalSeparator, separator);

    // Longest text: "-0" separator "000" and 15 digits, or a scientific form with a 4-digit
    // exponent.
    char buffer[40];
    char* out = buffer;
    if (value < 0) {
        *out++ = '-';
    }
    const int count = rounded.count;
    const int exponent = rounded.exponent;
    const char* const digits = rounded.digits;
    const auto putSeparator = [&] { out = std::copy_n(separator, separatorLength, out); };
    // 1.5E+20 has the digits "15" and exponent 21, written as "1.5E20". 0.0000625 has exponent -4
    // and becomes "6.25E-5", while 0.00125 (exponent -2) stays fixed.
    if (exponent > kGeneralPrecision || exponent < -3) {
        *out++ = digits[0];
        if (count > 1) {
            putSeparator();
            out = std::copy(digits + 1, digits + count, out);
        }
        out = WriteExponent(out, exponent - 1);
    } else if (exponent > 0) {
        // Whole numbers pad zeros to the exponent: "8192" with exponent 5 becomes "81920".
        if (count <= exponent) {
            out = std::copy(digits, digits + count, out);
            out = std::fill_n(out, exponent - count, '0');
        } else {
            out = std::copy(digits, digits + exponent, out);
            putSeparator();
            out = std::copy(digits + exponent, digits + count, out);
        }
    } else {
        *out++ = '0';
        // Values below 1: 0.0025 has the digits "25" and exponent -2, giving "0." then "00" then
        // "25".
        putSeparator();
        out = std::fill_n(out, -exponent, '0');
        out = std::copy(digits, digits + count, out);
    }
    return std::string(buffer, out);
}

// The pattern is parsed before the value is looked at, so a bad pattern throws even for NaN or
// infinity.
std::string FormatFloat(std::string_view pattern, Extended value, const FormatSettings& settings) {
    const DigitPattern shape = ParsePattern(pattern);
    if (!std::isfinite(value)) {
        return FloatToStr(value, settings);
    }
    const int decimals =
        static_cast<int>(std::min<std::size_t>(shape.decimals, kUnlimitedDecimals));
    // Rounds at the pattern's decimals, keeping up to 18 significant digits: 32.768 with "00.000"
    // keeps min(18, 2+3) = 5 digits.
    const DigitText rounded = RoundedDigits(value, kPatternPrecision, decimals);
    // Values of 10^18 or more ignore the pattern and take the general format.
    if (rounded.exponent > kPatternPrecision) {
        return FloatToStr(value, settings);
    }
    char separator[4];
    const std::size_t separatorLength = detail::EncodeUtf8(settings.DecimalSeparator, separator);

    // The integer digits come from the exponent. For values below 1 they are none, and the
    // pattern's zeros supply the "0".
    const std::size_t integerDigits = static_cast<std::size_t>(std::max(rounded.exponent, 0));
    std::string text;
    text.reserve(1 + std::max(integerDigits, shape.integerDigits) + separatorLength +
                 shape.decimals);
    // A negative value that rounds to zero gets no "-": -0.000004 with "0.00000" gives "0.00000",
    // while -0.000006 gives "-0.00001".
    if (value < 0 && rounded.count > 0) {
        text += '-';
    }
    // Positions past the digits of the rounded value, the 18th significant digit included, are 0.
    const auto digitAt = [&](std::int64_t position) {
        // Positions before the first digit or past count give '0'.
        return position >= 0 && position < rounded.count ? rounded.digits[position] : '0';
    };
    if (shape.integerDigits > integerDigits) {
        text.append(shape.integerDigits - integerDigits, '0');
    }
    for (std::size_t i = 0; i < integerDigits; ++i) {
        text += digitAt(static_cast<std::int64_t>(i));
    }
    if (shape.decimals > 0) {
        text.append(separator, separatorLength);
        for (std::size_t i = 0; i < shape.decimals; ++i) {
            // Decimal i is the digit at position exponent+i. For 0.0025 with "0.00000", positions
            // -2..2 give "00250".
            text += digitAt(rounded.exponent + static_cast<std::int64_t>(i));
        }
    }
    return text;
}

// Hexadecimal follows "$", "x", "X" or "0x" after the sign. Blanks are skipped only before the
// number; trailing blanks make the text invalid.
std::int32_t StrToInt(std::string_view text) {
    const char* const end = text.data() + text.size();
    const char* p = SkipBlanks(text.data(), end);
    const bool negative = ReadSign(p, end);
    bool hexadecimal = false;
    if (p != end && (*p == '$' || *p == 'x' || *p == 'X')) {
        hexadecimal = true;
        ++p;
    } else if (end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        hexadecimal = true;
        p += 2;
    }
    if (p == end) {
        ThrowInvalidInteger(text);
    }

    if (hexadecimal) {
        std::uint32_t bits = 0;
        // Up to 8 significant hex digits are allowed, so "$FFFFFFFF" reads as -1 and "-$1" also
        // reads as -1.
        int significantDigits = 0;
        for (; p != end; ++p) {
            const char c = *p;
            unsigned digit;
            if (IsDigit(c)) {
                digit = static_cast<unsigned>(c - '0');
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<unsigned>(c - 'A' + 10);
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<unsigned>(c - 'a' + 10);
            } else {
                ThrowInvalidInteger(text);
            }
            if (bits == 0 && digit == 0) {
                continue;  // leading zeros are not significant
            }
            if (++significantDigits > 8) {
                ThrowInvalidInteger(text);
            }
            bits = (bits << 4) | digit;
        }
        // The 32 bits are two's complement; a "-" negates them with wrap-around.
        return static_cast<std::int32_t>(negative ? 0U - bits : bits);
    }

    // The limit admits -2147483648 but not +2147483648. Checking after each digit keeps magnitude
    // far below 2^64.
    const std::uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
    std::uint64_t magnitude = 0;
    for (; p != end; ++p) {
        if (!IsDigit(*p)) {
            ThrowInvalidInteger(text);
        }
        magnitude = magnitude * 10 + static_cast<unsigned>(*p - '0');
        if (magnitude > limit) {
            ThrowInvalidInteger(text);
        }
    }
    return static_cast<std::int32_t>(negative ? 0 - magnitude : magnitude);
}

// Gives the uppercase hex of the 32-bit two's-complement pattern, left-padded with "0" to at least
// `digits` and never cut: (-1, 4) gives "FFFFFFFF" and (10, 2) gives "0A".
std::string IntToHex(std::int32_t value, int digits) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::uint32_t bits = static_cast<std::uint32_t>(value);
    char reversed[8];
    int count = 0;
    do {
        reversed[count++] = kHexDigits[bits & 0xF];
        bits >>= 4;
    } while (bits != 0);
    std::string text(static_cast<std::size_t>(std::max(digits - count, 0)), '0');
    while (count > 0) {
        text += reversed[--count];
    }
    return text;
}

// Under the default mode 2.5 gives 2 and 3.5 gives 4. NaN or a result outside the int64 range
// raises EInvalidOp instead of converting.
std::int64_t Round(Extended value) {
    if (std::isnan(value)) {
        throw EInvalidOp();
    }
    // Under the current rounding mode, to nearest with ties to even.
    const Extended rounded = std::nearbyint(value);
    // The upper bound is exclusive because 2^63 itself does not fit; the negated test also rejects
    // infinities.
    if (!(rounded >= -0x1p63L && rounded < 0x1p63L)) {
        throw EInvalidOp();
    }
    return static_cast<std::int64_t>(rounded);
}

}  // namespace calc
