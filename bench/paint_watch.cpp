// Times a program from its start to its first complete frame on the X display, from outside
// the program: it watches the screen with the X DAMAGE extension, so neither the program nor
// its yardstick carries measuring code.
//
//   paint_watch PROGRAM [ARGS...]
//
// prints one line of key=value pairs and ends the program:
//   paint_ms     start (just before fork) to the moment every pixel of a mapped top-level window
//                had been drawn at least once
//   window       that window's size
//   peak_rss_kb  the program's peak resident memory (getrusage, as /usr/bin/time -v reports it)
//   cpu_ms       the program's user + system time up to then
// The program is sent SIGTERM once its frame is complete; its peak memory is then what it took
// to show the first frame. Exit status 1 when the program ends or 20 s pass without a frame.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Which pixels of one top-level window have been drawn since the watch began.
struct Coverage {
    Damage damage = 0;
    bool mapped = false;
    int width = 0, height = 0;
    long covered = 0;
    std::vector<unsigned char> drawn;

    void resize(int w, int h) {
        if (w == width && h == height) return;
        width = w;
        height = h;
        covered = 0;
        drawn.assign(static_cast<std::size_t>(w) * h, 0);
    }
    void add(int x, int y, int w, int h) {
        for (int row = std::max(y, 0); row < std::min(y + h, height); ++row)
            for (int col = std::max(x, 0); col < std::min(x + w, width); ++col) {
                auto& bit = drawn[static_cast<std::size_t>(row) * width + col];
                if (!bit) {
                    bit = 1;
                    ++covered;
                }
            }
    }
    bool complete() const { return mapped && width > 0 && covered == long{width} * height; }
};

// Windows vanish while we look at them; X errors about them are expected.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: paint_watch PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "paint_watch: no X display with the DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        std::perror("paint_watch: exec");
        _exit(127);
    }

    std::map<Window, Coverage> windows;
    const Coverage* done = nullptr;
    const auto deadline = start + std::chrono::seconds(20);
    while (!done && Clock::now() < deadline) {
        if (!XPending(display)) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 50);
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "paint_watch: the program ended before its first frame\n");
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            Coverage& c = windows[event.xcreatewindow.window];
            c.damage =
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
            c.resize(event.xcreatewindow.width, event.xcreatewindow.height);
        } else if (event.type == MapNotify) {
            if (auto it = windows.find(event.xmap.window); it != windows.end())
                it->second.mapped = true;
        } else if (event.type == UnmapNotify) {
            if (auto it = windows.find(event.xunmap.window); it != windows.end())
                it->second.mapped = false;
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(event);
            auto it = windows.find(d.drawable);
            if (it == windows.end()) continue;
            Coverage& c = it->second;
            c.resize(d.geometry.width, d.geometry.height);
            c.add(d.area.x, d.area.y, d.area.width, d.area.height);
            if (c.complete()) done = &c;
        }
    }
    const double paintMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!done) {
        std::fprintf(stderr, "paint_watch: no complete frame within 20 s\n");
        return 1;
    }
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    std::printf("paint_ms=%.1f window=%dx%d peak_rss_kb=%ld cpu_ms=%.0f\n", paintMs, done->width,
                done->height, usage.ru_maxrss, ms(usage.ru_utime) + ms(usage.ru_stime));
    return 0;
}
