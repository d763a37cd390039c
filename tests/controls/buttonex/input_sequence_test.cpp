// What a user does with a button, step by step: hovering, clicking, latching a toggle, dragging
// out and back, keys and focus.
#include "input_support.h"

namespace lirawen::input_test {
namespace {

// Runs one step on a settled fixture and returns the events it raised.
std::string step(Fixture& f, Input input, int code, float x, float y) {
    // Settling first clears the events, notifications and redraw count, so the returned text and
    // drew() cover this step only.
    f.settle();
    deliver(f, input, code, x, y);
    return describe(f.site.events);
}

TEST(ButtonExSequence, HoverShowsOverOnTheSecondMoveAndRestsAgainAfterLeaving) {
    Fixture f;
    // (10, 5) lies inside the 80 x 24 control and reaches the container as 150 and 75 twips, at 15
    // twips per pixel; this first move only enters and starts Timer1, so the look stays Up.
    EXPECT_EQ(step(f, Input::Move, 0, 10, 5), "MouseEnter MouseMove(0,1,150f,75f)");
    EXPECT_TRUE(f.site.timerRunning);
    EXPECT_FALSE(f.drew());
    EXPECT_EQ(f.state(), Up);

    // The second move, with Timer1 now running, draws Over; it raises no second MouseEnter because
    // lastHoverEvent already holds one.
    EXPECT_EQ(step(f, Input::Move, 0, 11, 5), "MouseMove(0,1,165f,75f)");
    EXPECT_EQ(f.state(), Over);

    // Ticks with the cursor inside keep Timer1 running and neither raise nor draw anything.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(step(f, Input::Tick, 0, 11, 5), "");
    EXPECT_FALSE(f.drew());
    EXPECT_EQ(f.state(), Over);

    // x = 90 is beyond Width 80, so this tick raises MouseExit, stops Timer1 and draws Up.
    EXPECT_EQ(step(f, Input::Tick, 0, 90, 5), "MouseExit");
    EXPECT_FALSE(f.site.timerRunning);
    EXPECT_EQ(f.state(), Up);
}

TEST(ButtonExSequence, ClickOnAPushButton) {
    Fixture f;
    // The first move starts Timer1 and the second shows Over, so each round starts from the
    // hovered look.
    step(f, Input::Move, 0, 10, 5);
    step(f, Input::Move, 0, 10, 5);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(step(f, Input::Press, 1, 10, 5), "MouseDown(1,1,150f,75f)");
        EXPECT_EQ(f.button.value(), 0) << "a left press on a push button always leaves Value 0";
        EXPECT_EQ(f.state(), Down);
        EXPECT_EQ(step(f, Input::Release, 1, 10, 5), "MouseUp(1,1,150f,75f)");
        EXPECT_EQ(f.state(), Up);
        // Click is delivered on its own, after the release; it only raises Click.
        EXPECT_EQ(step(f, Input::Click, 0, 0, 0), "Click");
        EXPECT_FALSE(f.drew());
        // The release left the look Up while Timer1 kept running, so one move back inside redraws
        // Over before the next round.
        step(f, Input::Move, 0, 10, 5);
        EXPECT_EQ(f.state(), Over);
    }
    EXPECT_TRUE(f.site.notifications.empty()) << "Value is stored without its setter";
}

TEST(ButtonExSequence, ToggleLatchesOnThePressAndReleasesOnTheNextPress) {
    Fixture f;
    // Style 1 makes the button a toggle, and Value 1 is the released toggle. A left press sets
    // Value 0 and latches Down; the next press sets Value back to 1.
    f.button.setStyle(1);
    f.button.setValue(1);
    step(f, Input::Move, 0, 10, 5);
    step(f, Input::Move, 0, 10, 5);
    EXPECT_EQ(f.state(), Over) << "a released toggle still shows Over";

    step(f, Input::Press, 1, 10, 5);
    EXPECT_EQ(f.button.value(), 0);
    EXPECT_EQ(f.state(), Down);
    step(f, Input::Release, 1, 10, 5);
    EXPECT_EQ(f.state(), Down) << "latched through the release";
    step(f, Input::Move, 0, 10, 5);
    EXPECT_TRUE(f.drew()) << "while latched every move redraws";
    EXPECT_EQ(f.state(), Down);
    step(f, Input::Tick, 0, -1, 5);
    EXPECT_EQ(f.state(), Down) << "latched after the pointer left";

    // The tick above stopped Timer1 and raised the exit, so two moves are needed to enter and show
    // Over again before the second press.
    step(f, Input::Move, 0, 10, 5);
    step(f, Input::Move, 0, 10, 5);
    // This press unlatches at once: it sets Value 1 and draws Up, so the release that follows
    // changes nothing.
    step(f, Input::Press, 1, 10, 5);
    EXPECT_EQ(f.button.value(), 1);
    EXPECT_EQ(f.state(), Up) << "released on the press";
    step(f, Input::Release, 1, 10, 5);
    EXPECT_EQ(f.state(), Up);
}

TEST(ButtonExSequence, PressDraggedOutAndBack) {
    Fixture f;
    step(f, Input::Move, 0, 10, 5);
    step(f, Input::Move, 0, 10, 5);
    step(f, Input::Press, 1, 10, 5);

    // x = -3 lies outside, so the tick raises MouseExit, stops Timer1 and draws Up even though the
    // left button is still held.
    EXPECT_EQ(step(f, Input::Tick, 0, -3, 5), "MouseExit");
    EXPECT_FALSE(f.site.timerRunning);
    EXPECT_EQ(f.state(), Up);

    // With Timer1 stopped, this first move only restarts it; being outside, it raises no
    // MouseMove.
    EXPECT_EQ(step(f, Input::Move, 1, -3, 5), "") << "moves outside raise nothing";
    EXPECT_TRUE(f.site.timerRunning);
    EXPECT_FALSE(f.drew());
    // The second move, now tracking with the left button held, draws Down even though the pointer
    // is outside the rectangle.
    EXPECT_EQ(step(f, Input::Move, 1, -4, 5), "");
    EXPECT_EQ(f.state(), Down);
    // The exit was already raised, so this tick only redraws Up.
    EXPECT_EQ(step(f, Input::Tick, 0, -4, 5), "") << "one exit only";
    EXPECT_EQ(f.state(), Up);

    // lastHoverEvent holds MouseExit, so coming back inside raises MouseEnter again before the
    // MouseMove.
    EXPECT_EQ(step(f, Input::Move, 1, 10, 5), "MouseEnter MouseMove(1,1,150f,75f)");
    EXPECT_EQ(step(f, Input::Move, 1, 10, 5), "MouseMove(1,1,150f,75f)");
    EXPECT_EQ(f.state(), Down);
    EXPECT_EQ(step(f, Input::Tick, 0, -4, 5), "MouseExit");

    // The release outside still raises MouseUp, with x = -4 sent as -60 twips; Value stays at the
    // 0 the push-button press left.
    EXPECT_EQ(step(f, Input::Release, 1, -4, 5), "MouseUp(1,1,-60f,75f)");
    EXPECT_EQ(f.state(), Up);
    EXPECT_EQ(f.button.value(), 0);
}

// Enter and exit strictly alternate, enter first, however the inputs come: here a press before
// any move, drags out and back, and moves and ticks on both sides.
TEST(ButtonExSequence, EnterAndExitAlternateStartingWithEnter) {
    struct Step {
        Input input;
        int code;
        float x, y;
    };
    // The walk presses before any move, leaves and returns with the button held, and releases. It
    // then exits by a tick at x = 90, repeats exit ticks and moves outside, and re-enters. The
    // tick at (10, 30) exits too, because 30 is below Height 24.
    const Step walk[] = {
        {Input::Press, 1, 10, 5}, {Input::Move, 1, -3, 5},  {Input::Tick, 0, -3, 5},
        {Input::Move, 1, -3, 5},  {Input::Tick, 0, -3, 5},  {Input::Move, 1, 10, 5},
        {Input::Move, 1, 10, 5},  {Input::Tick, 0, 10, 5},  {Input::Release, 1, 10, 5},
        {Input::Move, 0, 10, 5},  {Input::Tick, 0, 90, 5},  {Input::Tick, 0, 90, 5},
        {Input::Move, 0, 90, 5},  {Input::Tick, 0, 90, 5},  {Input::Move, 0, 10, 5},
        {Input::Move, 0, 11, 5},  {Input::Tick, 0, 10, 30}, {Input::Move, 0, 10, 5},
    };
    Fixture f;
    std::string hover;
    for (const auto& s : walk) {
        deliver(f, s.input, s.code, s.x, s.y);
        for (const auto& e : f.site.events)
            if (e.name == QLatin1String("MouseEnter") || e.name == QLatin1String("MouseExit"))
                hover += e.name.toStdString() + ' ';
        // Settling only after collecting keeps each step's events from being read again on the
        // next pass.
        f.settle();
    }
    // The repeated exit ticks and the moves outside add nothing. The move at (10, 5) after the
    // exit at (10, 30) gives the third enter.
    EXPECT_EQ(hover, "MouseEnter MouseExit MouseEnter MouseExit MouseEnter ");
}

TEST(ButtonExSequence, RightAndMiddleButtonsRaiseMouseEventsOnly) {
    // Button bit 2 is the right button and 4 the middle one; starting from Over with Value 0,
    // neither changes Value or the look.
    for (const int button : {2, 4}) {
        SCOPED_TRACE(button);
        Fixture f;
        ASSERT_NO_FATAL_FAILURE(arrange(f, {.state = Over, .value = 0}));
        deliver(f, Input::Press, button, 10, 5);
        deliver(f, Input::Release, button, 10, 5);
        EXPECT_EQ(describe(f.site.events), "MouseDown(" + std::to_string(button) +
                                               ",1,150f,75f) MouseUp(" + std::to_string(button) +
                                               ",1,150f,75f)");
        EXPECT_FALSE(f.drew());
        EXPECT_EQ(f.button.value(), 0);
        EXPECT_EQ(f.state(), Over);
    }
}

// The right column and the bottom row count as inside, for moves and for ticks alike.
TEST(ButtonExSequence, EdgesCountAsInside) {
    struct Point {
        int x, y;
        bool inside;
    };
    // Points one pixel beyond any side are outside, so the inside test spans 0 through Width and 0
    // through Height inclusive.
    const Point points[] = {
        {0, 0, true},           {Width, Height, true},
        {Width, 0, true},       {0, Height, true},
        {40, 12, true},         {-1, 5, false},
        {Width + 1, 5, false},  {5, -1, false},
        {5, Height + 1, false}, {Width + 1, Height + 1, false},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(::testing::Message() << p.x << ", " << p.y);
        Fixture f;
        ASSERT_NO_FATAL_FAILURE(arrange(f, {}));
        deliver(f, Input::Move, 0, static_cast<float>(p.x), static_cast<float>(p.y));
        // arrange leaves the control entered and tracking, so a move inside raises MouseMove and a
        // move outside raises nothing.
        EXPECT_EQ(!f.site.events.empty(), p.inside) << "move";
        deliver(f, Input::Tick, 0, static_cast<float>(p.x), static_cast<float>(p.y));
        // The tick follows the move: inside, it keeps Timer1 running; outside, it stops Timer1.
        EXPECT_EQ(f.site.timerRunning, p.inside) << "tick";
    }
    // Half a pixel beyond an edge must count as outside, so the position is compared as a float;
    // -0.5 converted to an int would land on column 0.
    for (const float x : {-0.5f, Width + 0.5f}) {
        Fixture f;
        ASSERT_NO_FATAL_FAILURE(arrange(f, {}));
        deliver(f, Input::Move, 0, x, 5);
        EXPECT_TRUE(f.site.events.empty()) << "move at " << x;
    }
}

// The container's handler runs inside the raise: it sees the look of its own step.
TEST(ButtonExSequence, HandlersSeeTheLookOfTheirStep) {
    struct Seen {
        const char* event;
        Input input;
        int code;
        float x, y;
        Pre pre;
        ButtonState state;
        std::int32_t value;
    };
    // Row two sees Value 1 already inside MouseDown, so the press sets Value before raising. The
    // Resize row sees Up, so resize draws before raising. The MouseExit row still sees Over, so
    // the tick raises before drawing Up.
    const Seen cases[] = {
        {"MouseDown", Input::Press, 1, 3, 7, {.state = Over}, Down, 0},
        {"MouseDown", Input::Press, 1, 3, 7, {.state = Down, .value = 0}, Down, 1},
        {"MouseUp", Input::Release, 1, 3, 7, {.state = Down, .value = 0}, Up, 0},
        {"Resize", Input::Resize, 0, 0, 0, {.state = Over}, Up, 1},
        // The tick raises MouseExit before it draws Up.
        {"MouseExit", Input::Tick, 0, -1, 5, {.state = Over}, Over, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        Fixture f;
        ASSERT_NO_FATAL_FAILURE(arrange(f, c.pre));
        int calls = 0;
        // The handler runs while the event is being raised, so the state and Value it reads are
        // the control's at that moment, not after deliver returns.
        f.site.onEvent = [&](const QString& name) {
            if (name != QLatin1String(c.event)) return;
            ++calls;
            EXPECT_EQ(f.state(), c.state);
            EXPECT_EQ(f.button.value(), c.value);
        };
        deliver(f, c.input, c.code, c.x, c.y);
        // Exactly one call also shows the input raises its event once.
        EXPECT_EQ(calls, 1);
    }
}

// No key clicks the button or changes its look, Space and Enter included; the values reach the
// container as 16-bit integers.
TEST(ButtonExSequence, KeysRaiseOnlyTheKeyEvents) {
    struct Key {
        int code;
        int shift;
    };
    // 32767 and -32768 are the two ends of the 16-bit range, and Shift 7 has its three low bits
    // set; every code must come back unchanged.
    const Key keys[] = {{32, 0}, {13, 0}, {27, 0}, {65, 1}, {32767, 7}, {-32768, 0}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.code);
        Fixture f;
        ASSERT_NO_FATAL_FAILURE(arrange(f, {.state = Over}));
        // These calls bypass deliver, which would fix Shift at 1, so each row's own Shift reaches
        // the events.
        f.button.keyDown(k.code, k.shift);
        f.button.keyPress(k.code);
        f.button.keyUp(k.code, k.shift);
        const std::string c = std::to_string(k.code), s = std::to_string(k.shift);
        EXPECT_EQ(describe(f.site.events),
                  "KeyDown(" + c + "," + s + ") KeyPress(" + c + ") KeyUp(" + c + "," + s + ")");
        EXPECT_FALSE(f.drew());
        EXPECT_EQ(f.state(), Over);
        EXPECT_EQ(f.button.value(), 1);
    }
}

TEST(ButtonExSequence, PositionsReachTheContainerInTwips) {
    struct Position {
        float x, y;
        const char* event;
    };
    // Each coordinate is multiplied by 15: 2.5 gives 37.5, Width 80 gives 1200, Height 24 gives
    // 360, and -3 gives -45. deliver adds Shift 1, and bit 4 is the middle button.
    const Position positions[] = {
        {0, 0, "MouseDown(4,1,0f,0f)"},
        {10, 5, "MouseDown(4,1,150f,75f)"},
        {2.5f, 0.5f, "MouseDown(4,1,37.5f,7.5f)"},
        {Width, Height, "MouseDown(4,1,1200f,360f)"},
        {-3, 30, "MouseDown(4,1,-45f,450f)"},
    };
    for (const auto& p : positions) {
        Fixture f;
        deliver(f, Input::Press, 4, p.x, p.y);
        EXPECT_EQ(describe(f.site.events), p.event);
    }
}

TEST(ButtonExSequence, OnlyTheExactDisplayAsDefaultNameIsHeeded) {
    // Each name differs from "DisplayAsDefault" only in case or spacing, or names another ambient,
    // or is empty.
    const char* names[] = {"displayasdefault",
                           "DISPLAYASDEFAULT",
                           "DisplayAsDefault ",
                           " DisplayAsDefault",
                           "UserMode",
                           "Font",
                           ""};
    for (const bool shown : {false, true}) {
        for (const char* name : names) {
            SCOPED_TRACE(::testing::Message() << '"' << name << "\" with FocusShown " << shown);
            Fixture f;
            // arrange sets the site's DisplayAsDefault to the opposite of the shown flag, so
            // heeding any of these names would flip focusShown and fail the check.
            ASSERT_NO_FATAL_FAILURE(arrange(f, {.focus = shown, .displayAsDefault = !shown}));
            f.button.ambientChanged(QString::fromLatin1(name));
            EXPECT_EQ(f.button.focusShown(), shown);
            EXPECT_FALSE(f.drew());
        }
    }
}

// Focus and the default-button display share the one flag: whichever spoke last wins.
TEST(ButtonExSequence, FocusAndDefaultShareOneFlag) {
    Fixture f;
    // The site's ambient is only read when ambientChanged names it, so the value is set first and
    // then announced.
    f.site.displayAsDefault = true;
    f.button.ambientChanged(QStringLiteral("DisplayAsDefault"));
    EXPECT_TRUE(f.button.focusShown());
    f.button.lostFocus();
    EXPECT_FALSE(f.button.focusShown()) << "losing the focus clears it even for the default";
    f.button.gotFocus();
    EXPECT_TRUE(f.button.focusShown());
    f.site.displayAsDefault = false;
    // Reading the ambient as false clears the flag, though the focus gained above is still held.
    f.button.ambientChanged(QStringLiteral("DisplayAsDefault"));
    EXPECT_FALSE(f.button.focusShown()) << "even while focused";
}

}  // namespace
}  // namespace lirawen::input_test
