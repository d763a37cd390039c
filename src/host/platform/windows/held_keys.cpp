#include "host/platform/held_keys.h"

namespace lirawen {

// Windows repeats a held key as key-down messages only, with one key-up when it goes up.
void reportHeldKeysWithOneRelease() {}

}  // namespace lirawen
