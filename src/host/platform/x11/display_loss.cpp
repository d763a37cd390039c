#include "host/platform/display_loss.h"

#include <QGuiApplication>
#include <atomic>

// After Qt's headers: Xlib's macros would break them.
#include <X11/Xlib.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace lirawen {

namespace {

std::atomic<xcb_connection_t*> connection = nullptr;
QtMessageHandler qtHandler = nullptr;

[[noreturn]] void endForLostDisplay() {
    // Only the first thread to get here writes; the others wait to be ended with it.
    static std::atomic_flag reported;
    if (!reported.test_and_set()) {
        static constexpr char Line[] = "lirawen: the connection to the display was lost\n";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, Line, sizeof Line - 1);
        ::_exit(1);
    }
    for (;;) ::pause();
}

// Qt reports a broken connection with a warning, then calls exit(): the warning is the last
// moment the program still holds the thread.
void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (xcb_connection_has_error(connection.load())) endForLostDisplay();
    if (qtHandler) qtHandler(type, context, message);
}

// Xlib's own handler would call exit().
int onXlibIoError(Display*) {
    endForLostDisplay();
}

}  // namespace

void endProgramOnDisplayLoss() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    connection = x11->connection();
    qtHandler = qInstallMessageHandler(onMessage);
    XSetIOErrorHandler(onXlibIoError);
}

}  // namespace lirawen
