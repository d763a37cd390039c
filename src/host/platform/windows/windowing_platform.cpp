#include "host/platform/windowing_platform.h"

namespace lirawen {

// Windows has one windowing platform, always there in a desktop session: Qt's own choice
// stands, and starting it cannot fail for want of a display.
bool selectWindowingPlatform() {
    return true;
}

void beginConnectingToDisplay() {}

void endConnectingToDisplay() {}

}  // namespace lirawen
