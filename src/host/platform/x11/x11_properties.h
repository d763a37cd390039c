#pragma once

// After Qt's headers: Xlib defines names that Qt uses.
#include <X11/Xlib.h>
#include <vector>

namespace lirawen {

// The application's X display; none where it runs on another platform (offscreen, Wayland).
Display* x11Display();

// The atoms a window's property of type ATOM holds, such as its _NET_WM_STATE; none where the
// property is unset or of another type.
std::vector<Atom> atomProperty(Display* display, Window window, Atom property);

}  // namespace lirawen
