#include "form1.h"

#include "host/qt/form_window.h"
#include "host/qt/picture_box.h"
#include "shell/form1_layout.h"
#include "shell/make_topmost.h"
#include "shell/scroll_rules.h"

namespace lirawen {

Form1::Form1(const ControlFactories& factories)
    : window_(std::make_unique<FormWindow>(form1Layout(), factories, *this)) {}

Form1::~Form1() = default;

void Form1::show() { window_->showModeless(); }

void Form1::load() { MakeTopmost(*window_); }

void Form1::controlEvent(const QString& control, const QString& event, std::span<const EventArg>) {
    if (event != QLatin1String("Click")) return;
    if (const auto rule = scrollRuleFor(control)) {
        PictureBox* panel = window_->pictureBox(QLatin1String(rule->panel));
        panel->setLeft(scrolledLeft(*rule, panel->left()));
    }
}

}  // namespace lirawen
