#include "window_state.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#define LIRAWEN_HAVE_X11 1
#endif

namespace lirawen {

void keepOutOfTaskbar(QWidget* window) {
#ifdef LIRAWEN_HAVE_X11
    // Only a window on an X display has X state; the offscreen platform, for one, has neither.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display() || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    Display* display = x11->display();
    window->winId();  // the cached id can be stale; the window's own is not
    const Window id = static_cast<Window>(window->windowHandle()->winId());
    const Window root = DefaultRootWindow(display);
    // One round trip for the three names.
    char* names[] = {const_cast<char*>("_NET_WM_STATE"),
                     const_cast<char*>("_NET_WM_STATE_SKIP_TASKBAR"),
                     const_cast<char*>("_NET_WM_STATE_SKIP_PAGER")};
    Atom atoms[3];
    if (!XInternAtoms(display, names, 3, False, atoms)) return;
    const Atom state = atoms[0];
    Atom skip[] = {atoms[1], atoms[2]};

    // Qt writes the whole state when it maps the window, so this comes after mapping. A window
    // manager owns the state of the windows it manages and takes a request; without one the
    // property is the state, so it is written as well (a manager rewrites it from its own).
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = state;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // add
    event.xclient.data.l[1] = static_cast<long>(skip[0]);
    event.xclient.data.l[2] = static_cast<long>(skip[1]);
    event.xclient.data.l[3] = 1;  // from an application
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XChangeProperty(display, id, state, XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<unsigned char*>(skip), 2);
    XFlush(display);
#else
    Q_UNUSED(window);
#endif
}

bool makeTopmost(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (!handle) {
        // Not setWindowFlags: that re-parents the window, which forgets that its position is
        // that of its client area.
        window->overrideWindowFlags(window->windowFlags() | Qt::WindowStaysOnTopHint);
        return true;
    }
    handle->setFlags(handle->flags() | Qt::WindowStaysOnTopHint);
    return true;
}

}  // namespace lirawen
