/*
 * Tests the checked Extended arithmetic. Divide and Multiply raise EZeroDivide, EInvalidOp or
 * EOverflow for a division by zero, for zero over zero or for a result beyond Extended.
 * StoreDouble narrows to a Double, raises EOverflow only beyond the Double range and turns
 * underflow into zero. The errors are also caught through their bases EMathError, EExternal and
 * Exception.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/checked_math.h"
#include "calc/errors.h"

namespace {

using calc::Extended;

TEST(CheckedMath, DivisionRaisesTheErrorOfEachFailingCase) {
    EXPECT_THROW(calc::Divide(1, 0), calc::EZeroDivide);
    EXPECT_THROW(calc::Divide(-1, 0), calc::EZeroDivide);
    EXPECT_THROW(calc::Divide(0, 0), calc::EInvalidOp);
    // 1e4000 / 1e-4000 = 1e8000, beyond Extended; the reverse gives 1e-8000, which becomes zero.
    EXPECT_THROW(calc::Divide(1e4000L, 1e-4000L), calc::EOverflow);
    EXPECT_EQ(calc::Divide(1e-4000L, 1e4000L), 0);  // underflow is no error
    EXPECT_EQ(calc::Divide(1, 4), 0.25L);
}

TEST(CheckedMath, ErrorsCarryTheirMessagesAndHierarchy) {
    try {
        calc::Divide(1, 0);
        FAIL();
    } catch (const calc::EMathError& error) {
        EXPECT_EQ(error.Message(), "Floating point division by zero");
    }
    try {
        calc::Divide(0, 0);
        FAIL();
    } catch (const calc::EExternal& error) {
        EXPECT_EQ(error.Message(), "Invalid floating point operation");
    }
    try {
        calc::StoreDouble(1e400L);
        FAIL();
    } catch (const calc::Exception& error) {
        EXPECT_EQ(error.Message(), "Floating point overflow");
    }
}

TEST(CheckedMath, StoreIntoDoubleRoundsAndFailsOnlyBeyondItsRange) {
    EXPECT_THROW(calc::StoreDouble(-1e400L), calc::EOverflow);
    EXPECT_THROW(calc::Multiply(1e4000L, 1e4000L), calc::EOverflow);
    // 1e-400 fits an Extended but is below the smallest Double, so it stores as zero.
    EXPECT_EQ(calc::StoreDouble(1e-400L), 0.0);
    EXPECT_EQ(calc::StoreDouble(0.1L), 0.1);  // rounded once more, to the Double nearest
    EXPECT_EQ(calc::StoreDouble(static_cast<Extended>(1.7976931348623157e308)),
              1.7976931348623157e308);
    // After a failure the next operation runs normally: nothing is left pending.
    EXPECT_THROW(calc::Divide(0, 0), calc::EInvalidOp);
    EXPECT_EQ(calc::Divide(3, 2), 1.5L);
}

}  // namespace
