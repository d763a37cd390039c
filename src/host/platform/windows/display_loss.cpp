#include "host/platform/display_loss.h"

namespace lirawen {

// A Windows program draws on its own session's desktop, which outlives it: there is no
// connection to a display that could be lost while it runs.
void endProgramOnDisplayLoss() {}

}  // namespace lirawen
