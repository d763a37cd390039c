#pragma once

namespace lirawen {

// Qt draws every window at QT_SCALE_FACTOR times the desktop's scale, and a factor that is not a
// finite number above 0 would leave the toolbar drawn at no size at all, one below a half too
// small to use. Such a factor is taken away before the application is made, with one line on
// the standard error, and the desktop's own scale holds. Returns whether it was refused.
bool refuseUnusableScaleFactor();

}  // namespace lirawen
