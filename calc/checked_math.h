#pragma once

#include "extended.h"

namespace calc {

// Extended arithmetic that raises the floating-point errors at the failing operation:
// EZeroDivide for x/0 (x non-zero), EInvalidOp for 0/0, EOverflow for a result beyond range.
Extended Divide(Extended dividend, Extended divisor);
Extended Multiply(Extended a, Extended b);

// A store into a Double: rounds to nearest, raises EOverflow beyond the Double range;
// a value too small becomes subnormal or zero without error.
double StoreDouble(Extended value);

}  // namespace calc
