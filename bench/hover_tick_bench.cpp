// Hover tracking while the pointer rests on a button: the 1 ms tick that finds the cursor still
// inside, alone and through the window's host, and a move over a button already shown hovered.
// They run hundreds of times a second, so none may draw or allocate; the counters report both
// per call.
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <QWidget>
#include <cstdlib>
#include <new>

#include "controls/buttonex/button_ex.h"
#include "host/core/units.h"
#include "host/platform/x11/pointer_tracker.h"
#include "host/widgets/control_host.h"

namespace {

std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace lirawen {
namespace {

// A live window with the cursor resting inside the button; events go nowhere.
class RestingSite final : public ControlSite, public SurfaceObserver {
  public:
    RestingSite() { surface_.setObserver(this); }

    Surface& surface() override { return surface_; }
    void setWidthTwips(double width) override {
        surface_.resize(pixelsFromTwips(width), surface_.drawableHeight());
    }
    void setHeightTwips(double height) override {
        surface_.resize(surface_.drawableWidth(), pixelsFromTwips(height));
    }
    void setTimerInterval(int) override {}
    void setTimerWatchesPointer(bool) override {}
    void setTimerEnabled(bool on) override { timer_ = on; }
    bool timerEnabled() const override { return timer_; }
    bool ambientUserMode() const override { return true; }
    bool ambientDisplayAsDefault() const override { return false; }
    FontPtr ambientFont() const override { return font_; }
    double twipsPerPixelX() const override { return TwipsPerPixel; }
    double twipsPerPixelY() const override { return TwipsPerPixel; }
    QPoint cursorPosition() const override { return {20, 10}; }
    void propertyChanged(const QString&) override {}
    void raiseEvent(const QString&, std::span<const EventArg> args) override {
        benchmark::DoNotOptimize(args.data());
    }
    void surfaceChanged(SurfaceChange change) override {
        if (change == SurfaceChange::Image) ++draws;
    }

    std::size_t draws = 0;

  private:
    Surface surface_;
    bool timer_ = false;
    FontPtr font_ = makeFont({QStringLiteral("MS Sans Serif"), 82500, 400, 0});
};

// A button hovered the way a user hovers it: two moves, so it tracks and shows Over.
struct HoveredButton {
    RestingSite site;
    ButtonEx button{site};
    HoveredButton() {
        button.initialize();
        button.initProperties();
        button.mouseMove(0, 0, 20, 10);
        button.mouseMove(0, 0, 20, 10);
    }
};

// Checks the step outside the timed loop, whose own bookkeeping may allocate, then times it.
template <typename Step>
void measure(benchmark::State& state, const std::size_t& draws, const ButtonEx& button,
             const ControlSite& site, Step step) {
    constexpr int Checked = 1000;
    const std::size_t drawsBefore = draws;
    const std::size_t allocs = allocations;
    for (int i = 0; i < Checked; ++i) step();
    const std::size_t drew = draws - drawsBefore;
    const std::size_t allocated = allocations - allocs;
    state.counters["draws"] = static_cast<double>(drew) / Checked;
    state.counters["allocs"] = static_cast<double>(allocated) / Checked;
    if (drew != 0 || allocated != 0)
        state.SkipWithError("hover tracking drew or allocated while the pointer rested");
    if (!site.timerEnabled() || button.currentState() != ButtonState::Over)
        state.SkipWithError("the button stopped tracking");
    for (auto _ : state) step();
}

template <typename Step>
void measure(benchmark::State& state, Step step) {
    HoveredButton h;
    measure(state, h.site.draws, h.button, h.site, [&] { step(h.button); });
}

void BM_TickWithCursorInside(benchmark::State& state) {
    measure(state, [](ButtonEx& b) { b.timerTick(); });
}
BENCHMARK(BM_TickWithCursorInside);

void BM_MoveOverHoveredButton(benchmark::State& state) {
    measure(state, [](ButtonEx& b) { b.mouseMove(0, 0, 20, 10); });
}
BENCHMARK(BM_MoveOverHoveredButton);

struct NoHandlers final : FormEvents {
    void load() override {}
    void controlEvent(const QString&, const QString&, std::span<const EventArg>) override {}
};

struct DrawCounter final : SurfaceObserver {
    void surfaceChanged(SurfaceChange change) override {
        if (change == SurfaceChange::Image) ++draws;
    }
    std::size_t draws = 0;
};

// The tick as the toolbar runs it: a chapter button in a shown window asks its host, which
// answers from what the window's events said of the pointer (an enter, handed to the tracker
// here as the display sends it), and maps that into the button.
void BM_HostTickWithPointerKnown(benchmark::State& state) {
    DrawCounter counter;  // outlives the button that reports to it
    QWidget window;
    window.setGeometry(3, 29, 200, 80);
    NoHandlers events;
    Placement placement;
    placement.name = QStringLiteral("Chap02");
    placement.left = 750;
    placement.top = 870;
    // Built once hosted, as the window builds its buttons.
    auto* host = new ControlHost(placement, &window, events,
                                 makeFont({QStringLiteral("MS Sans Serif"), 82500, 400, 0}));
    host->instance().build([](ControlSite& site) { return std::make_unique<ButtonEx>(site); },
                           PropertyBag(), 540, 330);
    window.show();

    const QPoint at = host->mapToGlobal(QPoint(20, 10));
    xcb_enter_notify_event_t enter{};
    enter.response_type = XCB_ENTER_NOTIFY;
    enter.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    enter.root_x = static_cast<std::int16_t>(at.x());
    enter.root_y = static_cast<std::int16_t>(at.y());
    PointerTracker::instance().nativeEventFilter("xcb_generic_event_t", &enter, nullptr);
    if (!PointerTracker::instance().knows()) state.SkipWithError("the enter was not read");

    auto& button = static_cast<ButtonEx&>(*host->control());
    button.mouseMove(0, 0, 20, 10);
    button.mouseMove(0, 0, 20, 10);
    host->surface().setObserver(&counter);
    measure(state, counter.draws, button, host->instance(), [&] { button.timerTick(); });
}
BENCHMARK(BM_HostTickWithPointerKnown);

}  // namespace
}  // namespace lirawen
