#pragma once

#include <QBasicTimer>
#include <QWidget>
#include <memory>

#include "host/control.h"
#include "host/control_site.h"
#include "host/form_events.h"
#include "host/form_layout.h"

class QShortcut;

namespace lirawen {

// The child window that holds one custom control: shows its surface, applies its shape, cursor
// and tooltip, runs its timer, and forwards input to it.
class ControlHost final : public QWidget, public ControlSite, private SurfaceObserver {
  public:
    ControlHost(const Placement& placement, QWidget* parent, FormEvents& events,
                FontPtr ambientFont);
    ~ControlHost() override;

    // Creates the control, runs Initialize and ReadProperties, then applies the placement's
    // extent. Throws PropertyError when a stored value does not convert.
    void build(const ControlFactory& factory, const PropertyStore& store, int widthTwips,
               int heightTwips);

    Control* control() const { return control_.get(); }

    // ControlSite
    Surface& surface() override { return surface_; }
    void setWidthTwips(double width) override;
    void setHeightTwips(double height) override;
    void setTimerInterval(int milliseconds) override;
    void setTimerEnabled(bool on) override;
    bool timerEnabled() const override { return timer_.isActive(); }
    bool ambientUserMode() const override { return true; }
    bool ambientDisplayAsDefault() const override { return false; }
    FontPtr ambientFont() const override { return ambientFont_; }
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    QPoint cursorPosition() const override;
    void propertyChanged(const QString&) override {}
    void raiseEvent(const QString& name, std::span<const EventArg> args) override;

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
    void surfaceChanged(SurfaceChange change) override;
    void setExtentPixels(int width, int height);
    void applyShape();
    void applyCursor();
    void applyAccessKey();
    bool containsPoint(const QPoint& p) const;

    FormEvents& events_;
    FontPtr ambientFont_;
    Surface surface_;
    std::unique_ptr<Control> control_;
    // A bare timer: every button has one, and most never run it.
    QBasicTimer timer_;
    int timerInterval_ = 0;
    QShortcut* accessKey_ = nullptr;
    // The face at the screen's device pixel ratio when that is not one to one; redrawn on demand.
    QImage deviceImage_;
    bool deviceImageDirty_ = true;
    bool repaintRequested_ = false;
    bool shapeDirty_ = false;
    bool leftPressedInside_ = false;
};

}  // namespace lirawen
