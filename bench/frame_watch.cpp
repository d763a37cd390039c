// Times the first video frame on the X display from outside the program that shows it: it
// reads a rectangle of the screen every millisecond until the rectangle holds a picture (many
// colours; a black or single-coloured area holds none).
//
//   frame_watch X Y WIDTH HEIGHT --click CX CY     clicks at (CX, CY), timed from the click
//   frame_watch X Y WIDTH HEIGHT -- PROGRAM [ARGS...]   starts the program, timed from its start
//
// prints one line of key=value pairs: frame_ms (from the click or the start to the first
// reading with a picture) and, when it started one, pid (the program keeps running). Exit
// status 1 when no picture comes within 20 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// A video frame of the test pattern has dozens of colours on this grid; a window's background,
// a black video area or a frame still being drawn in has a few.
constexpr int Step = 8;
constexpr std::size_t PictureColours = 40;

bool holdsPicture(Display* display, int x, int y, int width, int height) {
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), x, y, width, height, AllPlanes, ZPixmap);
    if (!image) return false;
    std::set<unsigned long> colours;
    for (int row = 0; row < height; row += Step)
        for (int col = 0; col < width; col += Step) colours.insert(XGetPixel(image, col, row));
    XDestroyImage(image);
    return colours.size() >= PictureColours;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 7) {
        std::fputs("usage: frame_watch X Y WIDTH HEIGHT (--click CX CY | -- PROGRAM ARGS...)\n",
                   stderr);
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const int width = std::atoi(argv[3]), height = std::atoi(argv[4]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;

    pid_t child = 0;
    Clock::time_point start;
    if (std::strcmp(argv[5], "--click") == 0 && argc == 8) {
        XTestFakeMotionEvent(display, -1, std::atoi(argv[6]), std::atoi(argv[7]), CurrentTime);
        XSync(display, False);
        start = Clock::now();
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
    } else if (std::strcmp(argv[5], "--") == 0) {
        start = Clock::now();
        child = fork();
        if (child == 0) {
            // The program outlives this watcher: it must not hold the watcher's output open.
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execvp(argv[6], argv + 6);
            _exit(127);
        }
    } else {
        return 2;
    }

    const auto deadline = start + std::chrono::seconds(20);
    while (!holdsPicture(display, x, y, width, height)) {
        if (Clock::now() > deadline) return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("frame_ms=%.1f", ms);
    if (child) std::printf(" pid=%d", child);
    std::printf("\n");
    XCloseDisplay(display);
    return 0;
}
