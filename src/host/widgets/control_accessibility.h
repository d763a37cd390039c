#pragma once

#include <QString>

class QWidget;

namespace lirawen {

// Makes the parts of the program's windows known to assistive technology: each window as a frame
// named by its title, each hosted control as a button pressable like a click, and the frames,
// panels and media areas by the names their window gives them. Installed once, before the first
// window is made.
void installControlAccessibility();

// Tells assistive technology that a window was retitled, when its name changed with it.
void announceRetitle(QWidget* window, const QString& previousTitle);

}  // namespace lirawen
