#include "host/platform/window_state.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "host/platform/when_exposed.h"
#include "host/platform/x11/keep_above.h"
#include "host/platform/x11/x11_properties.h"

// After Qt's headers: Xlib defines names that Qt uses.
#include <X11/Xatom.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace lirawen {

namespace {

// The Motif window manager hints: which functions and decorations the frame offers.
struct MotifHints {
    unsigned long flags, functions, decorations;
    long inputMode;
    unsigned long status;
};
constexpr unsigned long MotifFunctionsGiven = 1, MotifDecorationsGiven = 2;
constexpr unsigned long MotifMove = 4, MotifClose = 32;
constexpr unsigned long MotifResizeHandles = 4, MotifMinimizeBox = 32, MotifMaximizeBox = 64;

void askToBeLeftOut(Display* display, Window id, Atom state, const Atom (&skip)[2]) {
    // Merged with what Qt has put there: it keeps what it finds when it adds its own at mapping.
    std::vector<Atom> wanted = atomProperty(display, id, state);
    for (Atom s : skip)
        if (std::find(wanted.begin(), wanted.end(), s) == wanted.end()) wanted.push_back(s);
    XChangeProperty(display, id, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(wanted.data()),
                    static_cast<int>(wanted.size()));
}

void offerMoveAndCloseOnly(Display* display, Window id, Atom motif) {
    MotifHints hints{};
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, id, motif, 0, 5, False, motif, &type, &format, &items, &after,
                           &data) == Success &&
        type == motif && format == 32 && items == 5)
        hints = *reinterpret_cast<const MotifHints*>(data);
    if (data) XFree(data);
    // Qt offers resizing to every window with a frame, a fixed size notwithstanding.
    hints.flags |= MotifFunctionsGiven;
    hints.functions = MotifMove | MotifClose;
    if (hints.flags & MotifDecorationsGiven)
        hints.decorations &= ~(MotifResizeHandles | MotifMinimizeBox | MotifMaximizeBox);
    XChangeProperty(display, id, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&hints), 5);
}

}  // namespace

void askWindowStateBeforeMap(QWidget* window) {
    Display* display = x11Display();
    if (!display) return;
    window->winId();  // the cached id can be stale; the window's own is not
    const Window id = static_cast<Window>(window->windowHandle()->winId());
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, id, &attributes) || attributes.map_state != IsUnmapped)
        return;
    // One round trip for the names.
    char* names[] = {
        const_cast<char*>("_NET_WM_STATE"), const_cast<char*>("_NET_WM_STATE_SKIP_TASKBAR"),
        const_cast<char*>("_NET_WM_STATE_SKIP_PAGER"), const_cast<char*>("_MOTIF_WM_HINTS")};
    Atom atoms[4];
    if (!XInternAtoms(display, names, 4, False, atoms)) return;
    askToBeLeftOut(display, id, atoms[0], {atoms[1], atoms[2]});
    offerMoveAndCloseOnly(display, id, atoms[3]);
    XFlush(display);
}

// The toolbar's windows are primary windows to Qt here, and Qt ends the program as the last of
// them closes.
void endWhenTheLastWindowCloses() {}

