/*
 * Gives callers the X display only when the application runs on the xcb platform, and reads a
 * window's ATOM-typed property into a vector of atoms.
 */
#include <QGuiApplication>

#include "host/platform/x11/x11_properties.h"

#include <X11/Xatom.h>

namespace lirawen {

Display* x11Display() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    return x11->display();
}

std::vector<Atom> atomProperty(Display* display, Window window, Atom property) {
    std::vector<Atom> atoms;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads at most 32 items from offset 0 without deleting the property; only a reply of type
    // ATOM in 32-bit format is copied.
    if (XGetWindowProperty(display, window, property, 0, 32, False, XA_ATOM, &type, &format, &items,
                           &after, &data) == Success &&
        type == XA_ATOM && format == 32) {
        const auto* held = reinterpret_cast<const Atom*>(data);
        atoms.assign(held, held + items);
    }
    // Freed whenever Xlib handed back a buffer, whether or not it was used.
    if (data) XFree(data);
    return atoms;
}

}  // namespace lirawen
