// SPDX-License-Identifier: GPL-3.0-or-later
// startup_timer: how long the pupil waits, from the start of the program to its table of contents
// painted on the screen, measured from outside the program.
//
//   startup_timer [--every-form] [--against <bare window>] <program> [runs] [working folder]
//
// It needs an X server without a window manager, such as Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" startup_timer build/release/src/pythagore 20
//
// Each run starts the program as a child process and watches the X server: when a top-level
// window named "SOMMAIRE" is mapped, it reads the window's pixels every millisecond until the
// picture is there (a grid of samples, read row by row, shows at least eight colours, where an
// unpainted window is one flat colour or the root's two-colour weave). The time from the start of
// the child to that moment is the figure; the child's peak memory (VmHWM) is read then, and the child is ended.
// It prints one line per run and a summary with the median and the worst run.
//
// With --every-form, the last run then goes through the whole menu as a pupil would from the
// keyboard (Alt, the arrows, Enter): each item opens its window, which is closed by its close
// box (the window manager's WM_DELETE_WINDOW) once it is painted, back to the table of
// contents; the program's peak memory after every form has been opened once is printed then.
//
// With --against, each run first starts the given yardstick program (tools' bare_window: a Qt
// window with one button, titled "REFERENCE", painted when half of it shows its background
// colour) in the same way, at its own size and then with --full-screen, then the course: they are
// measured side by side, in turn, and the summary gives the medians and the course's start-up
// time and peak memory as multiples of each yardstick's.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <climits>
#include <map>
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
    long everyFormKb = -1; // after the tour of the menu
    int formsOpened = 0;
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

// The window's title starts with `prefix` (the desktop adds the program's name after it).
bool hasTitle(Display *display, Window window, const char *prefix)
{
    XTextProperty title;
    if (!XGetWMName(display, window, &title) || !title.value)
        return false;
    const std::string name(reinterpret_cast<const char *>(title.value), title.nitems);
    XFree(title.value);
    if (std::getenv("STARTUP_TIMER_VERBOSE"))
        std::fprintf(stderr, "mapped: %s\n", name.c_str());
    return name.rfind(prefix, 0) == 0;
}

int ignoreErrors(Display *, XErrorEvent *) { return 0; } // a window may go away while sampled

// Whether the window shows its content: the samples of a 64 x 64 grid over its area hold at
// least `colours` different colours (eight for the picture of the table of contents; a lesson
// window, grey and white with its controls, has fewer).
// Whether the window shows its content: the samples of a 64 x 64 grid over its area hold at
// least `wanted` different colours; or, when `wanted` is 0 (a plain window), half of them are one
// colour that is neither black nor white (an unpainted window shows the root's black and white).
bool painted(Display *display, Window window, std::size_t wanted = 8)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    // Only the 64 rows of the grid are read, not the whole window: reading 8 MB of a full-screen
    // window at each look would delay the moment it is seen painted by the reading itself.
    std::map<unsigned long, int> colours;
    for (int j = 1; j <= 64; ++j) {
        XImage *row = XGetImage(display, window, 0, attributes.height * j / 65, attributes.width, 1, AllPlanes, ZPixmap);
        if (!row)
            return false;
        for (int i = 1; i <= 64; ++i)
            ++colours[XGetPixel(row, attributes.width * i / 65, 0)];
        XDestroyImage(row);
    }
    if (wanted > 0)
        return colours.size() >= wanted;
    const unsigned long white = WhitePixel(display, DefaultScreen(display)), black = BlackPixel(display, DefaultScreen(display));
    for (const auto &[colour, count] : colours)
        if (colour != white && colour != black && count >= 64 * 64 / 2)
            return true;
    return false;
}


// The top-level windows the program has mapped, by name, as the X server reports them.
struct Screen {
    Display *display;
    std::vector<Window> mapped;

