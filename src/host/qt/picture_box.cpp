/*
 * Draws a bordered box whose inner child fills the space inside the border with the back colour;
 * that child is what contained placements are parented to. The constructor insets the child by
 * borderWidth, and paintEvent draws only the ring left around it.
 */
#include "picture_box.h"

#include <QPainter>

#include "host/units.h"

namespace lirawen {

int PictureBox::borderWidth(BorderStyle border) {
    switch (border) {
    case BorderStyle::None:
        return 0;
    case BorderStyle::FlatSingle:
        return 1;
    case BorderStyle::Sunken3D:
        return 2;
    }
    // Reached only for a value outside the enumerators.
    return 0;
}

PictureBox::PictureBox(const Placement& placement, QWidget* parent)
    : QWidget(parent), border_(placement.border), inner_(new QWidget(this)) {
    setObjectName(placement.name);
    setGeometry(pixelsFromTwips(placement.left), pixelsFromTwips(placement.top),
                pixelsFromTwips(placement.width), pixelsFromTwips(placement.height));
    const int b = borderWidth(border_);
    // For example, 100 by 50 pixels with a sunken border puts the inner child at (2, 2), 96 by 46.
    inner_->setGeometry(b, b, width() - 2 * b, height() - 2 * b);
    QPalette palette = inner_->palette();
    palette.setColor(QPalette::Window, resolveColor(placement.backColor));
    inner_->setPalette(palette);
    inner_->setAutoFillBackground(true);
    if (!placement.toolTip.isEmpty()) setToolTip(placement.toolTip);
    setVisible(placement.visible);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width();
    const int h = height();
    switch (border_) {
    case BorderStyle::None:
        break;
    case BorderStyle::FlatSingle:
        p.setPen(systemColorValue(ColorWindowFrame));
        // A one-pixel pen on a rect one less than the size traces the outermost pixel ring.
        p.drawRect(0, 0, w - 1, h - 1);
        break;
    case BorderStyle::Sunken3D:
        // The classic client edge: shadow over dark shadow at top-left, highlight over light
        // at bottom-right.
        p.setPen(systemColorValue(ColorButtonShadow));
        // Top and left lines stop short of the far corners, leaving them to the highlight and
        // light lines drawn after.
        p.drawLine(0, 0, w - 2, 0);
        p.drawLine(0, 0, 0, h - 2);
        p.setPen(systemColorValue(ColorButtonDarkShadow));
        p.drawLine(1, 1, w - 3, 1);
        p.drawLine(1, 1, 1, h - 3);
        p.setPen(systemColorValue(ColorButtonHighlight));
        p.drawLine(0, h - 1, w - 1, h - 1);
        p.drawLine(w - 1, 0, w - 1, h - 1);
        p.setPen(systemColorValue(ColorButtonLight));
        p.drawLine(1, h - 2, w - 2, h - 2);
        p.drawLine(w - 2, 1, w - 2, h - 2);
        break;
    }
}

}  // namespace lirawen
