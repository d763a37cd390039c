#pragma once

#include <QBasicTimer>
#include <QWidget>
#include <memory>

#include "host/forms/control_instance.h"
#include "host/forms/form_events.h"
#include "host/forms/form_layout.h"

class QShortcut;

namespace lirawen {

// The child window that shows one custom control instance: shows its surface, applies its
// shape, cursor and tooltip, runs its timer, and forwards input to it.
class ControlHost final : public QWidget, private ControlView, private SurfaceObserver {
  public:
    // Hosts a new control instance with the window's ambient font; the control is built into it
    // afterwards (see buildControl) and shown as it builds.
    ControlHost(const Placement& placement, QWidget* parent, FormEvents& events,
                FontPtr ambientFont);
    ~ControlHost() override;

    ControlInstance& instance() { return *instance_; }
    Control* control() const { return instance_->control(); }
    // Runs one tick of the control's timer.
    void tickTimer();
    Surface& surface() { return instance_->surface(); }
    const Surface& surface() const { return instance_->surface(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    // ControlView
    void timerChanged() override;
    QPoint cursorPosition() const override;
    void raiseEvent(const QString& name, std::span<const EventArg> args) override;

    void surfaceChanged(SurfaceChange change) override;
    void applyShape();
    void applyCursor();
    void applyAccessKey();
    bool containsPoint(const QPoint& p) const;

    FormEvents& events_;
    std::unique_ptr<ControlInstance> instance_;
    // Watching from before the window shows, so that it sees the pointer come in.
    // A bare timer: every button has one, and most never run it.
    QBasicTimer timer_;
    QShortcut* accessKey_ = nullptr;
    // The face at the screen's device pixel ratio when that is not one to one; redrawn on demand.
    QImage deviceImage_;
    bool deviceImageDirty_ = true;
    bool repaintRequested_ = false;
    bool shapeDirty_ = false;
    bool leftPressedInside_ = false;
};

}  // namespace lirawen
