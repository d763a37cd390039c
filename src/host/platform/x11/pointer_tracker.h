#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPoint>
#include <functional>

namespace lirawen {

// Where the pointer is on the screen, answered without asking the display while the program's
// own windows are told every move: from the moment the pointer enters one of them until it
// leaves it, for another window, a window of another program inside it, or a grab held by
// another program (a window manager's menu or move). Outside that span, and on a platform
// without X events, the display is asked, as before any event came.
//
// A window moving under a still pointer changes no screen position, and a pointer warped by
// another program is reported like any move; so the answer is as current as the display's,
// save for events not yet read.
class PointerTracker final : public QObject, public QAbstractNativeEventFilter {
  public:
    // The application's tracker, watching the events from its first use on; it goes with the
    // application object.
    static PointerTracker& instance();

    // `inputOpcode` is the display's XInput major opcode; by default it is asked for at the
    // first extension event.
    explicit PointerTracker(int inputOpcode = UnknownOpcode);

    // The pointer on the screen now, in the screen's device-independent pixels.
    QPoint position() const;
    // Whether the events tell where the pointer is now, without asking the display.
    bool knows() const { return known_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // Calls `moved` for each motion of the pointer anywhere on the screen; an empty function
    // stops it.
    void watchMotion(std::function<void()> moved);

    static constexpr int UnknownOpcode = -1;

  private:
    void seen(int rootX, int rootY);
    void entered(int rootX, int rootY, int detail);
    void left(int rootX, int rootY);
    bool isInputEvent(int extension);

    QPoint position_;  // in the screen's logical pixels, as the events last told
    bool known_ = false;
    int inputOpcode_;
    std::function<void()> moved_;
};

}  // namespace lirawen
