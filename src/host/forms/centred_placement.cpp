#include "host/forms/centred_placement.h"

#include <algorithm>

namespace lirawen {

QRect centredPlacement(QSize size, QMargins frame, QRect screen, QRect clearOf, int gap) {
    QRect client(QPoint(), size);
    client.moveCenter(screen.center());
    QRect whole = client.marginsAdded(frame);
    if (!clearOf.isEmpty() && whole.intersects(clearOf)) whole.moveTop(clearOf.bottom() + 1 + gap);
    // Kept on the screen, the top-left corner last: the title bar and its close box matter most.
    whole.moveLeft(
        std::max(screen.left(), std::min(whole.left(), screen.right() + 1 - whole.width())));
    whole.moveTop(
        std::max(screen.top(), std::min(whole.top(), screen.bottom() + 1 - whole.height())));
    return whole.marginsRemoved(frame);
}

}  // namespace lirawen
