#include "host/widgets/picture_box.h"

#include <QPainter>
#include <QWheelEvent>

#include "host/core/units.h"
#include "host/forms/placements_in_view.h"
#include "host/widgets/control_accessibility.h"

namespace lirawen {

namespace {

// The area inside the border, filled with the box's colour. Painted from its own value rather
// than set in a palette: every child would otherwise work out its palette again from it.
class Fill final : public QWidget {
  public:
    Fill(QColor color, QWidget* parent) : QWidget(parent), color_(color) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color_); }

  private:
    QColor color_;
};

}  // namespace

PictureBox::PictureBox(const Placement& placement, QWidget* parent, FormEvents& events)
    : QWidget(parent),
      border_(placement.border),
      inner_(new Fill(resolveColor(placement.backColor), this)),
      events_(events) {
    setObjectName(placement.name);
    setGeometry(pixelsFromTwips(placement.left), pixelsFromTwips(placement.top),
                pixelsFromTwips(placement.width), pixelsFromTwips(placement.height));
    const int b = borderPixels(border_);
    inner_->setGeometry(b, b, width() - 2 * b, height() - 2 * b);
    if (!placement.toolTip.isEmpty()) setToolTip(placement.toolTip);
    setVisible(placement.visible);
}

void PictureBox::setLeft(int left) {
    if (left == x()) return;
    noteShowing(this);
    move(left, y());
    tellShowingChanges(this);
}

// One notch of a wheel is 120 eighths of a degree; a vertical wheel counts, else a tilting one.
void PictureBox::wheelEvent(QWheelEvent* event) {
    constexpr int Notch = 120;
    const QPoint angle = event->angleDelta();
    wheelRest_ += angle.y() != 0 ? angle.y() : angle.x();
    const int notches = wheelRest_ / Notch;
    wheelRest_ -= notches * Notch;
    event->accept();
    if (notches != 0) events_.boxWheeled(objectName(), notches);
}

// Borders are filled as whole logical pixels, which a denser screen turns into whole device
// pixels: a pen's line there would straddle pixel boundaries.
void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width();
    const int h = height();
    const auto fill = [&p](int x, int y, int width, int height, int color) {
        p.fillRect(x, y, width, height, QColor::fromRgb(systemRgb(color)));
    };
    switch (border_) {
        case BorderStyle::None:
            break;
        case BorderStyle::FlatSingle:
            fill(0, 0, w, 1, ColorWindowFrame);
            fill(0, h - 1, w, 1, ColorWindowFrame);
            fill(0, 0, 1, h, ColorWindowFrame);
            fill(w - 1, 0, 1, h, ColorWindowFrame);
            break;
        case BorderStyle::Sunken3D:
            // The classic client edge: shadow over dark shadow at top-left, highlight over light
            // at bottom-right.
            fill(0, 0, w - 1, 1, ColorButtonShadow);
            fill(0, 0, 1, h - 1, ColorButtonShadow);
            fill(1, 1, w - 3, 1, ColorButtonDarkShadow);
            fill(1, 1, 1, h - 3, ColorButtonDarkShadow);
            fill(0, h - 1, w, 1, ColorButtonHighlight);
            fill(w - 1, 0, 1, h, ColorButtonHighlight);
            fill(1, h - 2, w - 2, 1, ColorButtonLight);
            fill(w - 2, 1, 1, h - 2, ColorButtonLight);
            break;
    }
}

}  // namespace lirawen
