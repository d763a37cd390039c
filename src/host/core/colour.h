#pragma once

#include <QColor>
#include <cstdint>

namespace lirawen {

// A colour as the stored layout keeps it: red in the low byte; with the top bit set the low
// byte is an index into the system-colour table instead.
using OleColor = std::uint32_t;

constexpr OleColor SystemColorFlag = 0x80000000u;
constexpr OleColor systemColor(int index) {
    return SystemColorFlag | static_cast<OleColor>(index);
}
constexpr OleColor rgb(int r, int g, int b) {
    return static_cast<OleColor>(r) | static_cast<OleColor>(g) << 8 |
           static_cast<OleColor>(b) << 16;
}

// Indices of the system colours this program uses.
enum SystemColorIndex : int {
    ColorDesktop = 1,
    ColorWindow = 5,
    ColorWindowFrame = 6,
    ColorWindowText = 8,
    ColorButtonFace = 15,
    ColorButtonShadow = 16,
    ColorButtonText = 18,
    ColorButtonHighlight = 20,
    ColorButtonDarkShadow = 21,
    ColorButtonLight = 22,
};

// Resolves a stored colour, system colours included, to the colour drawn.
QColor resolveColor(OleColor value);
// The same as opaque 32-bit colours, for painting pixels directly. A system-colour index the
// table lacks is black.
QRgb systemRgb(int index);
QRgb resolveRgb(OleColor value);

}  // namespace lirawen
