#pragma once

#include "host/form_layout.h"
#include "host/store_codec.h"

namespace lirawen {

// The stored layout of the main toolbar window, or why it cannot be read.
StoreResult<FormLayout> form1Layout();

}  // namespace lirawen
