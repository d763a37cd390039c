#pragma once

#include "host/forms/form_events.h"
#include "host/forms/form_layout.h"
#include "host/forms/prepared_controls.h"
#include "host/store/store_codec.h"

namespace lirawen {

// The stored layout of the main toolbar window, or why it cannot be read.
StoreResult<FormLayout> form1Layout();

// What the main window is built from, prepared before the application object exists: its stored
// layout and, where they can be built without that object, the controls in view when it first
// shows. The window builds the others after its first frame.
struct Form1Parts {
    StoreResult<FormLayout> layout;
    PreparedControls controls;
};

// Throws FormBuildError when a stored value of a control does not convert.
Form1Parts prepareForm1(const ControlFactories& factories);

}  // namespace lirawen
