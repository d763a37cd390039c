#include "host/platform/console.h"

namespace lirawen {

// A program started from a terminal inherits its streams; there is nothing to attach.
void useStartingConsole() {}

// Started from a terminal, the user reads the line there; started from a desktop's menu, the
// standard error goes to the session's log, where a desktop program's messages are looked for.
void showStartFailure(const QString&) {}

}  // namespace lirawen
