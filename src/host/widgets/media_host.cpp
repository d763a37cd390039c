#include "host/widgets/media_host.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

#include "host/core/units.h"
#include "host/widgets/announcement.h"

namespace lirawen {

namespace {

// Between the video area's edges and a failure said over it.
constexpr int FailureMargin = 12;
// A video that starts at once never shows the word; one that does not says it well within
// half a second.
constexpr int WaitingShownAfterMs = 300;
// From the start to the first picture or a reason, whatever the network does.
constexpr int DeadlineMs = 10000;
// A player may give its reason in two steps (that it gave up, then the network's own words):
// the reason is announced once it has held this long.
constexpr int ReasonSettlesMs = 250;

const char* const Connecting = QT_TRANSLATE_NOOP("MediaHost", "Connecting to the video…");
const char* const NothingCame = QT_TRANSLATE_NOOP(
    "MediaHost", "The video could not be played: nothing came to play within ten seconds.");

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
    player_ = createMediaPlayer(settings_, pixels, [this] { pictureChanged(); });
    waitingShown_.setSingleShot(true);
    deadline_.setSingleShot(true);
    announcing_.setSingleShot(true);
    connect(&announcing_, &QTimer::timeout, this, [this] {
        const QString failed = failure();
        if (failed.isEmpty() || failed == announced_) return;
        announced_ = failed;
        if (!announcement_) announcement_ = new Announcement(window());
        announcement_->say(failed);
    });
    connect(&waitingShown_, &QTimer::timeout, this, [this] {
        update();
        describe();
    });
    connect(&deadline_, &QTimer::timeout, this, [this] {
        if (pictureCame() || !failure().isEmpty()) return;
        // Destroying the component stops whatever it still waits for.
        player_.reset();
        givenUp_ = QCoreApplication::translate("MediaHost", NothingCame);
        update();
        describe();
    });
    waitingShown_.start(WaitingShownAfterMs);
    deadline_.start(DeadlineMs);
    // A player that cannot play at all says so from the start.
    describe();
}

void MediaHost::pictureChanged() {
    if (pictureCame() || !failure().isEmpty()) {
        waitingShown_.stop();
        deadline_.stop();
    }
    update();
    describe();
}

bool MediaHost::pictureCame() const {
    return player_ && !player_->picture().isNull();
}

// Heard by a screen reader as well as seen; told only as it changes, not with every picture.
// A reason is announced as well, as it comes: a reader would otherwise say only the window's
// title and leave the user waiting.
void MediaHost::describe() {
    const QString failed = failure();
    const QString said = failed.isEmpty() ? waiting() : failed;
    if (said != accessibleDescription()) setAccessibleDescription(said);
    if (!failed.isEmpty() && failed != announced_) announcing_.start(ReasonSettlesMs);
}

QString MediaHost::failure() const {
    if (!givenUp_.isEmpty()) return givenUp_;
    return player_ ? player_->failure() : QString();
}

QString MediaHost::waiting() const {
    if (!started_ || waitingShown_.isActive() || pictureCame() || !failure().isEmpty()) return {};
    return QCoreApplication::translate("MediaHost", Connecting);
}

// The picture is drawn at this widget's size in device pixels (the player scales or
// letterboxes it as the settings ask), so it is only copied here. The last one stays.
// A player that gave up says why over the black, or over the last picture when one came; one
// still waiting for its first picture says so.
void MediaHost::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage* picture = player_ ? &player_->picture() : nullptr;
    if (!picture || picture->isNull())
        painter.fillRect(event->rect(), Qt::black);
    else
        painter.drawImage(rect(), *picture);
    QString said = failure();
    if (said.isEmpty()) said = waiting();
    if (said.isEmpty()) return;
    const QRect text =
        rect().adjusted(FailureMargin, FailureMargin, -FailureMargin, -FailureMargin);
    const QRect needed = painter.boundingRect(text, Qt::AlignCenter | Qt::TextWordWrap, said);
    painter.fillRect(needed.adjusted(-4, -2, 4, 2), QColor(0, 0, 0, 200));
    painter.setPen(Qt::white);
    painter.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, said);
}

}  // namespace lirawen
