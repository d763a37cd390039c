#include "host/platform/client_placement.h"

#include <QEvent>
#include <QWidget>
#include <cmath>

#include "host/platform/window_state.h"

namespace lirawen {

namespace {

// How long after showing a report of the window's place still belongs to its first placement.
constexpr qint64 PlacementMs = 2000;

}  // namespace

ClientPlacement::ClientPlacement(QWidget* window, QPoint client)
    : QObject(window), window_(window), client_(client) {
    window->installEventFilter(this);
}

bool ClientPlacement::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Show && !shown_.isValid()) shown_.start();
    if (event->type() == QEvent::Move && shown_.isValid() && corrections_ < 2 &&
        shown_.elapsed() < PlacementMs)
        check();
    return false;
}

void ClientPlacement::check() {
    const QRect frame = window_->frameGeometry();
    const QRect client = window_->geometry();
    // Without a frame yet the window manager has not placed the window.
    if (frame == client) return;
    // A frame that needs more room than the stored place leaves starts in the screen's corner.
    const QPoint border = client.topLeft() - frame.topLeft();
    const QPoint wanted = border.x() > client_.x() || border.y() > client_.y() ? border : client_;
    if (client.topLeft() == wanted) return;
    // First as a request of its own, which most window managers take for the client's place
    // even where they framed the first one around it; should the frame land there instead, once
    // more shifted by what it missed.
    const double scale = window_->devicePixelRatioF();
    const auto native = [scale](QPointF p) {
        return QPoint(static_cast<int>(std::lround(p.x() * scale)),
                      static_cast<int>(std::lround(p.y() * scale)));
    };
    requested_ =
        ++corrections_ == 1 ? native(wanted) : requested_ + native(wanted - client.topLeft());
    requestClientPosition(window_, requested_);
}

}  // namespace lirawen
