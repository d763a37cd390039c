#pragma once

#include "host/form_layout.h"

namespace lirawen {

// The stored layout of the main toolbar window.
FormLayout form1Layout();

}  // namespace lirawen
