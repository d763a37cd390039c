// The hover watch against the clock it replaces: recorded pointer paths played over the real
// toolbar, once with each button's timer on a 1 ms clock and once ticked by the pointer and
// window events alone, give the same events to the container and the same looks at each step,
// and the watch gives them in the clock's order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "controls/buttonex/button_ex.h"
#include "host/widgets/control_host.h"
#include "host/widgets/form_window.h"
#include "host/widgets/picture_box.h"
#include "navigation/strip_panels.h"
#include "shell/form1_layout.h"

namespace lirawen {
namespace {

const ControlFactories Factories{
    {QStringLiteral("ButtonEx"),
     [](ControlSite& site) { return std::make_unique<ButtonEx>(site); }},
};

// Every event the buttons raise, in order, and after each step the buttons that do not rest.
class Recorder final : public FormEvents {
  public:
    void load() override {}
    void controlEvent(const QString& control, const QString& event,
                      std::span<const EventArg>) override {
        log.push_back((control + u' ' + event).toStdString());
    }
    std::vector<std::string> log;
};

struct Step {
    enum class Kind { Move, Leave, SlideChapters, ToFirstScreen } kind;
    const char* button = nullptr;  // Move: a point of this button, in its own pixels
    QPoint at;
};

struct PathCase {
    const char* name;
    std::vector<Step> steps;
    // The screen the window is on; paths on a second screen run where there is one (the
    // two-screen test entry).
    int screen = 0;
};

Step move(const char* button, int x, int y) {
    return {Step::Kind::Move, button, {x, y}};
}

Step leaveTheWindow() {
    return {Step::Kind::Leave, nullptr, {}};
}

Step slideTheChapters() {
    return {Step::Kind::SlideChapters, nullptr, {}};
}

Step jumpToTheFirstScreen() {
    return {Step::Kind::ToFirstScreen, nullptr, {}};
}

// Chapter buttons are 36 x 21; the second starts 34 pixels after the first, under its right
// edge, and the third 36 after the second.
const PathCase Paths[] = {
    {"sliding onto the neighbour",
     {move("Chap01", 10, 10), move("Chap01", 20, 10), move("Chap01", 33, 10), move("Chap02", 1, 10),
      move("Chap02", 12, 10), move("Chap03", 2, 10)}},
    {"the right column and the bottom row count as inside",
     {move("Chap05", 10, 10), move("Chap05", 36, 10), move("Chap05", 36, 21),
      move("Chap05", 37, 21), move("Chap05", 20, 22)}},
    {"a jump out of the window", {move("Chap02", 10, 10), leaveTheWindow()}},
    {"the strip slides under a resting pointer", {move("Chap02", 10, 10), slideTheChapters()}},
    {"a book button, then its neighbour",
     {move("Mateo", 40, 20), move("Mateo", 78, 48), move("Marcos", 5, 5)}},
    {"on a second screen at twice the scale, then onto the first",
     {move("Chap01", 10, 10), move("Chap01", 33, 10), move("Chap02", 1, 10), move("Chap02", 36, 21),
      jumpToTheFirstScreen()},
     1},
};

// Plays the path, the buttons' timers on a clock or on the events, and returns the log.
std::vector<std::string> play(const PathCase& path, bool onClock) {
    Recorder recorder;
    FormWindow window(*form1Layout().value, Factories, recorder);
    window.show();
    window.finishBuilding();
    const QList<QScreen*> screens = QGuiApplication::screens();
    window.move(screens.at(path.screen)->geometry().topLeft() + QPoint(3, 29));
    EXPECT_EQ(window.screen(), screens.at(path.screen));
    // ControlHost declares no meta-object of its own, so Qt's look-up by type would take any
    // widget.
    std::vector<ControlHost*> hosts;
    for (QWidget* child : window.findChildren<QWidget*>())
        if (auto* host = dynamic_cast<ControlHost*>(child)) hosts.push_back(host);
    for (ControlHost* host : hosts) host->instance().setTimerWatchesPointer(!onClock);
    QWindow* native = window.windowHandle();
    const auto settle = [&] {
        // Long enough for a clock's ticks to be due, and as long for the events' ticks.
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
        for (ControlHost* host : hosts)
            if (auto* button = dynamic_cast<ButtonEx*>(host->control());
                button && button->currentState() != ButtonState::Up)
                recorder.log.push_back(host->objectName().toStdString() + " not at rest");
        recorder.log.push_back("--");
    };
    // Every path starts with the pointer away from the window.
    QCursor::setPos(window.mapToGlobal(QPoint(-300, -300)));
    settle();
    recorder.log.clear();
    for (const Step& step : path.steps) {
        switch (step.kind) {
            case Step::Kind::Move: {
                const QPoint global =
                    window.controlHost(QLatin1String(step.button))->mapToGlobal(step.at);
                // The platform tells the window of the move.
                QCursor::setPos(global);
                break;
            }
            case Step::Kind::Leave:
            case Step::Kind::ToFirstScreen: {
                QCursor::setPos(step.kind == Step::Kind::Leave
                                    ? window.mapToGlobal(QPoint(-200, -200))
                                    : screens.first()->geometry().center());
                // As the platform tells a window the pointer has left it.
                QEvent event(QEvent::Leave);
                QApplication::sendEvent(native, &event);
                break;
            }
            case Step::Kind::SlideChapters: {
                PictureBox* panel = window.pictureBox(QLatin1String(ChapterPanelName));
                panel->setLeft(panel->left() - 892);
                break;
            }
        }
        settle();
    }
    return recorder.log;
}

class HoverWatch : public ::testing::TestWithParam<PathCase> {};

// Each step's events, in an order of their own: the clock may tick between the pointer's move
// and its delivery on a loaded machine, so only the watch's order is certain (tested below).
std::vector<std::string> byStep(std::vector<std::string> log) {
    auto start = log.begin();
    for (auto line = log.begin(); line != log.end(); ++line)
        if (*line == "--") {
            std::sort(start, line);
            start = line + 1;
        }
    return log;
}

TEST_P(HoverWatch, GivesTheClocksEventsAndLooks) {
    if (GetParam().screen >= QGuiApplication::screens().size())
        GTEST_SKIP() << "needs a screen more than this platform has";
    const std::vector<std::string> onClock = play(GetParam(), true);
    const std::vector<std::string> onEvents = play(GetParam(), false);
    EXPECT_EQ(byStep(onEvents), byStep(onClock));
    // Every path leaves a button at some step.
    EXPECT_NE(std::find_if(onEvents.begin(), onEvents.end(),
                           [](const std::string& line) { return line.ends_with("MouseExit"); }),
              onEvents.end());
}

INSTANTIATE_TEST_SUITE_P(Paths, HoverWatch, ::testing::ValuesIn(Paths), [](const auto& info) {
    QString name = QString::fromLatin1(info.param.name);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z]")), {});
    return name.toStdString();
});

TEST(HoverWatchOrder, TheNeighbourIsEnteredBeforeTheButtonLeftSeesThePointerGo) {
    const std::vector<std::string> log = play(Paths[0], false);
    const auto at = [&log](const char* line) {
        return std::find(log.begin(), log.end(), std::string(line)) - log.begin();
    };
    EXPECT_LT(at("Chap02 MouseEnter"), at("Chap01 MouseExit"));
    EXPECT_LT(at("Chap01 MouseExit"), static_cast<std::ptrdiff_t>(log.size()));
}

}  // namespace
}  // namespace lirawen
