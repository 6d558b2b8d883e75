// startup_timer: how long the pupil waits, from the start of the program to its table of contents
// painted on the screen, measured from outside the program.
//
//   startup_timer <program> [runs] [working folder]
//
// It needs an X server without a window manager, such as Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" startup_timer build/release/src/pythagore 20
//
// Each run starts the program as a child process and watches the X server: when a top-level
// window named "SOMMAIRE" is mapped, it reads the window's pixels every millisecond until the
// picture is there (a grid of samples shows at least eight colours, where an unpainted window is
// one flat colour or the root's two-colour weave). The time from the start of the child to that
// moment is the figure; the child's peak memory (VmHWM) is read then, and the child is ended.
// It prints one line per run and a summary with the median and the worst run.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double milliseconds = -1;
    long peakKb = -1;
};

long peakMemoryKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The window's title starts with "SOMMAIRE" (the desktop adds the program's name after it).
bool isTableOfContents(Display *display, Window window)
{
    XTextProperty title;
    if (!XGetWMName(display, window, &title) || !title.value)
        return false;
    const std::string name(reinterpret_cast<const char *>(title.value), title.nitems);
    XFree(title.value);
    if (std::getenv("STARTUP_TIMER_VERBOSE"))
        std::fprintf(stderr, "mapped: %s\n", name.c_str());
    return name.rfind("SOMMAIRE", 0) == 0;
}

int ignoreErrors(Display *, XErrorEvent *) { return 0; } // a window may go away while sampled

// Whether the window shows its picture: the samples of a 16 x 16 grid over its area hold at
// least eight different colours.
bool painted(Display *display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage *image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    std::set<unsigned long> colours;
    for (int i = 1; i <= 16; ++i)
        for (int j = 1; j <= 16; ++j)
            colours.insert(XGetPixel(image, attributes.width * i / 17, attributes.height * j / 17));
    XDestroyImage(image);
    return colours.size() >= 8;
}

Run runOnce(Display *display, const char *program, const char *folder)
{
    Run run;
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        return run;
    if (child == 0) {
        if (folder && chdir(folder) != 0)
            _exit(126);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }

    Window toc = 0;
    const Clock::time_point giveUp = start + std::chrono::seconds(20);
    while (Clock::now() < giveUp) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !toc && isTableOfContents(display, event.xmap.window))
                toc = event.xmap.window;
        }
        if (toc && painted(display, toc)) {
            run.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            run.peakKb = peakMemoryKb(child);
            break;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) { // the program ended by itself
            std::fprintf(stderr, "the program ended (status %d)\n", status);
            return run;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 1);
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XSelectInput(display, root, NoEventMask);
    XSync(display, True);
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program> [runs] [working folder]\n", argv[0]);
        return 2;
    }
    char program[PATH_MAX];
    if (!realpath(argv[1], program)) { // the child starts in the working folder
        std::fprintf(stderr, "no program %s\n", argv[1]);
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const char *folder = argc > 3 ? argv[3] : nullptr;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X server: run it under xvfb-run\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    std::vector<double> times;
    long worstPeak = 0;
    for (int i = 1; i <= runs; ++i) {
        const Run run = runOnce(display, program, folder);
        if (run.milliseconds < 0) {
            std::fprintf(stderr, "run %d: the table of contents was not painted\n", i);
            return 1;
        }
        std::printf("run %d: table of contents painted after %.1f ms, peak memory %.1f MB\n", i, run.milliseconds,
                    run.peakKb / 1024.0);
        times.push_back(run.milliseconds);
        worstPeak = std::max(worstPeak, run.peakKb);
    }
    std::sort(times.begin(), times.end());
    std::printf("startup: median %.1f ms, worst %.1f ms over %d runs; peak memory at most %.1f MB\n",
                times[times.size() / 2], times.back(), runs, worstPeak / 1024.0);
    XCloseDisplay(display);
    return 0;
}
