#pragma once

#include <QImage>
#include <QSize>
#include <functional>
#include <memory>

#include "host/media/media_settings.h"

namespace lirawen {

// The media component of a media placement. It is made with the placement's stored settings
// and draws its pictures into an image that the placement shows; it calls no code of the
// program's but `pictureChanged`, and destroying it stops playback. The program calls no
// operation of it.
class MediaPlayer {
  public:
    virtual ~MediaPlayer() = default;

    // The last picture drawn, of the size the player was made with; null before the first.
    virtual const QImage& picture() const = 0;
    // Why the media cannot be played, in a sentence, once the component has given up on it
    // (`pictureChanged` is called then too); empty while it loads or plays, and on a component
    // that does not tell.
    virtual QString failure() const { return {}; }
};

// Starts readying what the component needs before it can play (loading its library) on
// another thread, so that a placement being built need not wait for it once it shows. Only the
// first call does anything.
void prepareMediaPlayers();

// The media component this build plays with, drawing pictures of `size` device pixels and
// calling `pictureChanged` on the user-interface thread after each; null when it cannot be
// made, and the placement then stays empty. Which component it is is decided when the program
// is linked.
std::unique_ptr<MediaPlayer> createMediaPlayer(const MediaSettings& settings, QSize size,
                                               std::function<void()> pictureChanged);

}  // namespace lirawen
