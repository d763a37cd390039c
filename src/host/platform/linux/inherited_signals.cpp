#include "host/platform/inherited_signals.h"

#include <signal.h>

namespace lirawen {

// An ignored SIGCHLD and a blocked signal mask both pass through exec. With SIGCHLD ignored the
// kernel reaps every child at once, so an opener's failing status could never be read and would
// pass for success; with SIGTERM blocked the desktop could not end the program at logout. Other
// dispositions, such as an ignored SIGHUP that nohup asks for, are the starter's to choose.
void takeDefaultSignalHandling() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGCHLD, &action, nullptr);

    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, SIGCHLD);
    sigaddset(&unblocked, SIGTERM);
    sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
}

}  // namespace lirawen
