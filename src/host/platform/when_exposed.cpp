/*
 * Runs an action once a widget's native window is exposed: at once if it already is, else from an
 * event filter parented to the window, which runs it on the first expose that leaves the window
 * exposed and then deletes itself.
 */
#include "host/platform/when_exposed.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace lirawen {

namespace {

class OnceExposed final : public QObject {
  public:
    OnceExposed(QWindow* window, std::function<void()> action)
        : QObject(window), action_(std::move(action)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() &&
            action_) {
            // Cleared before the action runs, so an expose that the action itself causes finds
            // nothing left to run twice.
            const std::function<void()> action = std::move(action_);
            action_ = nullptr;
            deleteLater();
            action();
        }
        return false;
    }

  private:
    std::function<void()> action_;
};

}  // namespace

void whenExposed(QWidget* window, std::function<void()> action) {
    // Creates the native window, so that windowHandle() below is not null.
    window->winId();
    QWindow* handle = window->windowHandle();
    if (handle->isExposed())
        action();
    else
        new OnceExposed(handle, std::move(action));
}

}  // namespace lirawen
