#include "host/platform/pointer_position.h"

#include <QCursor>

namespace lirawen {

// The system keeps the pointer's place in memory the program shares: asking costs no round trip.
QPoint pointerPosition() {
    return QCursor::pos();
}

}  // namespace lirawen
