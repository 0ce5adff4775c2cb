#include "calculators.h"
#include "checked_math.h"
#include "errors.h"
#include "number_text.h"
#include "register_text.h"

namespace calc {

namespace {

// The shunt voltage at full scale, in volts.
constexpr Extended kFullScaleShuntVolts = 0.08192L;
// The chip's calibration constant.
constexpr Extended kCalibrationConstant = 0.00512L;
constexpr Extended kSecondScalingDivisor = 32.768L;
// Current steps at full scale: 2 to the 15th.
constexpr Extended kCurrentSteps = 32768.0L;

// 0 switches current and power measurement off and the top bit is void, so only these reach the
// chip as written.
constexpr double kLowestCalibration = 1;
constexpr double kHighestCalibration = 32767;

}  // namespace

CalibrationResult CalculateCalibration(std::string_view shuntText, std::string_view addressText,
                                       const FormatSettings& settings, const OutputSink& sink) {
    CalibrationResult result;
    result.resistor = StoreDouble(StrToFloat(shuntText, settings));
    result.amps = StoreDouble(Divide(kFullScaleShuntVolts, result.resistor));
    sink(Output::MaxCurrent, FormatFloat("00.000", result.amps, settings));

    const double currentLsb = StoreDouble(Divide(result.amps, kCurrentSteps));
    double calibration =
        StoreDouble(Divide(kCalibrationConstant, Multiply(currentLsb, result.resistor)));
    calibration = StoreDouble(static_cast<Extended>(
        Round(Divide(Multiply(calibration, result.amps), kSecondScalingDivisor))));
    result.calibration = calibration;

    const std::string calibrationText = FloatToStr(calibration, settings);
    sink(Output::CalibrationDecimal, calibrationText);

    // Printing only the low 16 bits of a larger or negative value would misprogram the chip.
    if (calibration < kLowestCalibration || calibration > kHighestCalibration) {
        throw ERangeError("The calibration value " + calibrationText +
                          " is outside the range 1 to 32767 that the calibration register holds");
    }

    result.word = static_cast<std::uint16_t>(StrToInt(calibrationText) & 0xFFFF);
    const RegisterWordText word = SplitRegisterWord(result.word);
    sink(Output::CalibrationBytes, BytePairText(word.high, word.low));
    sink(Output::CalibrationCommand,
         I2CWriteCommand(addressText, kCalibrationRegisterPointer, word.high, word.low));
    return result;
}

}  // namespace calc
