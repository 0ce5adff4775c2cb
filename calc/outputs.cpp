/*
 * Gives each Output the caption shown under its box, used as the readable label next to each
 * computed text.
 */
#include "outputs.h"

namespace calc {

std::string_view Caption(Output output) {
    switch (output) {
        case Output::MaxCurrent:
            return "Max current in Decimal Amps";
        case Output::CalibrationDecimal:
            return "Calibration Register (Dec)";
        case Output::CalibrationBytes:
            return "Calibration (Hex)";
        case Output::CalibrationCommand:
            return "I2C string for the calibration register";
        case Output::ConfigurationCommand:
            return "Configuration Register entry";
        case Output::Ohms:
            return "Result ohms";
        case Output::Amps:
            return "Amps through shunt";
    }
    // Reached only for a value outside the listed enumerators; the caption is then empty.
    return {};
}

}  // namespace calc
