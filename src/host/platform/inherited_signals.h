#pragma once

namespace lirawen {

// Takes back the signal handling a program is started with where its starter left it unfit:
// ends of the program's own children that are not thrown away unseen, and a termination request
// that is not held back. Call first, before any thread is started.
void takeDefaultSignalHandling();

}  // namespace lirawen
