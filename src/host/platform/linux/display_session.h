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

}  // namespace lirawen
