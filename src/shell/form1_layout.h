#pragma once

#include "host/forms/form_layout.h"
#include "host/store/store_codec.h"

namespace lirawen {

// The stored layout of the main toolbar window, or why it cannot be read.
StoreResult<FormLayout> form1Layout();

}  // namespace lirawen
