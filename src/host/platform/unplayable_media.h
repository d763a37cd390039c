#pragma once

#include "host/platform/media_player.h"

namespace lirawen {

// The media component where none can be made, for a reason the user can act on: it shows no
// picture and says why from the start.
class UnplayableMedia final : public MediaPlayer {
  public:
    explicit UnplayableMedia(QString why) : why_(std::move(why)) {}

    const QImage& picture() const override { return none_; }
    QString failure() const override { return why_; }

  private:
    QImage none_;
    QString why_;
};

}  // namespace lirawen