    void take(const XEvent &event)
    {
        if (event.type == MapNotify && !event.xmap.override_redirect)
            mapped.push_back(event.xmap.window);
        if (event.type == UnmapNotify || event.type == DestroyNotify) {
            const Window w = event.type == UnmapNotify ? event.xunmap.window : event.xdestroywindow.window;
            mapped.erase(std::remove(mapped.begin(), mapped.end(), w), mapped.end());
        }
    }
    void pump()
    {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            take(event);
        }
    }
    std::string nameOf(Window window) const
    {
        XTextProperty title;
        if (!XGetWMName(display, window, &title) || !title.value)
            return {};
        std::string name(reinterpret_cast<const char *>(title.value), title.nitems);
        XFree(title.value);
        return name;
    }
    // A mapped window whose title starts with `prefix` (or, with `other`, does not), painted.
    Window waitFor(const std::string &prefix, bool other, int seconds = 10)
    {
        const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(seconds);
        while (Clock::now() < giveUp) {
            pump();
            for (Window w : mapped) {
                const std::string name = nameOf(w);
                const bool starts = name.rfind(prefix, 0) == 0;
                if (!name.empty() && starts != other && name != "Pythagore" && painted(display, w, other ? 3 : 8))
                    return w;
            }
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 2);
        }
        return 0;
    }
};

void sendKey(Display *display, Window window, KeySym key)
{
    for (int type : {KeyPress, KeyRelease}) {
        XEvent event{};
        event.xkey.type = type;
        event.xkey.display = display;
        event.xkey.window = window;
        event.xkey.root = DefaultRootWindow(display);
        event.xkey.subwindow = None;
        event.xkey.time = CurrentTime;
        event.xkey.same_screen = True;
        event.xkey.keycode = XKeysymToKeycode(display, key);
        event.xkey.state = 0;
        XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    }
    XFlush(display);
    usleep(40000);
}

void closeBox(Display *display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// The menu of the table of contents: how many items each drop-down menu holds, left to right.
constexpr int kMenuItems[] = {6, 5, 4};

// Every item of the menu opened in turn from the keyboard and its window closed again; returns
// the number of windows opened.
int everyForm(Display *display)
{
    Screen screen{display, {}};
    const Window root = DefaultRootWindow(display);
    // the windows already mapped (the table of contents)
    Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
                !attributes.override_redirect)
                screen.mapped.push_back(children[i]);
        }
        XFree(children);
    }
    int opened = 0;
    for (int menu = 0; menu < 3; ++menu) {
        for (int item = 0; item < kMenuItems[menu]; ++item) {
            const Window toc = screen.waitFor("SOMMAIRE", false);
            if (!toc)
                return opened;
            XSetInputFocus(display, toc, RevertToParent, CurrentTime);
            XFlush(display);
            usleep(80000);
            sendKey(display, toc, XK_Alt_L);
            for (int i = 0; i < menu; ++i)
                sendKey(display, toc, XK_Right);
            sendKey(display, toc, XK_Down);
            for (int i = 0; i < item; ++i)
                sendKey(display, toc, XK_Down);
            sendKey(display, toc, XK_Return);
            const Window lesson = screen.waitFor("SOMMAIRE", true);
            if (!lesson) {
                if (std::getenv("STARTUP_TIMER_VERBOSE"))
                    for (Window w : screen.mapped)
                        std::fprintf(stderr, "still mapped: %lx %s\n", w, screen.nameOf(w).c_str());
                return opened;
            }
            std::printf("  %s\n", screen.nameOf(lesson).c_str());
            ++opened;
            closeBox(display, lesson);
            const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(10);
            while (Clock::now() < giveUp &&
                   std::find(screen.mapped.begin(), screen.mapped.end(), lesson) != screen.mapped.end()) {
                screen.pump();
                usleep(2000);
            }
        }
    }
    return opened;
}

// The first window looked for: the table of contents, or the yardstick's window.
struct Target {
    const char *title;
    std::size_t colours; // how many colours show it painted
};
constexpr Target kTableOfContents{"SOMMAIRE", 8};
constexpr Target kYardstick{"REFERENCE", 0};

