#pragma once

#include <vector>

#include "host/forms/form_layout.h"

namespace lirawen {

// The width in pixels of a picture box's border, inside its outer edge.
int borderPixels(BorderStyle border);

// For each placement of `layout`, in order: whether some part of it shows when the window first
// shows, at the stored places: it is visible, lies within the client area and within the inner
// area of every container around it, and those containers are visible too. What is not in view
// can be built after the window's first frame.
std::vector<bool> placementsInView(const FormLayout& layout);

}  // namespace lirawen
