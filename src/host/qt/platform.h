#pragma once

#include <QString>

namespace lirawen {

// Chooses X11 inside a Wayland session, unless the user chose a platform: Wayland lets no
// program keep itself on top or place its own window. Call before the application exists.
void selectWindowingPlatform();

// The folder that holds the running executable.
QString programFolder();

}  // namespace lirawen