void giveBackSizeStates(QWidget* window) {
    Display* display = x11Display();
    if (!display || !window->windowHandle()) return;
    char* names[] = {const_cast<char*>("_NET_WM_STATE"),
                     const_cast<char*>("_NET_WM_STATE_MAXIMIZED_HORZ"),
                     const_cast<char*>("_NET_WM_STATE_MAXIMIZED_VERT"),
                     const_cast<char*>("_NET_WM_STATE_FULLSCREEN")};
    Atom atoms[4];
    if (!XInternAtoms(display, names, 4, False, atoms)) return;
    // A request names at most two states.
    const Atom pairs[][2] = {{atoms[1], atoms[2]}, {atoms[3], None}};
    for (const auto& pair : pairs) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = static_cast<Window>(window->winId());
        event.xclient.message_type = atoms[0];
        event.xclient.format = 32;
        event.xclient.data.l[0] = 0;  // remove
        event.xclient.data.l[1] = static_cast<long>(pair[0]);
        event.xclient.data.l[2] = static_cast<long>(pair[1]);
        event.xclient.data.l[3] = 1;  // from an application
        XSendEvent(display, DefaultRootWindow(display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    }
    XFlush(display);
}

void requestClientPosition(QWidget* window, QPoint position) {
    Display* display = x11Display();
    if (!display) return;
    // Straight to the display: Qt would shift the request by the frame it has seen.
    XMoveWindow(display, static_cast<Window>(window->windowHandle()->winId()), position.x(),
                position.y());
    XFlush(display);
}

void requestClientGeometry(QWidget* window, QRect geometry) {
    Display* display = x11Display();
    if (!display || !window->windowHandle()) return;
    XMoveResizeWindow(display, static_cast<Window>(window->windowHandle()->winId()), geometry.x(),
                      geometry.y(), static_cast<unsigned>(geometry.width()),
                      static_cast<unsigned>(geometry.height()));
    XFlush(display);
}

bool isFramed(QWidget* window) {
    Display* display = x11Display();
    if (!display || !window->windowHandle()) return false;
    const auto client = static_cast<Window>(window->windowHandle()->winId());
    // The frame is the window manager's child of the root that holds the client.
    Window top = client;
    for (;;) {
        Window root = None, parent = None, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, top, &root, &parent, &children, &count)) return false;
        if (children) XFree(children);
        if (parent == root || parent == None) break;
        top = parent;
    }
    if (top == client) return false;
    const auto outer = [display](Window id) {
        Window root = None;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        if (!XGetGeometry(display, id, &root, &x, &y, &width, &height, &border, &depth))
            return QSize();
        return QSize(static_cast<int>(width + 2 * border), static_cast<int>(height + 2 * border));
    };
    const QSize frame = outer(top), inner = outer(client);
    return frame.width() > inner.width() || frame.height() > inner.height();
}

namespace {

// One window named by a root window property of type WINDOW; none where it is unset.
Window rootWindowProperty(Display* display, const char* name) {
    const Atom property = XInternAtom(display, name, False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    Window named = None;
    if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1, False, XA_WINDOW,
                           &type, &format, &items, &after, &data) == Success &&
        type == XA_WINDOW && format == 32 && items == 1)
        named = static_cast<Window>(*reinterpret_cast<const unsigned long*>(data));
    if (data) XFree(data);
    return named;
}

// Whether a window is on the screen; asked without Xlib's error handler, as it may be gone.
bool viewable(Window window) {
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_generic_error_t* error = nullptr;
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, static_cast<xcb_window_t>(window)),
        &error);
    const bool shows = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attributes);
    free(error);
    return shows;
}

// Whether a window of the user's has the keyboard: the active window a window manager names
// (while none is, some give the keyboard to a window of their own; one just closed may still be
// named a moment), or without one, the window the X server sends keys to.
bool keyboardHeld(Display* display) {
    if (rootWindowProperty(display, "_NET_SUPPORTING_WM_CHECK") != None) {
        const Window active = rootWindowProperty(display, "_NET_ACTIVE_WINDOW");
        return active != None && viewable(active);
    }
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return focus != None && focus != PointerRoot && focus != DefaultRootWindow(display);
}

void askActivation(Display* display, QWindow* window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window->winId());
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // a direct request of the user's
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = None;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

}  // namespace

// Qt asks the window manager as an application, which some refuse for a window out of the
// taskbar; the request is made again as the user's, which they grant. Without a window manager
// Qt's own request gives the keyboard.
void activateForUser(QWidget* window) {
    window->activateWindow();
    Display* display = x11Display();
    if (!display) return;
    QPointer<QWindow> handle = (window->winId(), window->windowHandle());
    whenExposed(window, [display, handle] {
        if (handle) askActivation(display, handle);
    });
}

// Asked once the window shows: until then the window manager may not have settled the focus.
void takeKeyboardIfFree(QWidget* window) {
    Display* display = x11Display();
    if (!display) return;
    QPointer<QWidget> guarded = window;
    whenExposed(window, [display, guarded] {
        if (guarded && !keyboardHeld(display)) activateForUser(guarded);
    });
}

void makeTopmost(QWidget* window) {
    const QObjectList& children = window->children();
    if (std::none_of(children.begin(), children.end(),
                     [](const QObject* child) { return dynamic_cast<const KeepAbove*>(child); }))
        new KeepAbove(window);
    QWindow* handle = window->windowHandle();
    if (!handle) {
        // Not setWindowFlags: that re-parents the window, which forgets that its position is
        // that of its client area.
        window->overrideWindowFlags(window->windowFlags() | Qt::WindowStaysOnTopHint);
        return;
    }
    handle->setFlags(handle->flags() | Qt::WindowStaysOnTopHint);
}

}  // namespace lirawen
