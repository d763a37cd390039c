#pragma once

#include "artwork_files.h"
#include "host/forms/form_layout.h"

namespace lirawen {

// The main toolbar as designed: the window, its strips, and its 185 buttons, each placed as a
// new control, given its values through its own setters and saved by its own WriteProperties.
FormLayout designForm1(const ArtworkFiles& artwork);

}  // namespace lirawen
