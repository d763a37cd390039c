#pragma once

#include <memory>

#include "host/form_events.h"

namespace lirawen {

class FormWindow;

// The main toolbar: the book strip, the chapter strip, their scroll buttons and the guidance
// button.
class Form1 final : public FormEvents {
public:
    // Throws FormBuildError when the stored layout cannot be built.
    explicit Form1(const ControlFactories& factories);
    ~Form1() override;

    void show();
    FormWindow& window() { return *window_; }

    void load() override;
    void controlEvent(const QString& control, const QString& event,
                      std::span<const EventArg> args) override;

private:
    std::unique_ptr<FormWindow> window_;
};

}  // namespace lirawen
