#include "host/widgets/fixed_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "host/platform/window_state.h"

namespace lirawen {

namespace {

constexpr Qt::WindowStates SizeChangingStates = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

FixedFrame::FixedFrame(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

bool FixedFrame::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        if (window_->windowState() & SizeChangingStates) restoreSoon();
    } else if (event->type() == QEvent::Resize) {
        if (window_->size() != window_->minimumSize() &&
            window_->minimumSize() == window_->maximumSize())
            restoreSoon();
    }
    return false;
}

// Once the change has been taken in: answering inside its own event would be overtaken by it.
void FixedFrame::restoreSoon() {
    if (restoring_) return;
    restoring_ = true;
    QTimer::singleShot(0, this, [this] { restore(); });
}

void FixedFrame::restore() {
    restoring_ = false;
    if (const Qt::WindowStates states = window_->windowState(); states & SizeChangingStates) {
        giveBackSizeStates(window_);
        window_->setWindowState(states & ~SizeChangingStates);
    }
    if (window_->minimumSize() == window_->maximumSize() &&
        window_->size() != window_->minimumSize())
        window_->resize(window_->minimumSize());
}

}  // namespace lirawen
