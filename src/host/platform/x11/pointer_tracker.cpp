#include "host/platform/x11/pointer_tracker.h"

#include <xcb/xcb.h>
#include <xcb/xinput.h>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace lirawen {

namespace {

// The crossing details that tell of the pointer in a window below this one: that window gets
// its own crossing event if it is the program's, and none reaches the program if it is not.
bool throughToDescendant(int detail) {
    return detail == XCB_NOTIFY_DETAIL_VIRTUAL || detail == XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL;
}

int wholePixels(xcb_input_fp1616_t value) {
    return value >> 16;
}

// Events give display pixels; the program places its windows in pixels of the screen's scale.
// A screen's top-left corner is the same point in both, as Qt maps a position it reads.
QPoint screenPixels(QPoint native) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QScreen* on = QGuiApplication::primaryScreen();
    for (const QScreen* screen : screens) {
        const QRect logical = screen->geometry();
        const QRect displayed(logical.topLeft(), logical.size() * screen->devicePixelRatio());
        if (displayed.contains(native)) {
            on = screen;
            break;
        }
    }
    if (!on || on->devicePixelRatio() == 1.0) return native;
    const QPoint origin = on->geometry().topLeft();
    return origin + (native - origin) / on->devicePixelRatio();
}

}  // namespace

PointerTracker& PointerTracker::instance() {
    static QPointer<PointerTracker> tracker;
    if (!tracker) {
        tracker = new PointerTracker;
        tracker->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installNativeEventFilter(tracker);
    }
    return *tracker;
}

PointerTracker::PointerTracker(int inputOpcode) : inputOpcode_(inputOpcode) {}

QPoint PointerTracker::position() const {
    return known_ ? position_ : QCursor::pos();
}

void PointerTracker::seen(int rootX, int rootY) {
    position_ = screenPixels({rootX, rootY});
}

void PointerTracker::entered(int rootX, int rootY, int detail) {
    seen(rootX, rootY);
    if (!throughToDescendant(detail)) known_ = true;
}

void PointerTracker::left(int rootX, int rootY) {
    seen(rootX, rootY);
    known_ = false;
}

bool PointerTracker::isInputEvent(int extension) {
    if (inputOpcode_ == UnknownOpcode) {
        inputOpcode_ = 0;
        auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
            static constexpr char Name[] = "XInputExtension";
            xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
                connection, xcb_query_extension(connection, std::strlen(Name), Name), nullptr);
            if (reply && reply->present) inputOpcode_ = reply->major_opcode;
            std::free(reply);
        }
    }
    return extension == inputOpcode_ && inputOpcode_ != 0;
}

// Qt reads pointer events through XInput 2 where the display has it, and the core protocol's
// otherwise; both forms are read. The event goes on to Qt in either case.
bool PointerTracker::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
        case XCB_MOTION_NOTIFY:
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE: {
            // Presses and releases have the motion event's layout.
            const auto* e = static_cast<const xcb_motion_notify_event_t*>(message);
            seen(e->root_x, e->root_y);
            break;
        }
        case XCB_ENTER_NOTIFY: {
            const auto* e = static_cast<const xcb_enter_notify_event_t*>(message);
            entered(e->root_x, e->root_y, e->detail);
            break;
        }
        case XCB_LEAVE_NOTIFY: {
            const auto* e = static_cast<const xcb_leave_notify_event_t*>(message);
            left(e->root_x, e->root_y);
            break;
        }
        case XCB_GE_GENERIC: {
            const auto* ge = static_cast<const xcb_ge_generic_event_t*>(message);
            if (!isInputEvent(ge->extension)) break;
            switch (ge->event_type) {
                case XCB_INPUT_MOTION:
                case XCB_INPUT_BUTTON_PRESS:
                case XCB_INPUT_BUTTON_RELEASE: {
                    const auto* e = static_cast<const xcb_input_motion_event_t*>(message);
                    seen(wholePixels(e->root_x), wholePixels(e->root_y));
                    break;
                }
                case XCB_INPUT_ENTER: {
                    const auto* e = static_cast<const xcb_input_enter_event_t*>(message);
                    entered(wholePixels(e->root_x), wholePixels(e->root_y), e->detail);
                    break;
                }
                case XCB_INPUT_LEAVE: {
                    const auto* e = static_cast<const xcb_input_leave_event_t*>(message);
                    left(wholePixels(e->root_x), wholePixels(e->root_y));
                    break;
                }
                case XCB_INPUT_RAW_MOTION:
                    if (moved_) moved_();
                    break;
            }
            break;
        }
    }
    return false;
}

void PointerTracker::watchMotion(std::function<void()> moved) {
    const bool selected = static_cast<bool>(moved_);
    moved_ = std::move(moved);
    if (selected == static_cast<bool>(moved_)) return;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    // Raw motion reaches the root's listeners wherever the pointer is and whoever grabs it;
    // selected only while asked for, so that a pointer moving elsewhere wakes nobody.
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
           moved_ ? std::uint32_t{XCB_INPUT_XI_EVENT_MASK_RAW_MOTION} : 0};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_input_xi_select_events(connection, root, 1, &mask.head);
    xcb_flush(connection);
}

}  // namespace lirawen
