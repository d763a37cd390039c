#include "host/platform/inherited_signals.h"

namespace lirawen {

// A Windows program is started with no signal handling of its starter's: there is nothing to
// take back.
void takeDefaultSignalHandling() {}

}  // namespace lirawen
