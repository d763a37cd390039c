#include "host/widgets/control_host.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QShortcut>
#include <QTimerEvent>

#include "host/core/mouse_pointer.h"
#include "host/core/units.h"
#include "host/forms/keyboard_mode.h"
#include "host/platform/pointer_position.h"
#include "host/surface/surface_painting.h"
#include "host/widgets/focus_rectangle.h"
#include "host/widgets/key_codes.h"
#include "host/widgets/pointer_ticks.h"

namespace lirawen {

namespace {

int buttonBits(Qt::MouseButtons buttons) {
    int bits = 0;
    if (buttons & Qt::LeftButton) bits |= 1;
    if (buttons & Qt::RightButton) bits |= 2;
    if (buttons & Qt::MiddleButton) bits |= 4;
    return bits;
}

int shiftBits(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= 1;
    if (modifiers & Qt::ControlModifier) bits |= 2;
    if (modifiers & Qt::AltModifier) bits |= 4;
    return bits;
}

// The host's pointer codes; MousePointerCustom is the control's own picture and is handled apart.
// The cursor made from a picture, made once a picture: the buttons of a stored layout share
// their few pictures, and making a cursor is dear. The cache belongs to the application, so its
// cursors go before the platform does; it holds each picture so that no address is reused.
const QCursor& pictureCursor(const PicturePtr& picture) {
    struct Cache : QObject {
        QHash<const Picture*, std::pair<PicturePtr, QCursor>> cursors;
    };
    static QPointer<Cache> cache;
    if (!cache) {
        cache = new Cache;
        cache->setParent(QCoreApplication::instance());
    }
    auto it = cache->cursors.find(picture.get());
    if (it == cache->cursors.end()) {
        const QCursor cursor(QPixmap::fromImage(picture->image()), picture->hotSpot().x(),
                             picture->hotSpot().y());
        it = cache->cursors.insert(picture.get(), {picture, cursor});
    }
    return it->second;
}

Qt::CursorShape pointerShape(int code) {
    switch (code) {
        case 1:
            return Qt::ArrowCursor;
        case 2:
            return Qt::CrossCursor;
        case 3:
            return Qt::IBeamCursor;
        case 5:
        case 15:
            return Qt::SizeAllCursor;
        case 6:
            return Qt::SizeBDiagCursor;
        case 7:
            return Qt::SizeVerCursor;
        case 8:
            return Qt::SizeFDiagCursor;
        case 9:
            return Qt::SizeHorCursor;
        case 10:
            return Qt::UpArrowCursor;
        case 11:
            return Qt::WaitCursor;
        case 12:
            return Qt::ForbiddenCursor;
        case 13:
            return Qt::BusyCursor;
        case 14:
            return Qt::WhatsThisCursor;
        default:
            return Qt::ArrowCursor;
    }
}

}  // namespace

ControlHost::ControlHost(const Placement& placement, QWidget* parent, FormEvents& events,
                         FontPtr ambientFont)
    : QWidget(parent),
      events_(events),
      instance_(std::make_unique<ControlInstance>(std::move(ambientFont))) {
    setObjectName(placement.name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    move(pixelsFromTwips(placement.left), pixelsFromTwips(placement.top));
    if (!placement.toolTip.isEmpty()) setToolTip(placement.toolTip);
    // A child shows with its window unless it was hidden: only hiding needs saying.
    if (!placement.visible) hide();
    instance_->setView(this);
    surface().setObserver(this);
}

ControlHost::~ControlHost() {
    PointerTicks::instance().remove(this);
    surface().setObserver(nullptr);
    instance_->setView(nullptr);
}

// As a running timer given a new interval, it starts counting again. A timer that only watches
// the pointer runs on no clock: it is ticked when the pointer or a window moves.
void ControlHost::timerChanged() {
    const bool running = instance_->timerEnabled();
    const bool onPointer = running && instance_->timerWatchesPointer();
    if (running && !onPointer)
        timer_.start(instance_->timerInterval(), Qt::PreciseTimer, this);
    else
        timer_.stop();
    if (onPointer)
        PointerTicks::instance().add(this);
    else
        PointerTicks::instance().remove(this);
}

void ControlHost::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) return QWidget::timerEvent(event);
    tickTimer();
}

void ControlHost::tickTimer() {
    if (control()) control()->timerTick();
}

// Asked at every tick of a hovered control: known from the window's events, not asked of the
// display, while they tell.
QPoint ControlHost::cursorPosition() const {
    return mapFromGlobal(pointerPosition());
}

void ControlHost::raiseEvent(const QString& name, std::span<const EventArg> args) {
    events_.controlEvent(objectName(), name, args);
}

