#pragma once

namespace lirawen {

// Makes every hosted control known to assistive technology as a button named by its tooltip,
// pressable like a click. Installed once, before the first control is shown.
void installControlAccessibility();

}  // namespace lirawen
