#pragma once

namespace lirawen {

// Makes the standard output and error reach the console the program was started from where they
// reach nothing yet; redirected streams stay where they were sent. Call before writing to them.
void useStartingConsole();

}  // namespace lirawen
