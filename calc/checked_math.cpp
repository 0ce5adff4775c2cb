/*
 * Wraps Extended division, multiplication and narrowing to double, so that a floating-point fault
 * becomes an exception at the operation that caused it rather than an infinity or NaN flowing on
 * into later results.
 */
#include "checked_math.h"

#include <cmath>

#include "errors.h"

namespace calc {

Extended Divide(Extended dividend, Extended divisor) {
    if (divisor == 0) {
        // 0/0 and NaN/0 are invalid rather than a zero divide: 5/0 gives EZeroDivide, 0/0 gives
        // EInvalidOp.
        if (dividend == 0 || std::isnan(dividend)) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    const Extended quotient = dividend / divisor;
    // An infinite dividend passes through; only a finite one that overflows counts.
    if (std::isinf(quotient) && std::isfinite(dividend)) {
        throw EOverflow();
    }
    return quotient;
}

Extended Multiply(Extended a, Extended b) {
    const Extended product = a * b;
    if (std::isinf(product) && std::isfinite(a) && std::isfinite(b)) {
        throw EOverflow();
    }
    if (std::isnan(product) && !std::isnan(a) && !std::isnan(b)) {
        throw EInvalidOp();  // zero times infinity
    }
    return product;
}

double StoreDouble(Extended value) {
    const double stored = static_cast<double>(value);
    if (std::isinf(stored) && std::isfinite(value)) {
        throw EOverflow();
    }
    return stored;
}

}  // namespace calc
