#pragma once

namespace lirawen {

// The largest scale of at least 1 and at most `scale` (rounded down to a hundredth) at which
// `width` pixels, measured from the screen's left edge, fit into `available` device pixels; the
// scale itself where it fits or is 1 or less.
double fittingScale(double scale, int width, int available);

// Lowers the desktop's scale for this program's windows where it would make a window `width`
// pixels wide, counted from the primary screen's left edge, run past that screen's available
// width. Call after the application exists and before any window does.
void fitScaleToScreen(int width);

}  // namespace lirawen
