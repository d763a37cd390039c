/*
 * Checks that keyboard mode is asked for when --keyboard appears anywhere among the arguments, or
 * when the variable's value asks for it. An empty value or "0" leaves it off, but the option still
 * turns it on when the value is "0".
 */
#include <gtest/gtest.h>

#include "shell/command_line.h"
#include "shell/keyboard_option.h"

namespace lirawen {
namespace {

TEST(KeyboardOption, AskedByTheOptionOrTheVariable) {
    struct AskCase {
        QStringList arguments;
        const char* variable;
        bool asked;
    };
    for (const AskCase& c : {
             AskCase{{}, "", false},
             AskCase{{"--keyboard"}, "", true},
             AskCase{{"--version", "--keyboard"}, "", true},
             AskCase{{}, "1", true},
             AskCase{{}, "yes", true},
             AskCase{{}, "0", false},
             AskCase{{"--keyboard"}, "0", true},
         }) {
        // Labels any failure with the arguments and the variable's value, so a failing case in the
        // loop can be told apart.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString() + " / " + c.variable);
        const ParsedCommandLine line = parseCommandLine(c.arguments);
        // The cases rely on parsing succeeding, so a missing options result stops this case before
        // it is dereferenced.
        ASSERT_TRUE(line.options);
        EXPECT_EQ(keyboardModeAsked(line.options->keyboard, QByteArray(c.variable)), c.asked);
    }
}

}  // namespace
}  // namespace lirawen
