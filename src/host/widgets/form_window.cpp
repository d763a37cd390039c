#include "host/widgets/form_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include "host/core/units.h"
#include "host/forms/centred_placement.h"
#include "host/forms/placements_in_view.h"
#include "host/platform/client_placement.h"
#include "host/platform/window_state.h"
#include "host/widgets/announcement.h"
#include "host/widgets/control_accessibility.h"
#include "host/widgets/control_host.h"
#include "host/widgets/fixed_frame.h"
#include "host/widgets/media_host.h"
#include "host/widgets/picture_box.h"

namespace lirawen {

namespace {

// Between the frame of a window placed clear of another and that one's frame; the link notice
// keeps the same gap under the toolbar.
constexpr int WindowGap = 4;

constexpr Qt::WindowFlags FixedDialogFrame =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

}  // namespace

FormWindow::FormWindow(const FormLayout& layout, const ControlFactories& factories,
                       FormEvents& events, ControlsToBuild which)
    : QWidget(nullptr, FixedDialogFrame),
      name_(layout.name),
      events_(events),
      centred_(layout.position == FormLayout::Position::CenterScreen),
      background_(resolveColor(layout.backColor)),
      ambientFont_(layout.font) {
    installControlAccessibility();
    new FixedFrame(this);
    // The window manager's close key, for window managers that bind none: it closes the window
    // as its close box does.
    new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this, this, &QWidget::close);
    setObjectName(layout.name);
    setWindowTitle(layout.caption);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (layout.icon && layout.icon->hasImage())
        setWindowIcon(QIcon(QPixmap::fromImage(layout.icon->image())));
    const QSize client(pixelsFromTwips(layout.clientWidth), pixelsFromTwips(layout.clientHeight));
    setFixedSize(client);
    if (!centred_) {
        const QPoint at(pixelsFromTwips(layout.clientLeft), pixelsFromTwips(layout.clientTop));
        setGeometry(QRect(at, client));
        new ClientPlacement(this, at);
    }

    const std::vector<bool> inView =
        which == ControlsToBuild::InView ? placementsInView(layout) : std::vector<bool>();
    controls_.reserve(layout.placements.size());
    placed_.reserve(layout.placements.size());
    for (std::size_t i = 0; i < layout.placements.size(); ++i) {
        const Placement& placement = layout.placements[i];
        QWidget* container = containerFor(placement);
        QWidget* made = nullptr;
        if (placement.kind == Placement::Kind::PictureBox) {
            made = pictureBoxes_[placement.name] = new PictureBox(placement, container, events_);
        } else if (placement.kind == Placement::Kind::Media) {
            made = new MediaHost(placement, container);
        } else {
            const ControlFactory& factory = factoryFor(name_, placement, factories);
            if (which == ControlsToBuild::InView && !inView[i]) {
                laterByName_.insert(placement.name, later_.size());
                later_.push_back({placement, factory, container, i});
            } else {
                made = hostControl(placement, factory, container);
            }
        }
        placed_.emplace_back(placement.parent, made);
    }
    if (later_.empty()) placed_.clear();
}

void FormWindow::finishBuilding() {
    if (later_.empty()) return;
    const std::vector<Later> later = std::move(later_);
    later_.clear();
    laterByName_.clear();
    for (const Later& l : later) {
        ControlHost* host = hostControl(l.placement, l.factory, l.container);
        placed_[l.index].second = host;
        // A child made in a window on the screen stays hidden until it is shown.
        if (l.placement.visible) host->show();
    }
    putInLayoutOrder(later);
    placed_.clear();
}

// Shown while it is built, as a control placed in a window that exists already.
ControlHost* FormWindow::hostControl(const Placement& placement, const ControlFactory& factory,
                                     QWidget* container) {
    auto* host = new ControlHost(placement, container, events_, ambientFont_);
    controls_[placement.name] = host;
    buildControl(name_, placement, factory, host->instance());
    return host;
}

