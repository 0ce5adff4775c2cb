#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "extended.h"
#include "format_settings.h"

namespace calc {

// All texts are UTF-8.

// Decimal text to number. Raises EConvertError "'<text>' is not a valid floating point value".
Extended StrToFloat(std::string_view text, const FormatSettings& settings);

// Number to text in the general format (15 significant digits, plain or scientific).
std::string FloatToStr(Extended value, const FormatSettings& settings);

// Number to text by a digit pattern of the shape "0.00000" or "00.000": m zeros, an optional
// "." and f zeros. Raises std::invalid_argument for a pattern of another shape.
std::string FormatFloat(std::string_view pattern, Extended value, const FormatSettings& settings);

// Integer text (decimal, or hexadecimal after "$", "x", "X", "0x", "0X") to a 32-bit integer.
// Raises EConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// The 32 bits of the value in uppercase hexadecimal, padded with "0" to at least `digits`.
std::string IntToHex(std::int32_t value, int digits);

// To the nearest integer, halves to even. Raises EInvalidOp outside the Int64 range or for NaN.
std::int64_t Round(Extended value);

}  // namespace calc
