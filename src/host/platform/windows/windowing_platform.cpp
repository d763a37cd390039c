#include "host/platform/windowing_platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace lirawen {

namespace {

const char* const PlatformVariable = "QT_QPA_PLATFORM";
bool platformChosenHere = false;

}  // namespace

// Windows has one windowing platform, always there in a desktop session: starting it cannot
// fail for want of a display.
bool selectWindowingPlatform() {
    return true;
}

// Qt's own font engine on Windows lays a classic bitmap face's glyphs at advances of its own
// ("m" drawn as "rr"); FreeType draws a caption not taken from the built-in strikes exactly as
// on Linux. The setting is the toolbar's alone: the user's own choice stands, and the programs
// the toolbar starts get the environment it was started with.
void beginConnectingToDisplay() {
    if (qEnvironmentVariableIsSet(PlatformVariable)) return;
    qputenv(PlatformVariable, QByteArrayLiteral("windows:fontengine=freetype"));
    platformChosenHere = true;
}

void endConnectingToDisplay() {
    if (!platformChosenHere) return;
    qunsetenv(PlatformVariable);
    platformChosenHere = false;
}

}  // namespace lirawen
