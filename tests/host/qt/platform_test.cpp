/*
 * Checks that selectWindowingPlatform sets QT_QPA_PLATFORM to xcb when XDG_SESSION_TYPE or
 * WAYLAND_DISPLAY shows a Wayland session. It must leave a platform the user already chose as it
 * is, and leave the variable unset in an X11 session.
 */
#include <gtest/gtest.h>

#include <QtGlobal>

#include "host/qt/platform.h"

namespace lirawen {
namespace {

// Each of the first three fields is the value that variable is set to before the call.
struct SessionCase {
    const char* name;
    const char* sessionType;  // null: unset
    const char* waylandDisplay;
    const char* chosenPlatform;
    const char* expected;  // QT_QPA_PLATFORM afterwards; null: unset
};

// A null value unsets the variable; an empty string would set it to empty instead.
void setOrUnset(const char* variable, const char* value) {
    if (value)
        qputenv(variable, value);
    else
        qunsetenv(variable);
}

// The platform choice only reads and writes the environment, so each case sets it up, asks,
// and puts it back.
TEST(WindowingPlatform, X11InsideWaylandUnlessTheUserChose) {
    const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
    const SessionCase cases[] = {
        {"X11 session", "x11", nullptr, nullptr, nullptr},
        {"Wayland session", "wayland", "wayland-0", nullptr, "xcb"},
        {"Wayland display only", nullptr, "wayland-0", nullptr, "xcb"},
        {"Wayland session type only", "wayland", nullptr, nullptr, "xcb"},
        {"the user chose Wayland", "wayland", "wayland-0", "wayland", "wayland"},
        {"the user chose offscreen", "x11", nullptr, "offscreen", "offscreen"},
    };
    // All three variables are set or unset in each case, so that no value carries over from the
    // case before.
    for (const SessionCase& c : cases) {
        setOrUnset("XDG_SESSION_TYPE", c.sessionType);
        setOrUnset("WAYLAND_DISPLAY", c.waylandDisplay);
        setOrUnset("QT_QPA_PLATFORM", c.chosenPlatform);
        selectWindowingPlatform();
        // A null expected value means the variable must stay unset, not be set to empty, so Qt
        // makes its own choice.
        if (c.expected)
            EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.expected)) << c.name;
        else
            EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) << c.name;
    }
    qputenv("QT_QPA_PLATFORM", saved);
}

}  // namespace
}  // namespace lirawen
