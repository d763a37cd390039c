// The button's reaction to each input, as one table of transitions, and the event raiser's rules.
#include "input_support.h"

namespace lirawen {

// Reaches the control's private event raiser.
struct NamedEventProbe {
    static void raise(ButtonEx& button, const QString& name, std::initializer_list<EventArg> args) {
        // The name and arguments are forwarded unchanged, so RaiseNamedEventRules sees only what
        // the raiser does with them, with no input handler in between.
        button.raiseNamedEvent(name, args);
    }
};

namespace input_test {
namespace {

// Where a case ends. `hover` and `focus` left out mean unchanged.
struct Post {
    // Expected currentState after the input.
    ButtonState state;
    // Expected Value after the input.
    std::int32_t value;
    // Whether the site's Timer1 flag is still on afterwards.
    bool timer;
    // Whether the surface's image changed during the input, meaning the control redrew.
    bool drew;
    // The describe text of the events raised, empty when none were raised.
    const char* events;
    // nullptr means lastHoverEvent must still equal Pre::hover; an empty string instead demands an
    // empty value.
    const char* hover = nullptr;
    // -1 means focusShown must still equal Pre::focus; 0 and 1 demand false and true.
    int focus = -1;
};

// One input, whose code and position pass straight to deliver.
struct In {
    Input input;
    int code;
    float x, y;
};

struct Transition {
    // Shown through SCOPED_TRACE so a failure names its row.
    const char* name;
    In in;
    // Handed to arrange, which reaches it through the control's own inputs.
    Pre pre;
    Post post;
};

// Each row: the input (mouse-button bits or key, then the pointer or cursor position), the state
// it meets, and the state it leaves: currentState, Value, Timer1 running, redrawn, the events
// raised in order with their arguments, lastHoverEvent and focusShown.
// (10, 5) and (3, 7) lie inside the 80 x 24 control; 15 twips to a pixel.
const Transition Transitions[] = {
    // Mouse move: the first one in a live window only starts Timer1.
    {"move starts Timer1 and draws nothing",
     {Input::Move, 0, 10, 5},
     {.hover = "", .timer = false},
     {Up, 1, true, false, "MouseEnter MouseMove(0,1,150f,75f)", "MouseEnter"}},
    {"first move with the left button held also only starts Timer1",
     {Input::Move, 1, 10, 5},
     {.hover = "", .timer = false},
     {Up, 1, true, false, "MouseEnter MouseMove(1,1,150f,75f)", "MouseEnter"}},
    {"first move after an enter raises MouseMove alone",
     {Input::Move, 0, 10, 5},
     {.timer = false},
     {Up, 1, true, false, "MouseMove(0,1,150f,75f)"}},
    {"first move after an exit enters again",
     {Input::Move, 0, 10, 5},
     {.hover = "MouseExit", .timer = false},
     {Up, 1, true, false, "MouseEnter MouseMove(0,1,150f,75f)", "MouseEnter"}},
    {"first move outside the rectangle starts Timer1 and raises nothing",
     {Input::Move, 0, -1, 5},
     {.hover = "", .timer = false},
     {Up, 1, true, false, "", ""}},
    {"move while tracking, no button: Over",
     {Input::Move, 0, 10, 5},
     {},
     {Over, 1, true, true, "MouseMove(0,1,150f,75f)"}},
    {"move while tracking, no button, from Down: Over",
     {Input::Move, 0, 10, 5},
     {.state = Down, .value = 0},
     {Over, 0, true, true, "MouseMove(0,1,150f,75f)"}},
    {"move, no button, already Over: no redraw",
     {Input::Move, 0, 10, 5},
     {.state = Over},
     {Over, 1, true, false, "MouseMove(0,1,150f,75f)"}},
    {"move in a designer draws Over at once and never starts Timer1",
     {Input::Move, 0, 10, 5},
     {.userMode = false, .timer = false},
     {Over, 1, false, true, "MouseMove(0,1,150f,75f)"}},
    {"move, left button, from Over: Down",
     {Input::Move, 1, 10, 5},
     {.state = Over},
     {Down, 1, true, true, "MouseMove(1,1,150f,75f)"}},
    {"move, left button, already Down: no redraw",
     {Input::Move, 1, 10, 5},
     {.state = Down, .value = 0},
     {Down, 0, true, false, "MouseMove(1,1,150f,75f)"}},
    {"move, right button: no redraw",
     {Input::Move, 2, 10, 5},
     {.state = Over},
     {Over, 1, true, false, "MouseMove(2,1,150f,75f)"}},
    {"move, left and right buttons: no redraw",
     {Input::Move, 3, 10, 5},
     {},
     {Up, 1, true, false, "MouseMove(3,1,150f,75f)"}},
    {"move outside while tracking draws but raises nothing",
     {Input::Move, 0, -1, 5},
     {.hover = "MouseExit"},
     {Over, 1, true, true, ""}},

    // Mouse down: the left button sets Value from the look, then draws Down.
    {"left press at rest",
     {Input::Press, 1, 3, 7},
     {},
     {Down, 0, true, true, "MouseDown(1,1,45f,105f)"}},
    {"left press while Over",
     {Input::Press, 1, 3, 7},
     {.state = Over},
     {Down, 0, true, true, "MouseDown(1,1,45f,105f)"}},
    {"left press while Down sets Value 1 and draws Down again",
     {Input::Press, 1, 3, 7},
     {.state = Down, .value = 0},
     {Down, 1, true, true, "MouseDown(1,1,45f,105f)"}},
    {"left press while Down follows the look, not the old Value",
     {Input::Press, 1, 3, 7},
     {.state = Down, .value = 1},
     {Down, 1, true, true, "MouseDown(1,1,45f,105f)"}},
    {"left press leaves a stopped Timer1 stopped",
     {Input::Press, 1, 3, 7},
     {.timer = false},
     {Down, 0, false, true, "MouseDown(1,1,45f,105f)"}},
    {"right press: no redraw, Value kept",
     {Input::Press, 2, 3, 7},
     {.state = Over},
     {Over, 1, true, false, "MouseDown(2,1,45f,105f)"}},
    {"left and right pressed together count as another button",
     {Input::Press, 3, 3, 7},
     {.value = 0},
     {Up, 0, true, false, "MouseDown(3,1,45f,105f)"}},

    // Mouse up.
    {"left release draws Up",
     {Input::Release, 1, 3, 7},
     {.state = Down, .value = 0},
     {Up, 0, true, true, "MouseUp(1,1,45f,105f)"}},
    {"left release draws Up even at rest",
     {Input::Release, 1, 3, 7},
     {},
     {Up, 1, true, true, "MouseUp(1,1,45f,105f)"}},
    {"left release outside raises MouseUp there",
     {Input::Release, 1, -2, 30},
     {.state = Down, .value = 0, .hover = "MouseExit"},
     {Up, 0, true, true, "MouseUp(1,1,-30f,450f)"}},
    {"right release: no redraw",
     {Input::Release, 2, 3, 7},
     {.state = Down, .value = 0},
     {Down, 0, true, false, "MouseUp(2,1,45f,105f)"}},

    // Click, access key and keys change nothing but raise their events.
    {"click", {Input::Click, 0, 0, 0}, {.state = Over}, {Over, 1, true, false, "Click"}},
    {"access key raises Click only",
     {Input::AccessKey, 'B', 0, 0},
     {.state = Over},
     {Over, 1, true, false, "Click"}},
    {"key down",
     {Input::KeyDown, 32, 0, 0},
     {.state = Over},
     {Over, 1, true, false, "KeyDown(32,1)"}},
    {"key press",
     {Input::KeyPress, 13, 0, 0},
     {.state = Down, .value = 0},
     {Down, 0, true, false, "KeyPress(13)"}},
    {"key up", {Input::KeyUp, 13, 0, 0}, {}, {Up, 1, true, false, "KeyUp(13,1)"}},

    // Tick of Timer1 with the cursor at (x, y).
    {"tick outside stops Timer1, exits, draws Up",
     {Input::Tick, 0, -1, 5},
     {.state = Over},
     {Up, 1, false, true, "MouseExit", "MouseExit"}},
    {"tick outside at rest: no redraw",
     {Input::Tick, 0, 81, 5},
     {},
     {Up, 1, false, false, "MouseExit", "MouseExit"}},
    {"tick outside after an exit raises nothing, still draws Up",
     {Input::Tick, 0, 5, 25},
     {.state = Down, .value = 0, .hover = "MouseExit"},
     {Up, 0, false, true, "", "MouseExit"}},
    {"tick outside before any enter raises no exit",
     {Input::Tick, 0, 5, -1},
     {.state = Down, .value = 0, .hover = ""},
     {Up, 0, false, true, "", "MouseExit"}},
    {"tick inside does nothing",
     {Input::Tick, 0, 10, 5},
     {.state = Over},
     {Over, 1, true, false, ""}},
    {"tick on the bottom-right corner is inside",
     {Input::Tick, 0, Width, Height},
     {.state = Over},
     {Over, 1, true, false, ""}},

    // Focus and the default-button ambient redraw in the current state.
    {"focus gained",
     {Input::GotFocus, 0, 0, 0},
     {.state = Over},
     {Over, 1, true, true, "", nullptr, 1}},
    {"focus lost",
     {Input::LostFocus, 0, 0, 0},
     {.state = Down, .value = 0, .focus = true},
     {Down, 0, true, true, "", nullptr, 0}},
    {"shown as default",
     {Input::DisplayAsDefault, 0, 0, 0},
     {.displayAsDefault = true},
     {Up, 1, true, true, "", nullptr, 1}},
    {"no longer default",
     {Input::DisplayAsDefault, 0, 0, 0},
     {.state = Over, .focus = true},
     {Over, 1, true, true, "", nullptr, 0}},

    // Resize draws Up whatever the state, then raises Resize.
    {"resize while pressed",
     {Input::Resize, 0, 0, 0},
     {.state = Down, .value = 0},
     {Up, 0, true, true, "Resize"}},
    {"resize while hovered",
     {Input::Resize, 0, 0, 0},
     {.state = Over},
     {Up, 1, true, true, "Resize"}},
};

// Each row gets a fresh Fixture, so no state carries over from one row to the next.
TEST(ButtonExInput, TransitionTable) {
    for (const auto& t : Transitions) {
        SCOPED_TRACE(t.name);
        Fixture f;
        // When arrange cannot reach the row's starting state, its assertions end the row here
        // instead of checking transitions from the wrong state.
        ASSERT_NO_FATAL_FAILURE(arrange(f, t.pre));
        deliver(f, t.in.input, t.in.code, t.in.x, t.in.y);
        EXPECT_EQ(f.state(), t.post.state);
        EXPECT_EQ(f.button.value(), t.post.value);
        EXPECT_EQ(f.site.timerRunning, t.post.timer);
        // The redraw count restarts at arrange's settle, so any redraw made by the input counts,
        // even one that repaints the same look.
        EXPECT_EQ(f.drew(), t.post.drew);
        EXPECT_EQ(describe(f.site.events), t.post.events);
        EXPECT_EQ(f.button.lastHoverEvent(),
                  QString::fromLatin1(t.post.hover ? t.post.hover : t.pre.hover));
        // For example, "focus lost" has pre.focus true and post.focus 0, so focusShown must be
        // false; rows with -1 expect the arranged value.
        EXPECT_EQ(f.button.focusShown(), t.post.focus < 0 ? t.pre.focus : t.post.focus == 1);
        // This holds for every row, including the presses that change Value.
        EXPECT_TRUE(f.site.notifications.empty()) << "input went through a property setter";
    }
}

// The event raiser itself, by name: exact, case-sensitive names and the argument conversions.
struct NamedEvent {
    // Passed to the raiser exactly, with its case and spaces.
    const char* name;
    // Any mix of 16-bit integers and floats; the raiser converts each to the kind its position
    // takes.
    std::initializer_list<EventArg> args;
    // The lastHoverEvent arranged before raising.
    const char* hoverBefore;
    // The expected describe text; it is empty when the raiser drops the event.
    const char* events;
    // The expected lastHoverEvent afterwards.
    const char* hoverAfter;
};

using I16 = std::int16_t;

// MouseUp given a float first and integers for the position prints as MouseUp(2,1,30f,45f).
// MouseEnter after MouseEnter raises nothing but keeps the name. MouseExit before any enter
// records MouseExit without raising it. Names differing in case, spacing or wording raise nothing
// and leave the hover as it was.
const NamedEvent NamedEvents[] = {
    {"Click", {}, "", "Click", ""},
    {"KeyDown", {I16{65}, I16{2}}, "", "KeyDown(65,2)", ""},
    {"KeyUp", {I16{-32768}, I16{32767}}, "", "KeyUp(-32768,32767)", ""},
    {"KeyPress", {I16{97}}, "", "KeyPress(97)", ""},
    {"MouseDown", {I16{1}, I16{0}, 15.0f, 30.0f}, "", "MouseDown(1,0,15f,30f)", ""},
    {"MouseMove",
     {I16{0}, I16{4}, -7.5f, 0.0f},
     "MouseEnter",
     "MouseMove(0,4,-7.5f,0f)",
     "MouseEnter"},
    // Each item is converted to the kind its place takes.
    {"MouseUp", {2.0f, I16{1}, I16{30}, I16{45}}, "", "MouseUp(2,1,30f,45f)", ""},
    {"MouseEnter", {}, "", "MouseEnter", "MouseEnter"},
    {"MouseEnter", {}, "MouseExit", "MouseEnter", "MouseEnter"},
    {"MouseEnter", {}, "MouseEnter", "", "MouseEnter"},
    {"MouseExit", {}, "MouseEnter", "MouseExit", "MouseExit"},
    {"MouseExit", {}, "MouseExit", "", "MouseExit"},
    {"MouseExit", {}, "", "", "MouseExit"},
    {"Resize", {}, "", "Resize", ""},
    {"", {}, "MouseEnter", "", "MouseEnter"},
    {"click", {}, "", "", ""},
    {"CLICK", {}, "", "", ""},
    {"Click ", {}, "", "", ""},
    {"DblClick", {}, "", "", ""},
    {"MouseLeave", {}, "MouseEnter", "", "MouseEnter"},
    {"mouseexit", {}, "MouseEnter", "", "MouseEnter"},
    {"mouseenter", {}, "MouseExit", "", "MouseExit"},
    {"resize", {}, "", "", ""},
};

TEST(ButtonExInput, RaiseNamedEventRules) {
    for (const auto& n : NamedEvents) {
        // The trace names the event and the hover it met, because several rows share one name.
        SCOPED_TRACE(std::string(n.name) + " after \"" + n.hoverBefore + "\"");
        Fixture f;
        // Only hover is set; state, Value, timer and focus take Pre's defaults.
        ASSERT_NO_FATAL_FAILURE(arrange(f, {.hover = n.hoverBefore}));
        NamedEventProbe::raise(f.button, QString::fromLatin1(n.name), n.args);
        EXPECT_EQ(describe(f.site.events), n.events);
        EXPECT_EQ(f.button.lastHoverEvent(), QString::fromLatin1(n.hoverAfter));
        // Raising never redraws, not even for MouseExit or Resize, which the tick and resize
        // inputs pair with a redraw of their own.
        EXPECT_FALSE(f.drew());
    }
}

}  // namespace
}  // namespace input_test
}  // namespace lirawen
