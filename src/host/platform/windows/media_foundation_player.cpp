#include "host/platform/windows/media_foundation_player.h"

#include <QPainter>
#include <QSizeF>
#include <algorithm>
#include <cmath>
#include <future>

#include "host/platform/windows/media_foundation_failure.h"
#include "host/platform/windows/media_foundation_library.h"

namespace lirawen {

namespace {

// The speeds mpv accepts, as the Linux build plays them; anything else plays at normal speed.
constexpr double MinimumRate = 0.01;
constexpr double MaximumRate = 100.0;

}  // namespace

PlaybackRequest playbackRequest(const MediaSettings& settings) {
    PlaybackRequest request;
    request.url = settings.url.toStdWString();
    request.rate =
        settings.rate >= MinimumRate && settings.rate <= MaximumRate ? settings.rate : 1.0;
    // A position before the start, past any end or no number at all starts at the beginning.
    request.start = settings.currentPosition > 0.0 && std::isfinite(settings.currentPosition)
                        ? settings.currentPosition
                        : 0.0;
    // A count below one plays once, as the Linux build's player does.
    request.playCount = std::max(settings.playCount, 1);
    request.autoStart = settings.autoStart;
    // The stored 0 to 100 is a slider position on a perceptual scale. Like mpv, which the Linux
    // build hands it to, the amplitude is its cube: 50 plays at 0.125, about -18 dB.
    const double level = std::clamp(settings.volume, 0, 100) / 100.0;
    request.volume = static_cast<float>(level * level * level);
    request.mute = settings.mute;
    return request;
}

QRect pictureRect(QSize frame, double pixelAspect, QSize area, bool stretchToFit) {
    if (stretchToFit || frame.isEmpty() || !(pixelAspect > 0.0)) return QRect(QPoint(), area);
    const QSize fitted = QSizeF(frame.width() * pixelAspect, frame.height())
                             .scaled(QSizeF(area), Qt::KeepAspectRatio)
                             .toSize()
                             .boundedTo(area);
    return QRect(QPoint((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2),
                 fitted);
}

MediaFoundationPlayer::MediaFoundationPlayer(const MediaSettings& settings, QSize size,
                                             std::function<void()> pictureChanged)
    : pictureChanged_(std::move(pictureChanged)),
      size_(size),
      stretchToFit_(settings.stretchToFit),
      session_(std::make_unique<MediaFoundationSession>(
          playbackRequest(settings),
          PlaybackEvents{[this](const VideoFrame& frame) { receive(frame); },
                         [this](long status) { fail(status); }})) {}

MediaFoundationPlayer::~MediaFoundationPlayer() = default;

QString MediaFoundationPlayer::failure() const {
    return failed_ ? failureText(failedWith_) : QString();
}

// Called on a Media Foundation thread, or during construction for an address refused at once:
// the placement hears of it on the user-interface thread, after its player has been made.
void MediaFoundationPlayer::fail(long status) {
    failedWith_ = status;
    failed_ = true;
    QMetaObject::invokeMethod(
        &events_, [this] { pictureChanged_(); }, Qt::QueuedConnection);
}

// Called on a Media Foundation thread: the frame is copied, and drawn later on the
// user-interface thread.
void MediaFoundationPlayer::receive(const VideoFrame& frame) {
    std::lock_guard lock(frameMutex_);
    if (arrived_.width() != frame.width || arrived_.height() != frame.height)
        arrived_ = QImage(frame.width, frame.height, QImage::Format_RGB32);
    if (arrived_.isNull()) return;
    for (int y = 0; y < frame.height; ++y) {
        const auto* from = reinterpret_cast<const quint32*>(frame.top + y * frame.stride);
        auto* to = reinterpret_cast<quint32*>(arrived_.scanLine(y));
        // The fourth byte of Media Foundation's RGB32 is undefined; Qt's is opaque.
        std::transform(from, from + frame.width, to,
                       [](quint32 pixel) { return pixel | 0xff000000u; });
    }
    pixelAspect_ = frame.pixelAspect;
    if (drawQueued_) return;
    drawQueued_ = true;
    QMetaObject::invokeMethod(
        &events_, [this] { drawFrame(); }, Qt::QueuedConnection);
}

void MediaFoundationPlayer::drawFrame() {
    double pixelAspect = 1.0;
    {
        std::lock_guard lock(frameMutex_);
        drawQueued_ = false;
        // The frame drawn last becomes the buffer the next one is copied into.
        std::swap(arrived_, drawing_);
        pixelAspect = pixelAspect_;
    }
    if (drawing_.isNull()) return;
    const QRect target = pictureRect(drawing_.size(), pixelAspect, size_, stretchToFit_);
    // The bars around the picture are painted once, and again only when the picture's place
    // changes.
    if (picture_.isNull() || target != target_) {
        picture_ = QImage(size_, QImage::Format_RGB32);
        picture_.fill(Qt::black);
        target_ = target;
    }
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, drawing_);
    painter.end();
    pictureChanged_();
}

void prepareMediaPlayers() {
    static const std::future<void> starting =
        std::async(std::launch::async, [] { startMediaFoundation(); });
}

// Without Media Foundation (Windows editions without the Media Feature Pack) the placement
// stays empty.
std::unique_ptr<MediaPlayer> createMediaPlayer(const MediaSettings& settings, QSize size,
                                               std::function<void()> pictureChanged) {
    if (size.isEmpty() || !startMediaFoundation()) return nullptr;
    return std::make_unique<MediaFoundationPlayer>(settings, size, std::move(pictureChanged));
}

}  // namespace lirawen