void ControlHost::surfaceChanged(SurfaceChange change) {
    if (change == SurfaceChange::Image || change == SurfaceChange::Size) deviceImageDirty_ = true;
    switch (change) {
        case SurfaceChange::Image:
            // A button draws many times between two paints; one request brings the last face.
            if (!repaintRequested_) {
                repaintRequested_ = true;
                update();
            }
            break;
        case SurfaceChange::Size:
            resize(surface().drawableWidth(), surface().drawableHeight());
            update();
            break;
        case SurfaceChange::Shape:
            // A repaint removes and sets the mask in one go: apply the outcome once, afterwards.
            if (!shapeDirty_) {
                shapeDirty_ = true;
                QMetaObject::invokeMethod(
                    this, [this] { applyShape(); }, Qt::QueuedConnection);
            }
            break;
        case SurfaceChange::Cursor:
            applyCursor();
            break;
        case SurfaceChange::Enabled:
            setEnabled(surface().enabled());
            break;
        case SurfaceChange::AccessKeys:
            applyAccessKey();
            break;
    }
}

void ControlHost::applyShape() {
    shapeDirty_ = false;
    const QRegion shape = surface().shape();
    if (shape == QRegion(rect()))
        clearMask();
    else
        setMask(shape);
}

void ControlHost::applyCursor() {
    const PicturePtr& icon = surface().mouseIcon();
    if (surface().mousePointer() == MousePointerCustom && icon && icon->hasImage()) {
        setCursor(pictureCursor(icon));
    } else if (surface().mousePointer() == MousePointerDefault) {
        if (testAttribute(Qt::WA_SetCursor)) unsetCursor();
    } else {
        setCursor(pointerShape(surface().mousePointer()));
    }
}

void ControlHost::applyAccessKey() {
    delete accessKey_;
    accessKey_ = nullptr;
    const QString& keys = surface().accessKeys();
    if (keys.isEmpty()) return;
    accessKey_ = new QShortcut(QKeySequence(QStringLiteral("Alt+") + keys.left(1)), window());
    connect(accessKey_, &QShortcut::activated, this, [this] {
        if (control() && isEnabled() && isVisibleTo(window()))
            control()->accessKeyPress(
                surface().accessKeys().isEmpty() ? 0 : surface().accessKeys()[0].unicode());
    });
}

bool ControlHost::containsPoint(const QPoint& p) const {
    return rect().contains(p) && !surface().isSeeThrough(p.x(), p.y());
}

// One to one the surface is the picture. On a denser screen the face is drawn again at the
// device resolution, so that captions, edges and dots stay sharp instead of being enlarged.
void ControlHost::paintEvent(QPaintEvent*) {
    repaintRequested_ = false;
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (ratio != 1.0 && (deviceImageDirty_ || deviceImage_.devicePixelRatio() != ratio)) {
        deviceImage_ = renderSurface(surface(), ratio);
        deviceImageDirty_ = false;
    }
    const QImage& face = ratio == 1.0 ? surface().image() : deviceImage_;
    painter.drawImage(0, 0, face);
    // Over the face, whatever the control draws for its focus: a skin may show none.
    if (keyboardModeOn() && hasFocus()) drawFocusRectangle(painter, rect(), face);
}

void ControlHost::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressedInside_ = true;
    const QPointF p = event->position();
    control()->mouseDown(buttonBits(event->button()), shiftBits(event->modifiers()),
                         static_cast<float>(p.x()), static_cast<float>(p.y()));
}

// Qt's order, as its buttons have it: the release first, then the click.
void ControlHost::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    const bool click = event->button() == Qt::LeftButton && leftPressedInside_ &&
                       containsPoint(event->position().toPoint());
    if (event->button() == Qt::LeftButton) leftPressedInside_ = false;
    control()->mouseUp(buttonBits(event->button()), shiftBits(event->modifiers()),
                       static_cast<float>(p.x()), static_cast<float>(p.y()));
    if (click) control()->click();
}

void ControlHost::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    control()->mouseMove(buttonBits(event->buttons()), shiftBits(event->modifiers()),
                         static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void ControlHost::keyPressEvent(QKeyEvent* event) {
    control()->keyDown(classicKeyCode(event->key()), shiftBits(event->modifiers()));
    const QString text = event->text();
    if (text.size() == 1 && text[0].unicode() < 256) control()->keyPress(text[0].unicode());
}

void ControlHost::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    control()->keyUp(classicKeyCode(event->key()), shiftBits(event->modifiers()));
}

void ControlHost::focusInEvent(QFocusEvent*) {
    if (control()) control()->gotFocus();
    if (keyboardModeOn()) update();
    events_.controlFocused(objectName());
}

void ControlHost::focusOutEvent(QFocusEvent*) {
    if (control()) control()->lostFocus();
    if (keyboardModeOn()) update();
}

}  // namespace lirawen
