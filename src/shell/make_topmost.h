#pragma once

namespace lirawen {

class FormWindow;

// Puts the window into the topmost band, keeping its position and size and leaving it hidden
// if it is. A failure is not reported: the window then simply works without staying on top.
void makeTopmost(FormWindow& window);

}  // namespace lirawen
