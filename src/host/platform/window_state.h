#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace lirawen {

// Asks, before a top-level window is mapped, for what the window manager reads at map time:
// the states that keep it out of the taskbar and the pager, and a frame that offers moving and
// closing only. Creates the native window, hidden, if it does not exist yet. Only an unmapped
// window's state is written: once it is managed, the state is the window manager's.
void askWindowStateBeforeMap(QWidget* window);

// Ends the program as its last window closes, however it is closed, where the platform's windows
// keep Qt from knowing (Qt does it itself elsewhere). Called once, by the program, after the
// application object exists.
void endWhenTheLastWindowCloses();

// Asks the window manager to take back the maximized and full-screen states it gave a window.
// Qt would not ask: it only takes back a state it asked for itself.
void giveBackSizeStates(QWidget* window);

// Asks the window manager to put a top-level window at a position in device pixels, as the
// window's own request: taken by most as the client area's place, by some as the frame's.
void requestClientPosition(QWidget* window, QPoint position);

// Asks the same for a top-level window's client area at a rectangle in device pixels: its place
// and its size in one request.
void requestClientGeometry(QWidget* window, QRect geometry);

// Whether the window manager frames a top-level window at this moment, as the display tells now:
// Qt learns of a frame only with the window's next move.
bool isFramed(QWidget* window);

// Puts a top-level window into the topmost band without moving, resizing or showing it: at once
// when its native window exists, else as the native window is made, so that asking for the band
// does not make a window early. Where the window manager does not keep it there, it raises
// itself whenever it is covered.
void makeTopmost(QWidget* window);

// Shows a window again if it was minimized, raises it and asks for the keyboard focus.
void bringToFront(QWidget* window);

// Asks for the keyboard focus for a window as the user's own request (a start of the program, a
// key): some window managers give a window kept out of the taskbar the keyboard only so.
void activateForUser(QWidget* window);

// Asks for the keyboard focus for a window being shown when no window of the user's has it, as
// at the start of a session.
void takeKeyboardIfFree(QWidget* window);

}  // namespace lirawen
