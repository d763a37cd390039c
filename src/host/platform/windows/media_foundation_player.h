#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "host/platform/media_player.h"
#include "host/platform/windows/media_foundation_session.h"

namespace lirawen {

// The media component on Windows' own Media Foundation: a media session decodes the video into
// memory, where each frame is drawn into an image of the placement's size on the
// user-interface thread, and plays the sound on the default audio device. It opens no window,
// so no input can reach it, and shows no message of its own.
class MediaFoundationPlayer final : public MediaPlayer {
  public:
    MediaFoundationPlayer(const MediaSettings& settings, QSize size,
                          std::function<void()> pictureChanged);
    ~MediaFoundationPlayer() override;

    const QImage& picture() const override { return picture_; }
    // Once playback could not start (the address did not open, or held nothing playable, within
    // ten seconds), why; the picture then stays null.
    QString failure() const override;

  private:
    void receive(const VideoFrame& frame);
    void fail(long status);
    void drawFrame();

    // Receives the queued calls that bring frames to the user-interface thread; its destruction
    // drops any that are still pending.
    QObject events_;
    std::function<void()> pictureChanged_;
    QSize size_;
    bool stretchToFit_;
    QImage picture_;
    QRect target_;
    QImage drawing_;

    // The latest frame, written on Media Foundation's thread and taken on the user-interface
    // thread; one queued draw at a time, however fast frames come.
    std::mutex frameMutex_;
    QImage arrived_;
    double pixelAspect_ = 1.0;
    bool drawQueued_ = false;

    // Written once on a Media Foundation thread, read on the user-interface thread after the
    // queued call that tells of it.
    std::atomic<bool> failed_ = false;
    std::atomic<long> failedWith_ = 0;
    // Last, so that it is destroyed first: no frame arrives once it is gone.
    std::unique_ptr<MediaFoundationSession> session_;
};

// What the session is asked to play for these settings.
PlaybackRequest playbackRequest(const MediaSettings& settings);

// Where a frame of `frame` pixels, each `pixelAspect` times as wide as high, is drawn in an area
// of `area`: all of it when stretched, else the largest rectangle of the frame's shape,
// centred, with black bars around it.
QRect pictureRect(QSize frame, double pixelAspect, QSize area, bool stretchToFit);

}  // namespace lirawen
