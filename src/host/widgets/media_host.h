#pragma once

#include <QWidget>
#include <memory>

#include "host/forms/form_layout.h"
#include "host/media/media_player.h"

namespace lirawen {

// The video area of a media placement: it shows the media component's pictures from the
// moment it is first shown until it is destroyed, and why the component gave up, if it does.
// The component draws into memory and owns no window, so nothing the user does can reach it.
class MediaHost final : public QWidget {
  public:
    MediaHost(const Placement& placement, QWidget* parent);
    ~MediaHost() override;

    // Why the component gave up on the media; empty while it plays or loads.
    QString failure() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void describeFailure();

    MediaSettings settings_;
    bool started_ = false;
    std::unique_ptr<MediaPlayer> player_;
};

}  // namespace lirawen
