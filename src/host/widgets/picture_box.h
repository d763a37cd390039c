#pragma once

#include <QWidget>

#include "host/forms/form_layout.h"

namespace lirawen {

// A clipping frame or a sliding panel: a child window with a background colour and a border.
// Its children live in the inner area, so they are clipped by the border as well.
class PictureBox final : public QWidget {
  public:
    PictureBox(const Placement& placement, QWidget* parent);

    // Where children go: the area inside the border.
    QWidget* inner() { return inner_; }

    // The horizontal offset in the parent's units (pixels at 96 dpi); the top does not move.
    int left() const { return x(); }
    void setLeft(int left);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    BorderStyle border_;
    QWidget* inner_;
};

}  // namespace lirawen
