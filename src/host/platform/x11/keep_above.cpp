/*
 * Keeps a window in sight by raising it: once the window shows, its native window is asked for
 * visibility notices, and each notice that it is covered, read among the application's native
 * events, raises it unless its _NET_WM_STATE lists above. The object is the widget's child and
 * leaves the native filters as it is destroyed.
 */
#include "host/platform/x11/keep_above.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "host/platform/x11/x11_properties.h"

#include <xcb/xcb.h>
#include <algorithm>

namespace lirawen {

namespace {

// Reads the window's state list and looks for the above atom in it.
bool hasAboveState(Display* display, Window window) {
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    const std::vector<Atom> states = atomProperty(display, window, state);
    return std::find(states.begin(), states.end(), above) != states.end();
}

}  // namespace

KeepAbove::KeepAbove(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

KeepAbove::~KeepAbove() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Once shown, the window asks to be told when it is covered.
bool KeepAbove::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::Show || !window_->windowHandle()) return false;
    Display* display = x11Display();
    if (!display) return false;
    const auto id = static_cast<Window>(window_->windowHandle()->winId());
    // A native window is selected once; a recreated one, with a new id, is selected again.
    if (id == watched_) return false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, id, &attributes)) return false;
    // Added to the mask this connection already holds, so that Qt's own selections stay.
    XSelectInput(display, id, attributes.your_event_mask | VisibilityChangeMask);
    XFlush(display);
    watched_ = id;
    return false;
}

bool KeepAbove::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (watched_ == 0 || type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; cleared, such events are read too.
    if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY) return false;
    const auto* visibility = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
    // Partly or fully covered both call for a raise.
    if (visibility->window != watched_ || visibility->state == XCB_VISIBILITY_UNOBSCURED)
        return false;
    Display* display = x11Display();
    if (display && !hasAboveState(display, watched_)) window_->raise();
    return false;
}

}  // namespace lirawen
