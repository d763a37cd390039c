#pragma once

#include <QMargins>
#include <QRect>

namespace lirawen {

// Where a window that is to be centred on its screen puts its client area (`size`), given the
// frame the window manager adds around it (`frame`) and another window's whole frame that stays
// above it (`clearOf`; an empty rectangle for none). Centred wherever its frame clears that
// window (the client area centred, as without a frame); else just below it, `gap` pixels apart,
// centred across. Never off the screen: a screen too short for both keeps the title bar on it.
QRect centredPlacement(QSize size, QMargins frame, QRect screen, QRect clearOf, int gap);

}  // namespace lirawen
