#include "host/platform/window_state.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <windows.h>

namespace lirawen {

namespace {

HWND nativeWindow(QWidget* window) {
    window->winId();
    return reinterpret_cast<HWND>(window->windowHandle()->winId());
}

// The hidden window that owns the program's top-level windows: an owned window gets no taskbar
// button, while its frame stays a normal one (a tool window's would have a smaller title). Qt
// gives a window the owner of its transient parent, and takes away any other as it shows it.
QWindow* taskbarlessOwner() {
    static QWindow* const owner = [] {
        auto* window = new QWindow;
        window->create();
        return window;
    }();
    return owner;
}

// Whether a top-level window that ends the program as it closes is still shown: Qt's own rule for
// its last window (a tooltip never counts), which it no longer applies to a window with a
// transient parent.
bool anyWindowThatQuitsShown() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->parentWidget() && window->windowType() != Qt::ToolTip &&
            window->testAttribute(Qt::WA_QuitOnClose))
            return true;
    }
    return false;
}

// After each window's close has been handled (and not refused), ends the program once none is
// left shown.
class LastWindowWatch final : public QObject {
  public:
    explicit LastWindowWatch(QObject* parent) : QObject(parent) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            QTimer::singleShot(0, this, [] {
                if (QGuiApplication::quitOnLastWindowClosed() && !anyWindowThatQuitsShown())
                    QCoreApplication::quit();
            });
        return false;
    }
};

}  // namespace

void askWindowStateBeforeMap(QWidget* window) {
    const HWND id = nativeWindow(window);
    if (IsWindowVisible(id)) return;
    // A frame without sizing borders or minimize and maximize boxes: Qt gives a fixed-size
    // window sizing borders unless asked this way.
    QWindow* handle = window->windowHandle();
    handle->setFlags(handle->flags() | Qt::MSWindowsFixedSizeDialogHint);
    handle->setTransientParent(taskbarlessOwner());
}

// Qt counts a window owned by the hidden owner as secondary, and so would never end the program
// as the last of them closes: it would run on with no window, and every later start would hand
// over to it.
void endWhenTheLastWindowCloses() {
    qApp->installEventFilter(new LastWindowWatch(qApp));
}

void giveBackSizeStates(QWidget* window) {
    const HWND id = nativeWindow(window);
    if (IsZoomed(id)) ShowWindow(id, SW_RESTORE);
}

// Qt places a window's client area exactly where it is asked; the request is the frame's place
// for the client to land at `position`.
void requestClientPosition(QWidget* window, QPoint position) {
    const HWND id = nativeWindow(window);
    RECT frame;
    POINT client{0, 0};
    if (!GetWindowRect(id, &frame) || !ClientToScreen(id, &client)) return;
    SetWindowPos(id, nullptr, position.x() - (client.x - frame.left),
                 position.y() - (client.y - frame.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// As above, the frame's rectangle around the client's.
void requestClientGeometry(QWidget* window, QRect geometry) {
    const HWND id = nativeWindow(window);
    RECT frame, client;
    POINT origin{0, 0};
    if (!GetWindowRect(id, &frame) || !GetClientRect(id, &client) || !ClientToScreen(id, &origin))
        return;
    SetWindowPos(id, nullptr, geometry.x() - (origin.x - frame.left),
                 geometry.y() - (origin.y - frame.top),
                 geometry.width() + (frame.right - frame.left) - client.right,
                 geometry.height() + (frame.bottom - frame.top) - client.bottom,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

bool isFramed(QWidget* window) {
    const HWND id = nativeWindow(window);
    RECT frame, client;
    if (!GetWindowRect(id, &frame) || !GetClientRect(id, &client)) return false;
    return frame.right - frame.left > client.right || frame.bottom - frame.top > client.bottom;
}

void activateForUser(QWidget* window) {
    window->activateWindow();
}

// Windows gives a program it starts the foreground; where no window has it, it is asked for.
void takeKeyboardIfFree(QWidget* window) {
    if (!GetForegroundWindow()) activateForUser(window);
}

void makeTopmost(QWidget* window) {
    // Qt's own flag as well, so that Qt never puts the window back among the others.
    if (QWindow* handle = window->windowHandle()) {
        handle->setFlags(handle->flags() | Qt::WindowStaysOnTopHint);
        SetWindowPos(reinterpret_cast<HWND>(handle->winId()), HWND_TOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
    // Not setWindowFlags: that would make the native window now.
    window->overrideWindowFlags(window->windowFlags() | Qt::WindowStaysOnTopHint);
}

}  // namespace lirawen
