#include "shell/link_notice.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace lirawen {

namespace {

const char* const NotOpened = QT_TRANSLATE_NOOP("LinkNotice", "The page could not be opened:");
const char* const CopyLink = QT_TRANSLATE_NOOP("LinkNotice", "Copy link");
// Long enough to read the link, short enough not to linger over the desktop.
constexpr int ShownMilliseconds = 6000;
// The gap between the toolbar's frame and the note.
constexpr int Gap = 4;

}  // namespace

LinkNotice::LinkNotice(QWidget* toolbar)
    : QFrame(toolbar, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      message_(new QLabel(this)),
      link_(new QLabel(this)),
      reason_(new QLabel(this)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);

    link_->setTextFormat(Qt::PlainText);
    link_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    link_->installEventFilter(this);
    reason_->setTextFormat(Qt::PlainText);
    // The note never takes the focus, and its button needs none to be clicked.
    auto* copy = new QPushButton(QCoreApplication::translate("LinkNotice", CopyLink), this);
    copy->setFocusPolicy(Qt::NoFocus);
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(link_->text()); });
    auto* last = new QHBoxLayout;
    last->addWidget(reason_);
    last->addStretch();
    last->addWidget(copy);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(message_);
    layout->addWidget(link_);
    layout->addLayout(last);

    expiry_.setSingleShot(true);
    expiry_.setInterval(ShownMilliseconds);
    connect(&expiry_, &QTimer::timeout, this, &QWidget::hide);
}

void LinkNotice::showFor(const QString& link, const QString& reason) {
    const QString message = QCoreApplication::translate("LinkNotice", NotOpened);
    message_->setText(message);
    setWindowTitle(message.chopped(1));
    // Set anew even when unchanged, so that no earlier selection is shown.
    link_->clear();
    link_->setText(link);
    reason_->setText(reason);
    reason_->setVisible(!reason.isEmpty());
    adjustSize();
    placeUnderToolbar();
    show();
    raise();
    expiry_.start();
}

void LinkNotice::placeUnderToolbar() {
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
bool LinkNotice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == link_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !link_->hasSelectedText())
        hide();
    return QFrame::eventFilter(watched, event);
}

void LinkNotice::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) hide();
}

void LinkNotice::enterEvent(QEnterEvent*) {
    expiry_.stop();
}

void LinkNotice::leaveEvent(QEvent*) {
    if (isVisible()) expiry_.start();
}

}  // namespace lirawen
