#include "host/widgets/pointer_ticks.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

#include "host/platform/pointer_motion.h"
#include "host/widgets/control_host.h"

namespace lirawen {

namespace {

bool mayMoveThePointerOverAControl(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseMove:
        case QEvent::Leave:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Hide:
        case QEvent::Show:
            return true;
        default:
            return false;
    }
}

}  // namespace

PointerTicks& PointerTicks::instance() {
    // Made on first use and kept to the end: it outlives every host that registers.
    static PointerTicks* ticks = new PointerTicks;
    return *ticks;
}

void PointerTicks::add(ControlHost* host) {
    if (std::find(hosts_.begin(), hosts_.end(), host) != hosts_.end()) return;
    hosts_.push_back(host);
    if (hosts_.size() > 1) return;
    QCoreApplication::instance()->installEventFilter(this);
    watchPointerMotion([this] { queueTick(); });
}

void PointerTicks::remove(ControlHost* host) {
    const auto found = std::find(hosts_.begin(), hosts_.end(), host);
    if (found == hosts_.end()) return;
    hosts_.erase(found);
    if (!hosts_.empty()) return;
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
    watchPointerMotion({});
}

bool PointerTicks::eventFilter(QObject*, QEvent* event) {
    if (mayMoveThePointerOverAControl(event->type())) queueTick();
    return false;
}

// Queued behind the event being delivered, and one for any number of events before it runs.
void PointerTicks::queueTick() {
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { tick(); }, Qt::QueuedConnection);
}

void PointerTicks::tick() {
    queued_ = false;
    // A tick may stop a timer, and with it take its host off the list.
    const std::vector<ControlHost*> running = hosts_;
    for (ControlHost* host : running)
        if (std::find(hosts_.begin(), hosts_.end(), host) != hosts_.end()) host->tickTimer();
}

}  // namespace lirawen
