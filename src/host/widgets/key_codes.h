#pragma once

namespace lirawen {

// The classic virtual-key code of a Qt key, as key events report it to controls; 0 for a key
// without one.
int classicKeyCode(int qtKey);

}  // namespace lirawen
