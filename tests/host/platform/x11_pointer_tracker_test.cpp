// What the pointer tracker concludes from the pointer and crossing events the display sends the
// program's windows, in both forms Qt may read them in: the core protocol's and XInput 2's.
#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xinput.h>
#include <QByteArray>
#include <cstring>
#include <optional>
#include <vector>

#include "host/platform/x11/pointer_tracker.h"

namespace lirawen {
namespace {

// The same opcode is given to the tracker and written into each XInput 2 event, so the tracker
// reads them as its own; one more than it marks another extension.
constexpr int InputOpcode = 131;

// Press carries a position just as Motion does, and the cases use it to show that a press also
// tells where the pointer is.
enum class Kind { Motion, Press, Enter, Leave };
enum class Form { Core, Input2 };

// x and y are root coordinates in whole pixels. By default detail and mode describe a plain
// crossing outside any grab.
struct Event {
    Kind kind;
    int x, y;
    int detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    int mode = XCB_NOTIFY_MODE_NORMAL;
};

// An event laid out as xcb hands it over: generic events are longer than 32 bytes.
std::vector<char> encode(const Event& e, Form form) {
    // The buffer is sized from the XInput 2 enter event plus 64 spare bytes, all zero, so the
    // longer generic events fit and every field left unwritten reads as zero.
    std::vector<char> bytes(sizeof(xcb_input_enter_event_t) + 64, 0);
    if (form == Form::Core) {
        if (e.kind == Kind::Enter || e.kind == Kind::Leave) {
            // Core enter and leave events share this layout; only response_type tells them apart.
            auto* ev = reinterpret_cast<xcb_enter_notify_event_t*>(bytes.data());
            ev->response_type = e.kind == Kind::Enter ? XCB_ENTER_NOTIFY : XCB_LEAVE_NOTIFY;
            ev->detail = static_cast<uint8_t>(e.detail);
            ev->mode = static_cast<uint8_t>(e.mode);
            ev->root_x = static_cast<int16_t>(e.x);
            ev->root_y = static_cast<int16_t>(e.y);
        } else {
            // A button press is written through the motion layout, since the test needs only its
            // response type and root position.
            auto* ev = reinterpret_cast<xcb_motion_notify_event_t*>(bytes.data());
            ev->response_type = e.kind == Kind::Motion ? XCB_MOTION_NOTIFY : XCB_BUTTON_PRESS;
            ev->root_x = static_cast<int16_t>(e.x);
            ev->root_y = static_cast<int16_t>(e.y);
        }
        return bytes;
    }
    if (e.kind == Kind::Enter || e.kind == Kind::Leave) {
        auto* ev = reinterpret_cast<xcb_input_enter_event_t*>(bytes.data());
        // XInput 2 events arrive as generic events; the extension opcode and event_type say which
        // event each one is.
        ev->response_type = XCB_GE_GENERIC;
        ev->extension = InputOpcode;
        ev->event_type = e.kind == Kind::Enter ? XCB_INPUT_ENTER : XCB_INPUT_LEAVE;
        ev->detail = static_cast<uint8_t>(e.detail);
        ev->mode = static_cast<uint8_t>(e.mode);
        // Root coordinates are 16.16 fixed point. For example, x 10 becomes 10 × 65536 + 32768 =
        // 688128, and the tracker must still read 10.
        ev->root_x = e.x * 65536 + 0x8000;  // half a pixel further: the tracker drops fractions
        ev->root_y = e.y * 65536 + 0x8000;
    } else {
        auto* ev = reinterpret_cast<xcb_input_motion_event_t*>(bytes.data());
        ev->response_type = XCB_GE_GENERIC;
        ev->extension = InputOpcode;
        ev->event_type = e.kind == Kind::Motion ? XCB_INPUT_MOTION : XCB_INPUT_BUTTON_PRESS;
        // Motion and presses are whole pixels, with no fraction.
        ev->root_x = e.x * 65536;
        ev->root_y = e.y * 65536;
    }
    return bytes;
}

// Every event is run through the filter as Qt would pass an xcb event; false means Qt still
// receives it, so the tracker only watches.
void feed(PointerTracker& tracker, const std::vector<Event>& events, Form form) {
    for (const Event& e : events) {
        std::vector<char> bytes = encode(e, form);
        EXPECT_FALSE(tracker.nativeEventFilter("xcb_generic_event_t", bytes.data(), nullptr))
            << "the event must go on to Qt";
    }
}

struct Case {
    const char* what;
    std::vector<Event> events;
    std::optional<QPoint> known;  // where the tracker knows the pointer to be, if it does
};

// A normal leave forgets the pointer. A leave into an inferior also forgets it, since the pointer
// is then in another program's child window. An enter marked nonlinear virtual means the pointer
// only passed through into such a child. A grab leave forgets, and an ungrab enter brings back the
// new position.
const Case Cases[] = {
    {"no event yet: the display is asked", {}, std::nullopt},
    {"moves before the pointer came in are not enough", {{Kind::Motion, 5, 6}}, std::nullopt},
    {"come in, then moved", {{Kind::Enter, 10, 20}, {Kind::Motion, 30, 40}}, QPoint(30, 40)},
    {"a press tells the place too", {{Kind::Enter, 10, 20}, {Kind::Press, 31, 41}}, QPoint(31, 41)},
    {"left for another window", {{Kind::Enter, 10, 20}, {Kind::Leave, 700, 500}}, std::nullopt},
    {"left for another program's window inside this one",
     {{Kind::Enter, 10, 20}, {Kind::Leave, 12, 22, XCB_NOTIFY_DETAIL_INFERIOR}},
     std::nullopt},
    {"came in through this window into another program's window inside it",
     {{Kind::Enter, 10, 20, XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL}},
     std::nullopt},
    {"back from another program's window inside this one",
     {{Kind::Enter, 10, 20},
      {Kind::Leave, 12, 22, XCB_NOTIFY_DETAIL_INFERIOR},
      {Kind::Enter, 14, 24, XCB_NOTIFY_DETAIL_INFERIOR}},
     QPoint(14, 24)},
    {"a grab by another program takes the moves away",
     {{Kind::Enter, 10, 20},
      {Kind::Leave, 10, 20, XCB_NOTIFY_DETAIL_ANCESTOR, XCB_NOTIFY_MODE_GRAB}},
     std::nullopt},
    {"the grab ended with the pointer over the window",
     {{Kind::Enter, 10, 20},
      {Kind::Leave, 10, 20, XCB_NOTIFY_DETAIL_ANCESTOR, XCB_NOTIFY_MODE_GRAB},
      {Kind::Enter, 90, 25, XCB_NOTIFY_DETAIL_ANCESTOR, XCB_NOTIFY_MODE_UNGRAB}},
     QPoint(90, 25)},
};

// Each case runs in both forms with a new tracker, so no state carries over; SCOPED_TRACE labels
// failures with the form and the case.
TEST(PointerTracker, KnowsWhereThePointerIsOnlyWhileTheWindowsAreToldEveryMove) {
    for (Form form : {Form::Core, Form::Input2}) {
        for (const Case& c : Cases) {
            SCOPED_TRACE(::testing::Message()
                         << (form == Form::Core ? "core: " : "XInput 2: ") << c.what);
            PointerTracker tracker(InputOpcode);
            feed(tracker, c.events, form);
            // This is asserted so that position() is compared only when the tracker says it knows.
            ASSERT_EQ(tracker.knows(), c.known.has_value());
            if (c.known) {
                EXPECT_EQ(tracker.position(), *c.known);
            }
        }
    }
}

TEST(PointerTracker, ReadsNoOtherExtensionsEventsAsPointerEvents) {
    PointerTracker tracker(InputOpcode);
    std::vector<char> bytes = encode({Kind::Enter, 10, 20}, Form::Input2);
    // An enter event that is otherwise valid is given another extension's opcode, so it must not
    // count.
    reinterpret_cast<xcb_ge_generic_event_t*>(bytes.data())->extension = InputOpcode + 1;
    tracker.nativeEventFilter("xcb_generic_event_t", bytes.data(), nullptr);
    EXPECT_FALSE(tracker.knows());
    // The same bytes under another event type name must not be read at all.
    tracker.nativeEventFilter("windows_generic_MSG", bytes.data(), nullptr);
    EXPECT_FALSE(tracker.knows());
}

}  // namespace
}  // namespace lirawen
