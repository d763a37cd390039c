#pragma once

#include <QString>

namespace lirawen {

// Makes the standard output and error reach the console the program was started from where they
// reach nothing yet; redirected streams stay where they were sent. Call before writing to them.
void useStartingConsole();

// Shows why the program ends without a window where the user will see it, besides the line on the
// standard error: a Windows program started from its menu or a shortcut has no standard error
// that anyone reads, so there it is shown in a message box as well.
void showStartFailure(const QString& text);

}  // namespace lirawen
