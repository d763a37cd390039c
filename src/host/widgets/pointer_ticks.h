#pragma once

#include <QObject>
#include <vector>

namespace lirawen {

class ControlHost;

// Ticks the running timers that only watch the pointer, once after each event that can change
// where the pointer is over a control: pointer motion over the program's windows or anywhere
// else on the screen, the pointer leaving a window, and a move, resize or hide of any widget or
// window (a strip that slides, a window that the window manager moves). The tick comes after the
// event has been delivered, so a control the pointer has moved onto hears of it before the one
// it left sees it gone, as a clock's next tick would have it. Between such events the pointer
// stands still over the controls and nothing runs.
class PointerTicks final : public QObject {
  public:
    static PointerTicks& instance();

    void add(ControlHost* host);
    void remove(ControlHost* host);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PointerTicks() = default;
    void queueTick();
    void tick();

    std::vector<ControlHost*> hosts_;
    bool queued_ = false;
};

}  // namespace lirawen
