#include "host/platform/held_keys.h"

#include "host/platform/x11/x11_properties.h"

// After Qt's headers: Xlib defines names that Qt uses.
#include <X11/XKBlib.h>

namespace lirawen {

// The X server repeats a held key as a release and a press at the same moment; the toolkit
// takes the pair for a repeat only when both have arrived by the time it reads the release, so
// on a loaded machine a repeat can be read as the key going up. XKB's detectable auto-repeat
// leaves the releases out for this connection.
void reportHeldKeysWithOneRelease() {
    Display* display = x11Display();
    if (!display) return;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display, True, &supported);
    XFlush(display);
}

}  // namespace lirawen
