#include "host/platform/console.h"

#include <cstdio>

#include <windows.h>

namespace lirawen {

namespace {

bool hasStream(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

// A windowed program gets no console of its own, so that none flashes up when it is started from
// the menu; started from a console, it writes to that one when it has something to say there.
void useStartingConsole() {
    const bool out = hasStream(STD_OUTPUT_HANDLE);
    const bool err = hasStream(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
}

}  // namespace lirawen
