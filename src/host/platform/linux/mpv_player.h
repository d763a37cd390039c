#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "host/platform/media_player.h"

struct mpv_handle;
struct mpv_render_context;

namespace lirawen {

struct MpvLibrary;

// The media component on libmpv: one mpv core whose video output draws each frame into memory
// through the software renderer, on the user-interface thread. mpv opens no window and no
// display connection of its own, and loads no graphics stack.
class MpvPlayer final : public MediaPlayer {
  public:
    // Null handle when mpv cannot be created or started.
    MpvPlayer(const MpvLibrary& lib, const MediaSettings& settings, QSize size,
              std::function<void()> pictureChanged);
    ~MpvPlayer() override;

    bool started() const { return render_ != nullptr; }
    const QImage& picture() const override { return picture_; }
    QString failure() const override { return failure_; }

  private:
    struct FreePixels {
        void operator()(uchar* pixels) const { std::free(pixels); }
    };

    static void wakeUp(void* self);
    static void frameWaiting(void* self);
    void drainEvents();
    bool pictureTooLarge() const;
    void drawFrame();

    // Receives the queued calls that bring mpv's events and frames to the user-interface
    // thread; its destruction drops any that are still pending.
    QObject events_;
    const MpvLibrary& lib_;
    std::function<void()> pictureChanged_;
    QSize size_;
    qsizetype stride_ = 0;
    std::unique_ptr<uchar, FreePixels> pixels_;
    QImage picture_;
    QString failure_;
    // mpv's error when it gave up on the file.
    std::optional<int> endError_;
    // The last error mpv's network and file readers logged: what lies behind a failed load.
    QString lastError_;
    // One queued draw at a time, however fast mpv announces frames.
    std::atomic<bool> drawQueued_ = false;
    mpv_handle* mpv_ = nullptr;
    mpv_render_context* render_ = nullptr;
};

}  // namespace lirawen
