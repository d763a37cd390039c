/*
 * Turns a stored colour into the opaque colour drawn. With the system flag set, the low byte is
 * looked up in a fixed table of classic scheme colours; otherwise the three low bytes are unpacked
 * as red, green and blue.
 */
#include "host/core/colour.h"

#include <array>
#include <utility>

namespace lirawen {

namespace {

// The classic (Windows Standard) scheme: what a desktop of the program's era showed.
constexpr std::array<std::pair<int, QRgb>, 10> SystemColors{{
    {ColorDesktop, 0xFF3A6EA5},
    {ColorWindow, 0xFFFFFFFF},
    {ColorWindowFrame, 0xFF000000},
    {ColorWindowText, 0xFF000000},
    {ColorButtonFace, 0xFFD4D0C8},
    {ColorButtonShadow, 0xFF808080},
    {ColorButtonText, 0xFF000000},
    {ColorButtonHighlight, 0xFFFFFFFF},
    {ColorButtonDarkShadow, 0xFF404040},
    {ColorButtonLight, 0xFFD4D0C8},
}};

}  // namespace

QRgb systemRgb(int index) {
    for (const auto& [i, value] : SystemColors)
        if (i == index) return value;
    return qRgb(0, 0, 0);
}

QRgb resolveRgb(OleColor value) {
    // Only the low byte indexes the table, so systemColor(15) gives 0xFFD4D0C8.
    if (value & SystemColorFlag) return systemRgb(static_cast<int>(value & 0xFFu));
    return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QColor resolveColor(OleColor value) {
    return QColor::fromRgb(resolveRgb(value));
}

}  // namespace lirawen
