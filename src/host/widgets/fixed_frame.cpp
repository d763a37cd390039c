#include "host/widgets/fixed_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cmath>

#include "host/platform/window_state.h"

namespace lirawen {

namespace {

constexpr Qt::WindowStates SizeChangingStates = Qt::WindowMaximized | Qt::WindowFullScreen;
// How long after asking for its place back a report of the window's place still answers that
// request, and how many requests are made: a window manager that gives back a state puts the
// window at a place of its own first, and some take the request for the frame's place.
constexpr qint64 PutBackMs = 2000;
constexpr int MaxRequests = 3;
// A place is the window's once it has held this long: a window manager about to make the window
// full screen may move it first (fluxbox takes its border away at the normal size and state),
// and that is no place of the user's.
constexpr qint64 SettleMs = 500;

int devicePixels(double logical, double scale) {
    return static_cast<int>(std::lround(logical * scale));
}

QPoint devicePixels(QPoint p, double scale) {
    return {devicePixels(p.x(), scale), devicePixels(p.y(), scale)};
}

}  // namespace

FixedFrame::FixedFrame(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

bool FixedFrame::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowStateChange:
            if (window_->windowState() & SizeChangingStates) refuseSoon();
            break;
        case QEvent::Resize:
            if (window_->size() != window_->minimumSize() &&
                window_->minimumSize() == window_->maximumSize())
                refuseSoon();
            else
                checkPlace();
            break;
        case QEvent::Move:
            checkPlace();
            break;
        case QEvent::Show:
            askedFramed_ = false;
            break;
        case QEvent::Paint:
            // First painted once mapped, and so framed by a window manager that frames (it
            // frames before it maps): the frame may come without a move of the client. Asked
            // once per showing, as the question costs round trips to the display.
            if (!framed_ && !askedFramed_) {
                askedFramed_ = true;
                framed_ = isFramed(window_);
            }
            break;
        default:
            break;
    }
    return false;
}

// Its usual state, size and frame: a window manager that makes a window full screen may take its
// frame away and move it at its size before it tells the size and the state.
bool FixedFrame::atRest() {
    if (window_->windowState() & (SizeChangingStates | Qt::WindowMinimized)) return false;
    if (window_->size() != window_->minimumSize()) return false;
    const bool framed = isFramed(window_);
    framed_ = framed_ || framed;
    return framed || !framed_;
}

// Once the change has been taken in: answering inside its own event would be overtaken by it.
void FixedFrame::refuseSoon() {
    if (refusing_) return;
    refusing_ = true;
    QTimer::singleShot(0, this, [this] { refuse(); });
}

void FixedFrame::refuse() {
    refusing_ = false;
    if (const Qt::WindowStates states = window_->windowState(); states & SizeChangingStates) {
        giveBackSizeStates(window_);
        window_->setWindowState(states & ~SizeChangingStates);
    }
    if (window_->minimumSize() != window_->maximumSize()) return;
    if (place_ && settled_ && placedAt_.elapsed() < SettleMs) place_ = settled_;
    if (!place_) {
        if (window_->size() != window_->minimumSize()) window_->resize(window_->minimumSize());
        return;
    }
    requests_ = 0;
    putBack_.start();
    putBack();
}

// The size and the place in one request: Qt's own resize would also ask for the place the
// window had while maximized.
void FixedFrame::putBack() {
    const double scale = window_->devicePixelRatioF();
    const QPoint client = window_->geometry().topLeft();
    // Where the frame landed at the place asked for, the window manager took it for the frame's:
    // the next request is shifted by what it missed.
    requested_ = requests_ > 0 && window_->frameGeometry().topLeft() == *place_
                     ? requested_ + devicePixels(*place_ - client, scale)
                     : devicePixels(*place_, scale);
    ++requests_;
    const QSize size = window_->minimumSize();
    requestClientGeometry(window_, QRect(requested_, QSize(devicePixels(size.width(), scale),
                                                           devicePixels(size.height(), scale))));
}

void FixedFrame::notePlace(QPoint at) {
    if (place_ == at) return;
    if (place_ && placedAt_.elapsed() >= SettleMs) settled_ = place_;
    place_ = at;
    placedAt_.start();
}

void FixedFrame::checkPlace() {
    if (refusing_) return;
    const bool puttingBack = putBack_.isValid() && putBack_.elapsed() < PutBackMs;
    if (!puttingBack) {
        if (atRest()) notePlace(window_->geometry().topLeft());
        return;
    }
    if (window_->windowState() & SizeChangingStates) return;
    if (window_->geometry() == QRect(*place_, window_->minimumSize())) {
        putBack_.invalidate();
        return;
    }
    if (requests_ < MaxRequests) putBack();
}

}  // namespace lirawen
