/*
 * Ohm's-law helpers: CalculateOhms finds the shunt resistance from amps and millivolts,
 * CalculateAmps the current from millivolts and ohms, and each sends one formatted result to the
 * sink.
 */
#include "calculators.h"
#include "checked_math.h"
#include "number_text.h"

namespace calc {

void CalculateOhms(std::string_view ampsText, std::string_view millivoltsText,
                   const FormatSettings& settings, const OutputSink& sink) {
    const double amps = StoreDouble(StrToFloat(ampsText, settings));
    double volts = StoreDouble(StrToFloat(millivoltsText, settings));
    // Millivolts become volts before dividing: 75 mV at 5 A gives 0.075 / 5, shown as "0.01500
    // ohms".
    volts = StoreDouble(Divide(volts, 1000));
    const Extended ohms = Divide(volts, amps);
    sink(Output::Ohms, FormatFloat("0.00000", ohms, settings) + " ohms");
}

void CalculateAmps(std::string_view millivoltsText, std::string_view ohmsText,
                   const FormatSettings& settings, const OutputSink& sink) {
    const double volts = StoreDouble(Divide(StrToFloat(millivoltsText, settings), 1000));
    const double ohms = StoreDouble(StrToFloat(ohmsText, settings));
    const Extended amps = Divide(volts, ohms);
    sink(Output::Amps, FloatToStr(amps, settings) + " amps");
}

}  // namespace calc
