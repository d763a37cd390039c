#pragma once

namespace lirawen {

// Asks the platform to report a held key as presses that repeat and one release when the key
// goes up, never as releases and presses in turn: a key's release then always means it went
// up, however fast it repeats or however late the program reads its events. Called once, after
// the application object exists; nothing to do where the platform reports keys so already.
void reportHeldKeysWithOneRelease();

}  // namespace lirawen
