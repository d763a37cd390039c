#pragma once

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "host/forms/control_building.h"
#include "host/forms/form_events.h"
#include "host/forms/form_layout.h"

namespace lirawen {

class Announcement;
class ControlHost;
class PictureBox;

// A top-level window built from its stored layout: a fixed dialog frame with a close box only,
// kept out of the taskbar, at its stored client position or centred on the screen.
class FormWindow final : public QWidget {
  public:
    // Throws FormBuildError when a placement cannot be built. The custom controls that `which`
    // names are made here, the rest right after the window's first frame (see finishBuilding).
    FormWindow(const FormLayout& layout, const ControlFactories& factories, FormEvents& events,
               ControlsToBuild which = ControlsToBuild::All);

    // Makes and builds the controls left for after the first frame, if any are still left, in
    // the stacking and focus order of the layout; throws FormBuildError as the constructor would.
    // After the first frame the window does this itself, and should a stored value then not
    // convert, it says why on the standard error and ends the application with status 2, as a
    // window that could not be built ends the program.
    void finishBuilding();

    // Shows the window modeless and without owner; the first call runs Load before showing.
    void showModeless();
    // A centred window shows where it clears `window`, which stays above it (the always-on-top
    // toolbar): just below it where centring would put it underneath.
    void keepClearOf(const QWidget* window) { clearOf_ = window; }

    // The native window, created (hidden) if it does not exist yet.
    WId nativeHandle();
    // Retitles the window and tells assistive technology, when the name it hears changes.
    void setCaption(const QString& caption);
    FormEvents& events() const { return events_; }

    PictureBox* pictureBox(const QString& name) const;
    // Null for a control left for after the first frame until it is made.
    ControlHost* controlHost(const QString& name) const;
    // Shows or hides a control, made yet or not.
    void setControlVisible(const QString& name, bool visible);
    // Says `text` once to assistive technology, where it is active, without moving the focus.
    void announce(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    QWidget* containerFor(const Placement& placement) const;
    // Makes the control's host, keeps it by name and builds the control into it.
    ControlHost* hostControl(const Placement& placement, const ControlFactory& factory,
                             QWidget* container);
    void finishBuildingOrExit();

    // A control made after the first frame, and where it goes.
    struct Later {
        Placement placement;
        ControlFactory factory;
        QWidget* container;
        std::size_t index;  // in the layout
    };
    void putInLayoutOrder(const std::vector<Later>& later);

    QString name_;
    FormEvents& events_;
    bool centred_;
    QPointer<const QWidget> clearOf_;
    // Painted from here rather than set in a palette, which every child would work out again.
    QColor background_;
    bool loaded_ = false;
    QHash<QString, PictureBox*> pictureBoxes_;
    QHash<QString, ControlHost*> controls_;
    FontPtr ambientFont_;
    // Until the last control is made: each placement's parent and widget, in layout order.
    std::vector<std::pair<QString, QWidget*>> placed_;
    std::vector<Later> later_;
    QHash<QString, std::size_t> laterByName_;
    bool finishQueued_ = false;
    // Made at the first announcement: most runs have no reader.
    Announcement* announcement_ = nullptr;
};

}  // namespace lirawen
