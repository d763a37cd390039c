/*
 * Passes the window by pointer to the other makeTopmost overload and drops its result, so a
 * refusal goes unreported.
 */
#include "shell/make_topmost.h"

#include "host/platform/window_state.h"
#include "host/widgets/form_window.h"

namespace lirawen {

void makeTopmost(FormWindow& window) {
    [[maybe_unused]] const bool requested = makeTopmost(&window);
}

}  // namespace lirawen
