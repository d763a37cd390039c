#include <QPainterPathStroker>
#include <QTransform>
#include <cmath>

#include "artwork.h"

namespace artwork {

// Drawn in a cell one unit high and 0.62 wide, then scaled uniformly into the box's height and
// centred across it, so the stroke keeps one width whatever the box.
QPainterPath questionMark(const QRectF& box) {
    constexpr double cellWidth = 0.62, stroke = 0.15, cx = 0.31, cy = 0.30, radius = 0.22;
    constexpr double startAngle = 160.0;
    const double start = startAngle * M_PI / 180.0;

    QPainterPath hook;
    hook.moveTo(cx + radius * std::cos(start), cy - radius * std::sin(start));
    hook.arcTo(QRectF(cx - radius, cy - radius, 2 * radius, 2 * radius), startAngle, -210.0);
    hook.cubicTo(QPointF(0.37, 0.53), QPointF(cx, 0.55), QPointF(cx, 0.62));
    hook.lineTo(cx, 0.69);

    QPainterPathStroker stroker;
    stroker.setWidth(stroke);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath mark = stroker.createStroke(hook);

    QPainterPath ends;
    const QPointF ball(cx + radius * std::cos(start), cy - radius * std::sin(start) + 0.01);
    ends.addEllipse(ball, stroke * 0.68, stroke * 0.68);
    ends.addEllipse(QPointF(cx, 0.885), 0.085, 0.085);
    mark = mark.united(ends).simplified();

    const double scale = box.height();
    QTransform t;
    t.translate(box.x() + (box.width() - cellWidth * scale) / 2, box.y());
    t.scale(scale, scale);
    return t.map(mark);
}

}  // namespace artwork
