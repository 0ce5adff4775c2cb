#include "error_text.h"

namespace calc {

std::string MessageWithFullStop(const std::string& message) {
    if (message.empty()) {
        return message;
    }
    // In UTF-8 the last byte of a character beyond ASCII is above 0x7F, so one byte decides.
    const auto last = static_cast<unsigned char>(message.back());
    return last > 0x2E ? message + "." : message;
}

}  // namespace calc
