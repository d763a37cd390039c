#include "shell/open_failure_notice.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace lirawen {

namespace {

const char* const Message = "The page could not be opened:";
// Long enough to read the link, short enough not to linger over the desktop.
constexpr int ShownMilliseconds = 6000;
// The gap between the toolbar's frame and the note.
constexpr int Gap = 4;

}  // namespace

OpenFailureNotice::OpenFailureNotice(QWidget* toolbar)
    : QFrame(toolbar, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      link_(new QLabel(this)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    setWindowTitle(QString::fromLatin1(Message));

    auto* message = new QLabel(QString::fromLatin1(Message), this);
    link_->setTextFormat(Qt::PlainText);
    link_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    link_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(message);
    layout->addWidget(link_);

    expiry_.setSingleShot(true);
    expiry_.setInterval(ShownMilliseconds);
    connect(&expiry_, &QTimer::timeout, this, &QWidget::hide);
}

void OpenFailureNotice::showFor(const QString& link) {
    link_->setText(link);
    adjustSize();
    placeUnderToolbar();
    show();
    raise();
    expiry_.start();
}

void OpenFailureNotice::placeUnderToolbar() {
    const QWidget* toolbar = parentWidget();
    const QRect frame = toolbar->frameGeometry();
    QPoint at(frame.left(), frame.bottom() + 1 + Gap);
    if (const QScreen* screen = toolbar->screen()) {
        const QRect room = screen->availableGeometry();
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
    }
    move(at);
}

// A click on the link that selects nothing sends the note away, as a click elsewhere on it does;
// dragging over the link selects it instead.
bool OpenFailureNotice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == link_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !link_->hasSelectedText())
        hide();
    return QFrame::eventFilter(watched, event);
}

void OpenFailureNotice::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) hide();
}

void OpenFailureNotice::enterEvent(QEnterEvent*) {
    expiry_.stop();
}

void OpenFailureNotice::leaveEvent(QEvent*) {
    if (isVisible()) expiry_.start();
}

}  // namespace lirawen
