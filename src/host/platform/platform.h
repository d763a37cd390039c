#pragma once

namespace lirawen {

// What the environment offers to show windows on.
struct DisplaySession {
    bool userChosePlatform = false;  // QT_QPA_PLATFORM is set
    bool x11Display = false;         // DISPLAY names one: an X session, or XWayland
    bool waylandSession = false;     // WAYLAND_DISPLAY is set, or the session says Wayland
    bool waylandPlatformInstalled = false;
};

struct PlatformChoice {
    const char* platform = nullptr;  // put into QT_QPA_PLATFORM; null leaves Qt's choice
    const char* notice = nullptr;    // said once on the standard error
    bool noDisplay = false;          // there is nothing to show a window on
};

// X11 wherever there is an X display, also inside a Wayland session: Wayland lets no program
// keep itself on top or place its own window. Without one, a Wayland session is used natively if
// Qt can; the user's own choice of platform always stands.
PlatformChoice choosePlatform(const DisplaySession& session);

// The session this process runs in.
DisplaySession currentDisplaySession();

// Chooses the platform before the application exists. Returns false, having said so in one line,
// when no display was found: the program should then end with status 1. What the user must know
// about the chosen platform is said once the platform has started (endConnectingToDisplay).
bool selectWindowingPlatform();

// Connecting to the display: between these calls, a platform that cannot start ends the program
// with status 1 and one line that no display was found, in place of Qt's abort and its advice.
// Qt's other messages of that time are kept and passed on at the end.
void beginConnectingToDisplay();
void endConnectingToDisplay();

}  // namespace lirawen
