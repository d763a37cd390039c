#pragma once

#include <QString>
#include <QWidget>
#include <map>

#include "host/form_events.h"
#include "host/form_layout.h"
#include "host/prepared_controls.h"

namespace lirawen {

class ControlHost;
class PictureBox;

// A top-level window built from its stored layout: a fixed dialog frame with a close box only,
// kept out of the taskbar, at its stored client position or centred on the screen.
class FormWindow final : public QWidget {
  public:
    // Throws FormBuildError when a placement cannot be built. Controls found in `prepared` (see
    // prepareControls) are shown as they were built; the others are built here.
    FormWindow(const FormLayout& layout, const ControlFactories& factories, FormEvents& events,
               PreparedControls prepared = {});

    // Shows the window modeless and without owner; the first call runs Load before showing.
    void showModeless();

    // The native window, created (hidden) if it does not exist yet.
    WId nativeHandle();
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    PictureBox* pictureBox(const QString& name) const;
    ControlHost* controlHost(const QString& name) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QWidget* containerFor(const Placement& placement) const;

    QString name_;
    FormEvents& events_;
    bool centred_;
    bool loaded_ = false;
    std::map<QString, PictureBox*> pictureBoxes_;
    std::map<QString, ControlHost*> controls_;
};

}  // namespace lirawen
