#include "decimal_digits.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

namespace calc::detail {

namespace {

// The Extended values nearest the powers of ten (the compiler rounds literals correctly).
constexpr Extended kSmallPowers[32] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                                       1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
                                       1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L,
                                       1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
#if LDBL_MAX_10_EXP >= 4932
constexpr Extended kMediumPowers[16] = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L,
                                        1e192L, 1e224L, 1e256L, 1e288L, 1e320L, 1e352L,
                                        1e384L, 1e416L, 1e448L, 1e480L};
constexpr Extended kLargePowers[10] = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                       1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};
#else
// A narrower long double (MSVC): the larger powers are beyond its range.
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
constexpr Extended kMediumPowers[16] = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L,
                                        1e192L, 1e224L, 1e256L, 1e288L, kInf,   kInf,
                                        kInf,   kInf,   kInf,   kInf};
constexpr Extended kLargePowers[10] = {1e0L, kInf, kInf, kInf, kInf, kInf, kInf, kInf, kInf, kInf};
#endif

constexpr std::array<std::uint64_t, 19> MakePowersOfTen() {
    std::array<std::uint64_t, 19> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}
constexpr std::array<std::uint64_t, 19> kPowersU64 = MakePowersOfTen();

constexpr Extended k1e17 = 1e17L;
constexpr Extended k1e18 = 1e18L;

constexpr Extended PowerOfTwo(int n) {
    Extended result = 1;
    for (int i = 0; i < n; ++i) {
        result *= 2;
    }
    return result;
}

// 2^(significand bits - 1): adding and subtracting it rounds a smaller non-negative value to an
// integer under the current rounding mode (to nearest, ties to even), without a library call.
constexpr Extended kRoundingMagic = PowerOfTwo(std::numeric_limits<Extended>::digits - 1);

Extended RoundToInteger(Extended x) {
    if (x >= kRoundingMagic) {
        return x;  // already an integer
    }
    const Extended shifted = x + kRoundingMagic;
    return shifted - kRoundingMagic;
}

}  // namespace

Extended ScaleByPowerOfTen(Extended x, std::int64_t k) {
    if (k == 0) {
        return x;
    }
    const bool divide = k < 0;
    const std::uint64_t n =
        divide ? 0 - static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
    if (n >= 5120) {
        if (divide) {
            return std::copysign(Extended{0}, x);
        }
        return x == 0 ? x : std::copysign(std::numeric_limits<Extended>::infinity(), x);
    }
    const Extended small = kSmallPowers[n % 32];
    const std::uint64_t medium = (n / 32) % 16;
    const std::uint64_t large = n / 512;
    if (divide) {
        x /= small;
        if (medium != 0) {
            x /= kMediumPowers[medium];
        }
        if (large != 0) {
            x /= kLargePowers[large];
        }
    } else {
        x *= small;
        if (medium != 0) {
            x *= kMediumPowers[medium];
        }
        if (large != 0) {
            x *= kLargePowers[large];
        }
    }
    return x;
}

DecimalForm ToDecimalForm(Extended magnitude) {
    // First guess at the decimal exponent from the binary one: floor(e * log10(2)) + 1, with
    // log10(2) taken a little low, so the guess is the true exponent or one below it.
    int exponent = ((std::ilogb(magnitude) * 19728) >> 16) + 1;
    Extended scaled = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        scaled = RoundToInteger(ScaleByPowerOfTen(magnitude, 18 - exponent));
        if (scaled >= k1e18) {
            ++exponent;
        } else if (scaled < k1e17) {
            --exponent;
        } else {
            return {static_cast<std::uint64_t>(scaled), exponent};
        }
    }
    // Not reached for Extended values; kept so that the digits are always in range.
    if (scaled >= k1e18) {
        return {kPowersU64[17], exponent};
    }
    return {static_cast<std::uint64_t>(scaled) * 10, exponent};
}

RoundedDecimal RoundDecimal(DecimalForm form, int precision, int decimals) {
    const std::int64_t wanted = static_cast<std::int64_t>(form.exponent) + decimals;
    const std::int64_t n = wanted < precision ? wanted : precision;
    if (n < 0) {
        return {0, 0, 0};
    }
    RoundedDecimal result{form.digits, 18, form.exponent};
    if (n < 18) {
        const std::uint64_t unit = kPowersU64[18 - n];
        result.digits = form.digits / unit;
        result.count = static_cast<int>(n);
        if (form.digits % unit >= 5 * kPowersU64[17 - n]) {
            ++result.digits;
            if (result.digits == kPowersU64[n]) {  // the carry ran past the first digit
                result.digits = 1;
                result.count = 1;
                ++result.exponent;
            }
        } else if (result.digits == 0) {
            return {0, 0, 0};
        }
    }
    while (result.digits % 10 == 0) {
        result.digits /= 10;
        --result.count;
    }
    return result;
}

void WriteDigits(std::uint64_t digits, int count, char* out) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    int i = count;
    while (i >= 2) {
        const unsigned pair = static_cast<unsigned>(digits % 100) * 2;
        digits /= 100;
        out[--i] = kPairs[pair + 1];
        out[--i] = kPairs[pair];
    }
    if (i == 1) {
        out[0] = static_cast<char>('0' + digits % 10);
    }
}

}  // namespace calc::detail
