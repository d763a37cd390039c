/*
 * Keyboard mode is asked for by the option, or by a variable that is neither empty nor "0".
 */
#include "shell/keyboard_option.h"

namespace lirawen {

bool keyboardModeAsked(bool optionGiven, const QByteArray& variable) {
    return optionGiven || (!variable.isEmpty() && variable != "0");
}

}  // namespace lirawen
