#pragma once

#include <string>

namespace calc {

// The locale conventions that number texts follow. Passed to every operation that reads or
// writes a decimal text; there is no global copy.
struct FormatSettings {
    char32_t DecimalSeparator = U'.';
    char32_t ThousandSeparator = U',';  // loaded with the decimal separator; no operation uses it
};

// The settings of the user's locale (LC_NUMERIC, LC_ALL or LANG): a separator that is exactly one
// character is taken, anything else falls back to the defaults.
FormatSettings LoadFormatSettings();

// One code point as UTF-8.
std::string ToUtf8(char32_t codePoint);

}  // namespace calc
