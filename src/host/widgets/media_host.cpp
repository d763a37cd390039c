#include "host/widgets/media_host.h"

#include <QPaintEvent>
#include <QPainter>

#include "host/core/units.h"

namespace lirawen {

namespace {

// Between the video area's edges and a failure said over it.
constexpr int FailureMargin = 12;

}  // namespace

MediaHost::MediaHost(const Placement& placement, QWidget* parent)
    : QWidget(parent), settings_(readMediaSettings(placement.media.settings)) {
    setObjectName(placement.name);
    setGeometry(pixelsFromTwips(placement.left), pixelsFromTwips(placement.top),
                pixelsFromTwips(placement.width), pixelsFromTwips(placement.height));
    setToolTip(placement.toolTip);
    setVisible(placement.visible);
    // Every pixel is painted here: the picture, or black until the first one.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    // The media library loads while the rest of the window is built and shown.
    prepareMediaPlayers();
}

MediaHost::~MediaHost() = default;

// Made on first show rather than on construction, so that a placement never shown loads no
// media library.
void MediaHost::showEvent(QShowEvent*) {
    if (started_) return;
    started_ = true;
    const QSize pixels = size() * devicePixelRatio();
    player_ = createMediaPlayer(settings_, pixels, [this] {
        update();
        describeFailure();
    });
    // A player that cannot play at all says so from the start.
    describeFailure();
}

// Heard by a screen reader as well as seen.
void MediaHost::describeFailure() {
    if (const QString why = failure(); !why.isEmpty()) setAccessibleDescription(why);
}

QString MediaHost::failure() const {
    return player_ ? player_->failure() : QString();
}

// The picture is drawn at this widget's size in device pixels (the player scales or
// letterboxes it as the settings ask), so it is only copied here. The last one stays.
// A player that gave up says why over the black, or over the last picture when one came.
void MediaHost::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage* picture = player_ ? &player_->picture() : nullptr;
    if (!picture || picture->isNull())
        painter.fillRect(event->rect(), Qt::black);
    else
        painter.drawImage(rect(), *picture);
    const QString failure = this->failure();
    if (failure.isEmpty()) return;
    const QRect text =
        rect().adjusted(FailureMargin, FailureMargin, -FailureMargin, -FailureMargin);
    const QRect needed = painter.boundingRect(text, Qt::AlignCenter | Qt::TextWordWrap, failure);
    painter.fillRect(needed.adjusted(-4, -2, 4, 2), QColor(0, 0, 0, 200));
    painter.setPen(Qt::white);
    painter.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, failure);
}

}  // namespace lirawen
