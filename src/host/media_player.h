#pragma once

#include <cstdint>
#include <memory>

#include "media_settings.h"

namespace lirawen {

// The media component of a media placement. It is made with the placement's stored settings,
// plays into the native window it is given, and calls no code of the program's; destroying it
// stops playback. The program calls no operation of it.
class MediaPlayer {
  public:
    virtual ~MediaPlayer() = default;
};

// The media component this build plays with, drawing into `nativeWindow` (which must outlive
// it); null when it cannot be made, and the window then stays empty. Which component it is is
// decided when the program is linked.
std::unique_ptr<MediaPlayer> createMediaPlayer(const MediaSettings& settings,
                                               std::uintptr_t nativeWindow);

}  // namespace lirawen
