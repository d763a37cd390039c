#pragma once

#include <optional>

namespace lirawen {

// The largest scale of at least 1 and at most `scale` (rounded down to a hundredth) at which
// `width` pixels, measured from the screen's left edge, fit into `available` device pixels; the
// scale itself where it fits or is 1 or less.
double fittingScale(double scale, int width, int available);

// Where the desktop's scale would make a window `width` pixels wide, counted from the primary
// screen's left edge, run past that screen's available width: the QT_SCALE_FACTOR with which an
// application made anew draws its windows at the fitting scale. None where the window fits.
// Asks the application that exists; Qt takes a scale factor only when its application is made.
std::optional<double> scaleFactorToFit(int width);

}  // namespace lirawen
