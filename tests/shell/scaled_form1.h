/*
 * A test fixture that builds the main window with a ButtonEx factory and an opener that drops
 * every link. SetUp loads the form, shows its window and then finishes building it, in that order,
 * before each test. Helpers then look up buttons and picture boxes by name, read the window's
 * device pixel ratio, and raise a control's Click event straight through the form.
 */
#pragma once

// The main window shown at the screen scale the test program is run with (QT_SCALE_FACTOR).
#include <gtest/gtest.h>

#include <QPixmap>
#include <memory>

#include "controls/buttonex/button_ex.h"
#include "host/widgets/control_host.h"
#include "host/widgets/form_window.h"
#include "host/widgets/picture_box.h"
#include "shell/form1.h"

namespace lirawen {

// A LinkOpener that ignores every request, so clicks in tests never open anything.
struct NoOpener final : LinkOpener {
    void openWebLink(const QString&, const QString&) override {}
};

const ControlFactories Factories{
    {QStringLiteral("ButtonEx"),
     [](ControlSite& site) { return std::make_unique<ButtonEx>(site); }},
};

// Converts to RGB32 and resets the device pixel ratio to 1, so captured pictures compare pixel by
// pixel whatever the screen scale.
inline QImage plain(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

class ScaledForm1 : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<Form1>(Factories, opener);
        form->load();
        form->window().show();
        form->window().finishBuilding();
    }
    qreal scale() const { return form->window().devicePixelRatioF(); }
    ControlHost* button(const char* name) {
        return form->window().controlHost(QLatin1String(name));
    }
    // Returns the picture box's left position, which the scroll buttons move.
    int left(const char* panel) { return form->window().pictureBox(QLatin1String(panel))->left(); }
    // Raises Click with an empty argument list through controlEvent, with no real mouse press
    // involved.
    void click(const char* name) {
        form->controlEvent(QLatin1String(name), QStringLiteral("Click"), {});
    }

    // Declared before form, so members are destroyed in reverse order and the form goes first,
    // before the opener it was built with.
    NoOpener opener;
    std::unique_ptr<Form1> form;
};

}  // namespace lirawen
