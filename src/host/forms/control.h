#pragma once

#include <QString>

#include "host/store/property_store.h"

namespace lirawen {

// What the host tells a custom control. Every call comes from the one user-interface thread.
class Control {
  public:
    virtual ~Control() = default;

    virtual void initialize() = 0;
    virtual void initProperties() = 0;
    // May throw PropertyError: a stored value that does not convert stops the reading.
    virtual void readProperties(const PropertyStore& store) = 0;
    virtual void writeProperties(PropertyStore& store) const = 0;

    // Positions are in the surface's pixels; `button` and `shift` are the host's bit sets
    // (button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt).
    virtual void mouseDown(int button, int shift, float x, float y) = 0;
    virtual void mouseUp(int button, int shift, float x, float y) = 0;
    virtual void mouseMove(int button, int shift, float x, float y) = 0;
    virtual void click() = 0;
    virtual void accessKeyPress(int key) = 0;
    virtual void keyDown(int keyCode, int shift) = 0;
    virtual void keyPress(int keyAscii) = 0;
    virtual void keyUp(int keyCode, int shift) = 0;
    virtual void gotFocus() = 0;
    virtual void lostFocus() = 0;
    virtual void ambientChanged(const QString& name) = 0;
    virtual void resize() = 0;
    virtual void timerTick() = 0;
};

}  // namespace lirawen
