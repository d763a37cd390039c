/*
 * Builds a fixed-size top-level form from its stored layout and shows it. The constructor makes
 * picture boxes, media hosts and control hosts in layout order, each inside the form or a picture
 * box met earlier. Controls out of view can be left unbuilt; the first paint then queues
 * finishBuildingOrExit, which builds them once the frame is on screen and exits with status 2 on
 * failure. showModeless runs Load once, centres the window if asked and keeps it out of the
 * taskbar.
 */
#include "form_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include "host/placements_in_view.h"
#include "host/qt/control_accessibility.h"
#include "host/qt/control_host.h"
#include "host/qt/media_host.h"
#include "host/qt/picture_box.h"
#include "host/qt/window_state.h"
#include "host/units.h"

namespace lirawen {

namespace {

constexpr Qt::WindowFlags FixedDialogFrame =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

}  // namespace

FormWindow::FormWindow(const FormLayout& layout, const ControlFactories& factories,
                       FormEvents& events, PreparedControls prepared, ControlsToBuild which)
    : QWidget(nullptr, FixedDialogFrame),
      name_(layout.name),
      events_(events),
      centred_(layout.position == FormLayout::Position::CenterScreen),
      background_(resolveColor(layout.backColor)) {
    installControlAccessibility();
    setObjectName(layout.name);
    setWindowTitle(layout.caption);
    // The form fills its whole rect itself in paintEvent, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (layout.icon && layout.icon->hasImage())
        setWindowIcon(QIcon(QPixmap::fromImage(layout.icon->image())));
    const QSize client(pixelsFromTwips(layout.clientWidth), pixelsFromTwips(layout.clientHeight));
    setFixedSize(client);
    // A centred form gets its position in showModeless instead.
    if (!centred_)
        setGeometry(QRect(
            QPoint(pixelsFromTwips(layout.clientLeft), pixelsFromTwips(layout.clientTop)), client));

    const std::vector<bool> inView =
        which == ControlsToBuild::InView ? placementsInView(layout) : std::vector<bool>();
    controls_.reserve(layout.placements.size());
    for (std::size_t i = 0; i < layout.placements.size(); ++i) {
        const Placement& placement = layout.placements[i];
        QWidget* container = containerFor(placement);
        if (placement.kind == Placement::Kind::PictureBox) {
            // Recorded by name so that later placements find it in containerFor; a child listed
            // before its box fails there.
            pictureBoxes_[placement.name] = new PictureBox(placement, container);
            continue;
        }
        if (placement.kind == Placement::Kind::Media) {
            // Owned through its Qt parent; no pointer to it is kept.
            new MediaHost(placement, container);
            continue;
        }
        // A prepared control is taken over as built; an entry that is null falls through to the
        // factory.
        if (auto found = prepared.find(placement.name); found != prepared.end() && found->second) {
            controls_[placement.name] =
                new ControlHost(placement, container, events_, std::move(found->second));
            continue;
        }
        const ControlFactory& factory = factoryFor(name_, placement, factories);
        // Shown while it is built, as a control placed in a window that exists already.
        auto* host = new ControlHost(placement, container, events_,
                                     std::make_unique<ControlInstance>(layout.font));
        controls_[placement.name] = host;
        // inView is empty unless which is InView, and the first test keeps it from being indexed
        // otherwise.
        if (which == ControlsToBuild::InView && !inView[i])
            unbuilt_.push_back({host, placement, factory});
        else
            buildControl(name_, placement, factory, host->instance());
    }
}

void FormWindow::finishBuilding() {
    // Taken out before building, so the member is empty during and after the loop, even when one
    // build throws.
    const std::vector<Unbuilt> unbuilt = std::move(unbuilt_);
    unbuilt_.clear();
    for (const Unbuilt& u : unbuilt)
        buildControl(name_, u.placement, u.factory, u.host->instance());
}

void FormWindow::finishBuildingOrExit() {
    // The frame waits in the connection to the display until the loop next waits: it is sent, and
    // taken, before the rest is built.
    QGuiApplication::sync();
    try {
        finishBuilding();
    } catch (const FormBuildError& error) {
        QTextStream(stderr) << QCoreApplication::applicationName() << ": " << error.what() << "\n";
        // Ends the event loop with status 2; the controls not yet reached stay unbuilt.
        QCoreApplication::exit(2);
    }
}

QWidget* FormWindow::containerFor(const Placement& placement) const {
    // An empty parent means the form itself; the cast only drops the const of this method.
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
    // Load runs on the first call only, even if the window is later hidden and shown again.
    if (!loaded_) {
        loaded_ = true;
        events_.load();
    }
    if (isVisible()) {
        raise();
        return;
    }
    // Recomputed on each show, on the primary screen, from the fixed size.
    if (centred_) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QRect r(QPoint(), size());
        r.moveCenter(screen.center());
        setGeometry(r);
    }
    show();
    keepOutOfTaskbar(this);
}

// Qt may replace the native window when its flags change; ask the window, not the cache.
WId FormWindow::nativeHandle() {
    // Forces the native window to exist before it is asked for.
    winId();
    return windowHandle()->winId();
}

void FormWindow::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), background_);
    // Queued: the frame reaches the screen before the rest is built.
    if (!unbuilt_.empty() && !finishQueued_) {
        finishQueued_ = true;
        QTimer::singleShot(0, this, [this] { finishBuildingOrExit(); });
    }
}

}  // namespace lirawen
