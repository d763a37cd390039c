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

// Only where the line reaches no one: a start from a console, or with its error stream sent
// elsewhere, is answered there, and a script waits on no box.
void showStartFailure(const QString& text) {
    if (hasStream(STD_ERROR_HANDLE) || GetConsoleWindow()) return;
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"Lirawen",
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace lirawen
