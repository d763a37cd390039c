// The least any 1 ms timer costs on this machine: a process that only wakes up every
// millisecond, on absolute deadlines as a precise timer keeps them, and sleeps again. No
// window, no event loop, nothing done when awake.
#include <ctime>

int main() {
    constexpr long Millisecond = 1000000;
    constexpr long Second = 1000000000;
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (;;) {
        next.tv_nsec += Millisecond;
        if (next.tv_nsec >= Second) {
            next.tv_nsec -= Second;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
    }
}
