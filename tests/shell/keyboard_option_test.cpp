#include <gtest/gtest.h>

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
             AskCase{{"lirawen"}, "", false},
             AskCase{{"lirawen", "--keyboard"}, "", true},
             AskCase{{"lirawen", "-platform", "xcb", "--keyboard"}, "", true},
             AskCase{{"lirawen", "--keyboards"}, "", false},
             AskCase{{"--keyboard"}, "", false},  // the program's own name
             AskCase{{"lirawen"}, "1", true},
             AskCase{{"lirawen"}, "yes", true},
             AskCase{{"lirawen"}, "0", false},
         }) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString() + " / " + c.variable);
        EXPECT_EQ(keyboardModeAsked(c.arguments, QByteArray(c.variable)), c.asked);
    }
}

}  // namespace
}  // namespace lirawen
