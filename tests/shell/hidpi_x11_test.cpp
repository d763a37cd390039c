// The display reports the pointer in its own pixels; a button's tick finds it in logical ones.
#include <xcb/xcb.h>

#include "host/platform/x11/pointer_tracker.h"
#include "shell/scaled_form1.h"

namespace lirawen {
namespace {

TEST_F(ScaledForm1, APointerPlaceTheDisplayReportsIsFoundInTheButtonUnderIt) {
    ControlHost* host = button("Chap02");
    const QPoint local(20, 10);
    const QPoint display = host->mapToGlobal(local) * scale();  // the screen's corner is 0, 0
    const auto crossing = [&](std::uint8_t type) {
        xcb_enter_notify_event_t event{};
        event.response_type = type;
        event.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
        event.root_x = static_cast<std::int16_t>(display.x());
        event.root_y = static_cast<std::int16_t>(display.y());
        PointerTracker::instance().nativeEventFilter("xcb_generic_event_t", &event, nullptr);
    };
    crossing(XCB_ENTER_NOTIFY);
    ASSERT_TRUE(PointerTracker::instance().knows());
    EXPECT_EQ(host->instance().cursorPosition(), local);
    crossing(XCB_LEAVE_NOTIFY);  // the other tests find the pointer where the platform has it
}

}  // namespace
}  // namespace lirawen
