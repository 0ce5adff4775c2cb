#include "format_settings.h"

#include <optional>
#include <string_view>

#include "utf8.h"

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#elif defined(__unix__) || defined(__APPLE__)
#include <langinfo.h>
#include <locale.h>

#include <cstdint>
#include <cstring>
#if defined(__APPLE__)
#include <xlocale.h>
#endif
#else
#include <locale>
#endif

namespace calc {

namespace {

#if defined(_WIN32)

// The user's setting when it is exactly one UTF-16 character.
std::optional<char32_t> UserLocaleCharacter(LCTYPE item) {
    wchar_t buffer[8];
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, buffer, 8);
    if (length != 2) {  // the length counts the terminating null
        return std::nullopt;
    }
    return static_cast<char32_t>(buffer[0]);
}

FormatSettings LoadFromUserLocale() {
    FormatSettings settings;
    if (const auto decimal = UserLocaleCharacter(LOCALE_SDECIMAL)) {
        settings.DecimalSeparator = *decimal;
    }
    if (const auto thousands = UserLocaleCharacter(LOCALE_STHOUSAND)) {
        settings.ThousandSeparator = *thousands;
    }
    return settings;
}

#elif defined(__unix__) || defined(__APPLE__)

// The code point when `bytes` is exactly one well-formed UTF-8 character.
std::optional<char32_t> SingleUtf8Character(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length;
    char32_t codePoint;
    char32_t smallest;
    if (lead < 0x80) {
        length = 1;
        codePoint = lead;
        smallest = 0;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (bytes.size() != length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    return codePoint;
}

// The locale's separator when it is exactly one character. Locales in UTF-8 give it as UTF-8;
// for a single byte of an older 8-bit code set, glibc also gives the character as a wide value.
std::optional<char32_t> LocaleCharacter(locale_t locale, nl_item item,
                                        [[maybe_unused]] nl_item wideItem) {
    const char* bytes = nl_langinfo_l(item, locale);
    if (bytes == nullptr) {
        return std::nullopt;
    }
    if (const auto character = SingleUtf8Character(bytes)) {
        return character;
    }
#if defined(__GLIBC__)
    if (std::strlen(bytes) == 1) {
        // The wide value comes back in place of the string pointer.
        const char* wide = nl_langinfo_l(wideItem, locale);
        std::uint32_t value;
        std::memcpy(&value, &wide, sizeof value);
        if (value != 0 && value <= 0x10FFFF) {
            return static_cast<char32_t>(value);
        }
    }
#endif
    return std::nullopt;
}

FormatSettings LoadFromUserLocale() {
    FormatSettings settings;
    // LC_ALL, LC_NUMERIC or LANG, as the C library resolves an empty locale name.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) {
        return settings;  // an unknown locale name: the defaults
    }
#if defined(__GLIBC__)
    const nl_item decimalWide = _NL_NUMERIC_DECIMAL_POINT_WC;
    const nl_item thousandsWide = _NL_NUMERIC_THOUSANDS_SEP_WC;
#else
    const nl_item decimalWide = RADIXCHAR;
    const nl_item thousandsWide = THOUSEP;
#endif
    if (const auto decimal = LocaleCharacter(locale, RADIXCHAR, decimalWide)) {
        settings.DecimalSeparator = *decimal;
    }
    if (const auto thousands = LocaleCharacter(locale, THOUSEP, thousandsWide)) {
        settings.ThousandSeparator = *thousands;
    }
    freelocale(locale);
    return settings;
}

#else

FormatSettings LoadFromUserLocale() {
    FormatSettings settings;
    try {
        const auto& punctuation = std::use_facet<std::numpunct<wchar_t> >(std::locale(""));
        settings.DecimalSeparator = static_cast<char32_t>(punctuation.decimal_point());
        settings.ThousandSeparator = static_cast<char32_t>(punctuation.thousands_sep());
    } catch (const std::exception&) {
        // an unknown locale name: the defaults
    }
    return settings;
}

#endif

}  // namespace

FormatSettings LoadFormatSettings() {
    return LoadFromUserLocale();
}

std::string ToUtf8(char32_t codePoint) {
    char bytes[4];
    return std::string(bytes, detail::EncodeUtf8(codePoint, bytes));
}

}  // namespace calc
