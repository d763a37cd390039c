#pragma once

namespace lirawen {

// The widest and tallest picture a player decodes. The guidance window is a few hundred pixels
// across; a video claiming more would take hundreds of megabytes to decode only to be shrunk,
// so the player refuses it and says why.
constexpr int LargestPictureSide = 4096;

}  // namespace lirawen
