#include "make_topmost.h"

#include "host/qt/form_window.h"
#include "host/qt/window_state.h"

namespace lirawen {

void MakeTopmost(FormWindow& window) {
    [[maybe_unused]] const bool requested = makeTopmost(&window);
}

}  // namespace lirawen
