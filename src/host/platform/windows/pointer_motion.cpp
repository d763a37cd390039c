#include "host/platform/pointer_motion.h"

namespace lirawen {

// Windows tells a window of every motion over it and, once tracking is asked for (Qt does),
// of the pointer leaving it; a capture by another program takes the pointer away with a leave
// as well. Motion elsewhere cannot bring the pointer back over a control unseen.
void watchPointerMotion(std::function<void()>) {}

}  // namespace lirawen
