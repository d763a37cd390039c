#pragma once

#include <QWidget>
#include <memory>

#include "host/form_layout.h"
#include "host/media_player.h"

namespace lirawen {

// The native child window of a media placement. The media component plays into it from the
// moment it is first shown until it is destroyed; the user cannot reach the component through it.
class MediaHost final : public QWidget {
  public:
    MediaHost(const Placement& placement, QWidget* parent);
    ~MediaHost() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    MediaSettings settings_;
    bool started_ = false;
    std::unique_ptr<MediaPlayer> player_;
};

}  // namespace lirawen
