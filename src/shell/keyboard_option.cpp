#include "keyboard_option.h"

namespace lirawen {

bool keyboardModeAsked(const QStringList& arguments, const QByteArray& variable) {
    if (!variable.isEmpty() && variable != "0") return true;
    return arguments.indexOf(QLatin1String(KeyboardOption), 1) != -1;
}

}  // namespace lirawen
