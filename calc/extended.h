#pragma once

namespace calc {

// The calculators' working precision: a 64-bit significand, rounded to nearest with ties to even.
// On x86-64 with GCC or Clang `long double` is exactly that. Where it is not (MSVC, AArch64), a
// software type with the same interface can stand in here; until then results there may differ
// from the documented ones in the last digits of rare cases.
using Extended = long double;

}  // namespace calc
