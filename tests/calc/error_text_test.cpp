/*
 * Checks that MessageWithFullStop adds '.' only when the message's last byte sorts after '.':
 * letters, digits, '?', ':', '/' and bytes above ASCII get one. '.', ')', '!', ',', '-', a blank
 * and the empty message stay as they are.
 */
#include <gtest/gtest.h>

#include "calc/error_text.h"

namespace {

TEST(MessageWithFullStop, AppendsAFullStopOnlyAfterCharactersAboveIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"Floating point division by zero", "Floating point division by zero."},
        {"Ends in a digit 7", "Ends in a digit 7."},
        {"Really?", "Really?."},
        {"Colon:", "Colon:."},
        {"Slash/", "Slash/."},
        {"Already.", "Already."},
        {"Bracket)", "Bracket)"},
        {"Bang!", "Bang!"},
        {"Comma,", "Comma,"},
        {"Dash-", "Dash-"},
        {"Blank ", "Blank "},
        {"Beyond ASCII \xC3\xA9", "Beyond ASCII \xC3\xA9."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(calc::MessageWithFullStop(message), shown) << message;
    }
}

}  // namespace
