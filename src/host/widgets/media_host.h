#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

#include "host/forms/form_layout.h"
#include "host/platform/media_player.h"

namespace lirawen {

class Announcement;

// The video area of a media placement: it shows the media component's pictures from the
// moment it is first shown until it is destroyed, and why the component gave up, if it does.
// The component draws into memory and owns no window, so nothing the user does can reach it.
// While no picture has come it says that it is connecting, and a component that has shown
// nothing and said nothing ten seconds after the start is given up, whatever the network does.
// What it says is its accessible description, and a reason it gave up is announced once.
class MediaHost final : public QWidget {
  public:
    MediaHost(const Placement& placement, QWidget* parent);
    ~MediaHost() override;

    // Why the component gave up on the media, or was given up; empty while it plays or loads.
    QString failure() const;
    // What the area says while it waits for the first picture; empty once one came or the
    // media was given up.
    QString waiting() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void pictureChanged();
    void describe();
    bool pictureCame() const;

    MediaSettings settings_;
    bool started_ = false;
    std::unique_ptr<MediaPlayer> player_;
    QTimer waitingShown_;
    QTimer deadline_;
    QString givenUp_;
    // Made at the first failure announced: most windows play.
    Announcement* announcement_ = nullptr;
    QTimer announcing_;
    QString announced_;
};

}  // namespace lirawen
