#pragma once

#include <QObject>
#include <cstdint>

#include "host/media_player.h"

struct mpv_handle;

namespace lirawen {

struct MpvLibrary;

// The media component on libmpv: one mpv core drawing into a native window through `wid`.
class MpvPlayer final : public MediaPlayer {
  public:
    // Null handle when mpv cannot be created or started.
    MpvPlayer(const MpvLibrary& lib, const MediaSettings& settings, std::uintptr_t nativeWindow);
    ~MpvPlayer() override;

    bool started() const { return mpv_ != nullptr; }

  private:
    static void wakeUp(void* self);
    void drainEvents();

    // Receives the queued calls that bring mpv's events to the user-interface thread; its
    // destruction drops any that are still pending.
    QObject events_;
    const MpvLibrary& lib_;
    mpv_handle* mpv_ = nullptr;
};

}  // namespace lirawen