Run runOnce(Display *display, const char *program, const char *folder, bool tour, const Target &target = kTableOfContents,
            const char *argument = nullptr)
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
        execl(program, program, argument, static_cast<char *>(nullptr));
        _exit(127);
    }

    Window toc = 0;
    const Clock::time_point giveUp = start + std::chrono::seconds(20);
    while (Clock::now() < giveUp) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !toc && hasTitle(display, event.xmap.window, target.title))
                toc = event.xmap.window;
        }
        if (toc && painted(display, toc, target.colours)) {
            run.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            run.peakKb = peakMemoryKb(child);
            if (tour) {
                XSelectInput(display, root, SubstructureNotifyMask);
                const int opened = everyForm(display);
                run.everyFormKb = peakMemoryKb(child);
                run.formsOpened = opened;
            }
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

int main(int argc, char **argv)
{
    bool tour = false;
    char against[PATH_MAX] = "";
    while (argc > 1 && std::strncmp(argv[1], "--", 2) == 0) {
        if (std::strcmp(argv[1], "--every-form") == 0) {
            tour = true;
        } else if (std::strcmp(argv[1], "--against") == 0 && argc > 2) {
            if (!realpath(argv[2], against)) {
                std::fprintf(stderr, "no program %s\n", argv[2]);
                return 2;
            }
            --argc;
            ++argv;
        } else {
            break;
        }
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_timer [--every-form] [--against <bare window>] <program> [runs] [working folder]\n");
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
    std::vector<double> times, peaks;
    std::vector<double> yardTimes[2], yardPeaks[2]; // the yardstick at its own size, then full screen
    const char *yardArguments[2] = {nullptr, "--full-screen"};
    long worstPeak = 0;
    for (int i = 1; i <= runs; ++i) {
        for (int k = 0; against[0] && k < 2; ++k) {
            const Run yard = runOnce(display, against, folder, false, kYardstick, yardArguments[k]);
            if (yard.milliseconds < 0) {
                std::fprintf(stderr, "run %d: the yardstick's window was not painted\n", i);
                return 1;
            }
            std::printf("run %d: yardstick%s painted after %.1f ms, peak memory %.1f MB\n", i,
                        k ? " (full screen)" : "", yard.milliseconds, yard.peakKb / 1024.0);
            yardTimes[k].push_back(yard.milliseconds);
            yardPeaks[k].push_back(yard.peakKb / 1024.0);
        }
        const Run run = runOnce(display, program, folder, tour && i == runs);
        if (run.milliseconds < 0) {
            std::fprintf(stderr, "run %d: the table of contents was not painted\n", i);
            return 1;
        }
        std::printf("run %d: table of contents painted after %.1f ms, peak memory %.1f MB\n", i, run.milliseconds,
                    run.peakKb / 1024.0);
        if (tour && i == runs) {
            std::printf("every form: %d windows opened from the menu, peak memory then %.1f MB\n", run.formsOpened,
                        run.everyFormKb / 1024.0);
            if (run.formsOpened != 15)
                return 1;
        }
        times.push_back(run.milliseconds);
        peaks.push_back(run.peakKb / 1024.0);
        worstPeak = std::max(worstPeak, run.peakKb);
    }
    for (int k = 0; against[0] && k < 2; ++k)
        std::printf("yardstick%s: median %.1f ms, peak memory median %.1f MB over %d runs; the course: start-up "
                    "%.2f x, peak memory %.2f x (medians)\n",
                    k ? " (full screen)" : "", median(yardTimes[k]), median(yardPeaks[k]), runs,
                    median(times) / median(yardTimes[k]), median(peaks) / median(yardPeaks[k]));
    std::sort(times.begin(), times.end());
    std::printf("startup: median %.1f ms, worst %.1f ms over %d runs; peak memory at most %.1f MB\n",
                times[times.size() / 2], times.back(), runs, worstPeak / 1024.0);
    XCloseDisplay(display);
    return 0;
}