// Made last, the later controls stand above their siblings and come last in the focus chain.
// Each is put back under the sibling that follows it in the layout, where that sibling was made
// before it or has moved itself; and the focus chain is laid again in the order of the layout.
void FormWindow::putInLayoutOrder(const std::vector<Later>& later) {
    std::vector<bool> isLater(placed_.size(), false);
    for (const Later& l : later) isLater[l.index] = true;
    std::vector<bool> moved(placed_.size(), false);
    QHash<QString, std::size_t> nextSibling;  // by parent, while walking back
    for (std::size_t i = placed_.size(); i-- > 0;) {
        const auto& [parent, widget] = placed_[i];
        const auto next = nextSibling.constFind(parent);
        if (isLater[i] && next != nextSibling.cend() && (!isLater[*next] || moved[*next])) {
            widget->stackUnder(placed_[*next].second);
            moved[i] = true;
        }
        nextSibling.insert(parent, i);
    }
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        QWidget* widget = placed_[i].second;
        if (!dynamic_cast<ControlHost*>(widget)) continue;
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void FormWindow::setControlVisible(const QString& name, bool visible) {
    if (ControlHost* host = controls_.value(name)) {
        // One not hidden is shown already, or will be with its window: only a change is made.
        if (host->isHidden() == visible) host->setVisible(visible);
    } else if (const auto l = laterByName_.constFind(name); l != laterByName_.cend()) {
        later_[*l].placement.visible = visible;
    }
}

void FormWindow::announce(const QString& text) {
    if (!announcement_) announcement_ = new Announcement(this);
    announcement_->say(text);
}

void FormWindow::finishBuildingOrExit() {
    // The frame waits in the connection to the display until the loop next waits: it is sent, and
    // taken, before the rest is built.
    QGuiApplication::sync();
    try {
        finishBuilding();
    } catch (const FormBuildError& error) {
        QTextStream(stderr) << QCoreApplication::applicationName() << ": " << error.what() << "\n";
        QCoreApplication::exit(2);
    }
}

QWidget* FormWindow::containerFor(const Placement& placement) const {
    if (placement.parent.isEmpty()) return const_cast<FormWindow*>(this);
    PictureBox* box = pictureBoxes_.value(placement.parent);
    if (!box)
        throw FormBuildError(
            name_, placement.name, QString(),
            QStringLiteral("its container %1 comes later or does not exist").arg(placement.parent));
    return box->inner();
}

PictureBox* FormWindow::pictureBox(const QString& name) const {
    return pictureBoxes_.value(name);
}

ControlHost* FormWindow::controlHost(const QString& name) const {
    return controls_.value(name);
}

void FormWindow::showModeless() {
    if (!loaded_) {
        loaded_ = true;
        events_.load();
    }
    if (isVisible()) {
        raise();
        return;
    }
    if (centred_) {
        // The window manager will frame this window as it frames the one to keep clear of.
        QMargins frame;
        QRect clearOf;
        if (clearOf_ && clearOf_->isVisible()) {
            clearOf = clearOf_->frameGeometry();
            const QRect client = clearOf_->geometry();
            frame = QMargins(client.left() - clearOf.left(), client.top() - clearOf.top(),
                             clearOf.right() - client.right(), clearOf.bottom() - client.bottom());
        }
        setGeometry(centredPlacement(size(), frame, QGuiApplication::primaryScreen()->geometry(),
                                     clearOf, WindowGap));
    }
    askWindowStateBeforeMap(this);
    show();
}

void FormWindow::setCaption(const QString& caption) {
    const QString previous = windowTitle();
    setWindowTitle(caption);
    announceRetitle(this, previous);
}

// Tab goes where the window's handlers say, to a control that can take the focus; elsewhere it
// follows the layout.
bool FormWindow::focusNextPrevChild(bool next) {
    const QWidget* focus = focusWidget();
    const QString to = focus ? events_.tabStopAfter(focus->objectName(), next) : QString();
    ControlHost* host = to.isEmpty() ? nullptr : controls_.value(to);
    if (!host || !host->isVisibleTo(this) || !host->isEnabled())
        return QWidget::focusNextPrevChild(next);
    host->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Qt may replace the native window when its flags change; ask the window, not the cache.
WId FormWindow::nativeHandle() {
    winId();
    return windowHandle()->winId();
}

void FormWindow::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), background_);
    // Queued: the frame reaches the screen before the rest is built.
    if (!later_.empty() && !finishQueued_) {
        finishQueued_ = true;
        QTimer::singleShot(0, this, [this] { finishBuildingOrExit(); });
    }
}

}  // namespace lirawen
