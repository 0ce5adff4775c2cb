#pragma once

#include <string>

namespace calc {

// The text of an error box: the message with "." appended when its last character lies above
// U+002E (a letter, a digit, "?", ":", "/" or anything beyond ASCII). Empty stays empty.
std::string MessageWithFullStop(const std::string& message);

}  // namespace calc
