#pragma once

#include <QWidget>

#include "host/forms/form_events.h"
#include "host/forms/form_layout.h"

namespace lirawen {

// A clipping frame or a sliding panel: a child window with a background colour and a border.
// Its children live in the inner area, so they are clipped by the border as well.
class PictureBox final : public QWidget {
  public:
    // The wheel over the box is told to `events`.
    PictureBox(const Placement& placement, QWidget* parent, FormEvents& events);

    // Where children go: the area inside the border.
    QWidget* inner() { return inner_; }

    // The horizontal offset in the parent's units (pixels at 96 dpi); the top does not move.
    int left() const { return x(); }
    void setLeft(int left);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    BorderStyle border_;
    QWidget* inner_;
    FormEvents& events_;
    // What the wheel turned short of a whole notch, as a touchpad turns it.
    int wheelRest_ = 0;
};

}  // namespace lirawen
