/*
 * Maps a Qt key to the classic virtual-key code reported to controls: digits and letters keep
 * their own values, function keys run on from 112, a table gives the named keys, and any other key
 * gives 0.
 */
#include "host/widgets/key_codes.h"

#include <Qt>
#include <array>
#include <utility>

namespace lirawen {

namespace {

// Tab and Backtab both give 9, and Return and Enter both give 13, so those pairs cannot be told
// apart by their code.
constexpr std::array<std::pair<int, int>, 24> Named{{
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},  {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},  {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},     {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},     {Qt::Key_Up, 38},       {Qt::Key_Right, 39},   {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},   {Qt::Key_Menu, 93},    {Qt::Key_NumLock, 144},
}};

}  // namespace

int classicKeyCode(int qtKey) {
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;  // the same codes as the characters
    // The codes run in order from F1, so F1 gives 112, F5 gives 116 and F24 gives 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    for (const auto& [key, code] : Named)
        if (key == qtKey) return code;
    return 0;
}

}  // namespace lirawen
