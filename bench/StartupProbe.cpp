// Starts a program under the X server of $DISPLAY and tells how long it took
// until its first window was mapped and until that window showed its first
// drawing, and how much memory the program had taken at its peak once it
// had settled. bench/measure-startup.sh runs it several times for the
// desktop program and for an empty Qt main window of the same size.
//
//   an1x-startup-probe SETTLE_MS PROGRAM [ARGUMENT...]
//
// Prints one line: MAP_MS PAINT_MS PEAK_KB WIDTH HEIGHT CPU_MS, CPU_MS being
// how long the program ran on a processor until its window was drawn. Run it on an X
// server with a black root window and no window manager (Xvfb -br), so that
// the program's window is a child of the root window and the first pixel
// that is not black is the program's own drawing.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPollInterval = std::chrono::microseconds(500);
constexpr auto kGiveUpAfter = std::chrono::seconds(30);
constexpr auto kServerWait = std::chrono::seconds(10);
constexpr auto kServerRetry = std::chrono::milliseconds(50);
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kPixelMask = 0xFFFFFF;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// How long the process's threads have run on a processor so far: unlike the
// time on the clock, other work on the machine does not stretch it.
double CpuMilliseconds(pid_t pid) {
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    double nanoseconds = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double running = 0;
        if (schedstat >> running)
            nanoseconds += running;
    }
    return nanoseconds / 1e6;
}

// The highest resident memory of the process so far, from the kernel.
long PeakKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

pid_t Start(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

// Smaller windows are Qt's own helpers, never the program's window.
constexpr int kLeastSide = 32;
constexpr std::int16_t kCornerInset = 4;

struct Size {
    int width = 0;
    int height = 0;
};

Size SizeOf(xcb_connection_t* x, xcb_window_t window) {
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    return geometry ? Size{geometry->width, geometry->height} : Size{};
}

// Waits for the first mapped window that is not an override-redirect one
// (a menu or a tooltip) and not one of Qt's tiny helpers.
xcb_window_t WaitForMap(xcb_connection_t* x, pid_t pid) {
    const auto start = Clock::now();
    while (Clock::now() - start < kGiveUpAfter) {
        Reply<xcb_generic_event_t> event(xcb_poll_for_event(x));
        if (!event) {
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                return XCB_WINDOW_NONE;
            std::this_thread::sleep_for(kPollInterval);
            continue;
        }
        if ((event->response_type & ~0x80) != XCB_MAP_NOTIFY)
            continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (map->override_redirect)
            continue;
        const Size size = SizeOf(x, map->window);
        if (size.width >= kLeastSide && size.height >= kLeastSide)
            return map->window;
    }
    return XCB_WINDOW_NONE;
}

// Waits until a pixel near the window's bottom left corner, where a window
// shows its background, is no longer the black root. Qt draws a window whole.
bool WaitForPaint(xcb_connection_t* x, xcb_window_t window, int width, int height) {
    const auto start = Clock::now();
    while (Clock::now() - start < kGiveUpAfter) {
        Reply<xcb_get_image_reply_t> image(
            xcb_get_image_reply(x,
                                xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                              static_cast<std::int16_t>(width / 2),
                                              static_cast<std::int16_t>(height / 2), 1, 1, ~0u),
                                nullptr));
        if (image && xcb_get_image_data_length(image.get()) >= 4) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, xcb_get_image_data(image.get()), sizeof pixel);
            if ((pixel & kPixelMask) != kBlack)
                return true;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return false;
}

// A server that xvfb-run has just started may not take connections yet.
xcb_connection_t* Connect() {
    const auto start = Clock::now();
    for (;;) {
        xcb_connection_t* x = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(x))
            return x;
        xcb_disconnect(x);
        if (Clock::now() - start > kServerWait)
            return nullptr;
        std::this_thread::sleep_for(kServerRetry);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const auto settle = std::chrono::milliseconds(std::atoi(argv[1]));
    xcb_connection_t* x = Connect();
    if (x == nullptr) {
        std::fprintf(stderr, "%s: no X server\n", argv[0]);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const auto start = Clock::now();
    const pid_t pid = Start(argv + 2);
    const xcb_window_t window = WaitForMap(x, pid);
    const double mapped = MillisecondsSince(start);
    int status = 0;
    if (window == XCB_WINDOW_NONE) {
        std::fprintf(stderr, "%s: no window was mapped\n", argv[0]);
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return 1;
    }
    const auto [width, height] = SizeOf(x, window);
    const bool painted = WaitForPaint(x, window, width, height);
    const double shown = MillisecondsSince(start);
    const double cpu = CpuMilliseconds(pid);
    std::this_thread::sleep_for(settle);
    const long peak = PeakKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    xcb_disconnect(x);
    if (!painted) {
        std::fprintf(stderr, "%s: the window was never drawn\n", argv[0]);
        return 1;
    }
    std::printf("%.1f %.1f %ld %d %d %.1f\n", mapped, shown, peak, width, height, cpu);
    return 0;
}
