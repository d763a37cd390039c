#include "host/platform/console.h"

namespace lirawen {

// A program started from a terminal inherits its streams; there is nothing to attach.
void useStartingConsole() {}

}  // namespace lirawen
