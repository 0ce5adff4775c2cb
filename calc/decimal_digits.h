#pragma once

#include <cstdint>

#include "extended.h"

// The decimal arithmetic shared by the number-text conversions.
namespace calc::detail {

// x times 10^k (k > 0) or x divided by 10^-k (k < 0), in steps rounded to nearest: first by the
// Extended nearest 10^(|k| mod 32), then by the one nearest 10^(32 * ((|k| div 32) mod 16)), then
// by the one nearest 10^(512 * (|k| div 512)); the last two are skipped when they are 1. A k of
// -5120 or less gives zero, one of 5120 or more an infinity (zero stays zero). An overflow shows
// as an infinite result.
Extended ScaleByPowerOfTen(Extended x, std::int64_t k);

// A finite, non-zero magnitude as 18 significant digits: magnitude = 0.digits * 10^exponent,
// with digits in [10^17, 10^18) rounded to nearest (ties to even) in Extended arithmetic.
struct DecimalForm {
    std::uint64_t digits;
    int exponent;
};
DecimalForm ToDecimalForm(Extended magnitude);

// The first n = min(precision, exponent + decimals) digits of a decimal form, halves rounded
// away from zero on the 18 digits, trailing zeros dropped. `count` is 0 for a value that became
// zero; otherwise value = digits * 10^(exponent - count) and `digits` has exactly `count` digits.
struct RoundedDecimal {
    std::uint64_t digits;
    int count;
    int exponent;
};
RoundedDecimal RoundDecimal(DecimalForm form, int precision, int decimals);

// Writes the `count` digits of `digits` (leading zeros included) to out[0..count).
void WriteDigits(std::uint64_t digits, int count, char* out);

}  // namespace calc::detail
