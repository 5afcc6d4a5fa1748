// Starts the game under the X server in $DISPLAY and measures what a player
// notices of its weight: how long until the window is on screen and painted,
// and how much memory it holds, each beside a bare Qt window of the same size
// started in turn with it; then how much CPU the game burns and how often it
// wakes while nobody touches it, before and after a roll with sound.
//
//     window_bench <path to tumblekast> [starts]

#include "version.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::string_view WindowTitle = tumblekast::ApplicationTitle;
constexpr std::string_view BareTitle = "Bare Qt window";
constexpr const char* BareWindow = BARE_WINDOW;

struct XConnection {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    ~XConnection() { xcb_disconnect(connection); }
};

std::string windowTitle(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &free);
    if (!reply)
        return {};
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(text, static_cast<size_t>(xcb_get_property_value_length(reply.get())));
}

void watchNewWindows(xcb_connection_t* connection)
{
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_damage_query_version_unchecked(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION);
    xcb_flush(connection);
}

// CPU time the threads the process has now have used so far, in
// milliseconds, to the nanosecond: the scheduler's own count, which a busy
// machine stretches less than the time the program waits for a core.
double threadsCpuMilliseconds(pid_t pid)
{
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        schedstat >> nanoseconds;
        total += nanoseconds / 1e6;
    }
    return total;
}

// The peak resident set of the process, in MiB.
double peakResidentMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

struct Shown {
    xcb_window_t window = XCB_WINDOW_NONE;
    double mappedMs = 0;
    // Until the first picture the program puts into the window.
    double paintedMs = 0;
    double cpuToPaintMs = 0;
    double peakAtPaintMiB = 0;
};

// Blocks until a window with that title is mapped and painted. Every new
// window is watched for drawing from its creation, as a window may be
// painted as soon as it is mapped, before it could be told apart by title.
Shown waitForPaintedWindow(xcb_connection_t* connection, std::string_view title, pid_t pid, Clock::time_point begin)
{
    const uint8_t damageNotify = xcb_get_extension_data(connection, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
    const auto since = [begin] { return std::chrono::duration<double, std::milli>(Clock::now() - begin).count(); };
    std::vector<xcb_damage_damage_t> damages;
    Shown shown;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            damages.push_back(xcb_generate_id(connection));
            xcb_damage_create(connection, damages.back(), reinterpret_cast<xcb_create_notify_event_t*>(event)->window,
                XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == XCB_MAP_NOTIFY) {
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            if (windowTitle(connection, window) == title)
                shown = { window, since(), 0, 0, 0 };
        } else if (type == damageNotify && shown.window != XCB_WINDOW_NONE
            && reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == shown.window) {
            shown.paintedMs = since();
            shown.cpuToPaintMs = threadsCpuMilliseconds(pid);
            shown.peakAtPaintMiB = peakResidentMiB(pid);
        }
        free(event);
        if (shown.paintedMs > 0)
            break;
    }
    for (const xcb_damage_damage_t damage : damages)
        xcb_damage_destroy(connection, damage);
    xcb_flush(connection);
    return shown;
}

xcb_keycode_t keycodeOf(xcb_connection_t* connection, xcb_keysym_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> mapping(
        xcb_get_keyboard_mapping_reply(connection,
            xcb_get_keyboard_mapping(connection, setup->min_keycode, static_cast<uint8_t>(count)), nullptr),
        &free);
    if (!mapping)
        return 0;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    for (int i = 0; i < xcb_get_keyboard_mapping_keysyms_length(mapping.get()); ++i) {
        if (keysyms[i] == keysym)
            return static_cast<xcb_keycode_t>(setup->min_keycode + i / mapping->keysyms_per_keycode);
    }
    return 0;
}

// Presses and releases Space in the game's window: one roll of six dice,
// with its shake and rolling sounds.
void pressSpace(xcb_connection_t* connection, xcb_window_t window)
{
    constexpr xcb_keysym_t Space = 0x20;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    for (const uint8_t type : { XCB_KEY_PRESS, XCB_KEY_RELEASE }) {
        xcb_key_press_event_t key {};
        key.response_type = type;
        key.detail = keycodeOf(connection, Space);
        key.root = screen->root;
        key.event = window;
        key.same_screen = 1;
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE,
            reinterpret_cast<const char*>(&key));
    }
    xcb_flush(connection);
}

pid_t startProgram(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    return pid;
}

void stopProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// CPU time (user + system) the process has used so far, in milliseconds.
double cpuMilliseconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skip;
    for (int field = 3; field < 14; ++field)
        fields >> skip;
    long user = 0;
    long system = 0;
    fields >> user >> system;
    return 1000.0 * static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// How often the threads of the process have been put to sleep and woken
// again so far: its context switches, summed over the threads it has now.
long wakeUps(pid_t pid)
{
    long total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.find("ctxt_switches:") != std::string::npos)
                total += std::stol(line.substr(line.find(':') + 1));
        }
    }
    return total;
}

// CPU time and wake-ups of the process over 10 s of nobody touching it.
void reportIdle(pid_t pid, const char* when)
{
    const double cpuBefore = cpuMilliseconds(pid);
    const long wakeUpsBefore = wakeUps(pid);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    std::printf("idle for 10 s %s: CPU time %.0f ms, %ld wake-ups\n", when, cpuMilliseconds(pid) - cpuBefore,
        wakeUps(pid) - wakeUpsBefore);
}

struct StartTimes {
    std::vector<double> mapped;
    std::vector<double> painted;
    std::vector<double> cpuToPaint;
    std::vector<double> peakAtPaint;

    void add(const Shown& shown)
    {
        peakAtPaint.push_back(shown.peakAtPaintMiB);
        mapped.push_back(shown.mappedMs);
        painted.push_back(shown.paintedMs);
        cpuToPaint.push_back(shown.cpuToPaintMs);
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void reportBeside(const char* what, const char* unit, double game, double bare)
{
    std::printf("%s: game %.1f %s, bare Qt window %.1f %s, x%.2f\n", what, game, unit, bare, unit, game / bare);
}

std::pair<int, int> windowSize(xcb_connection_t* connection, xcb_window_t window)
{
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &free);
    return geometry ? std::pair<int, int>(geometry->width, geometry->height) : std::pair<int, int>(400, 300);
}

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <path to tumblekast> [starts]\n", argv[0]);
        return 2;
    }
    const int starts = argc > 2 ? std::atoi(argv[2]) : 15;
    XConnection x;
    if (xcb_connection_has_error(x.connection)) {
        std::fprintf(stderr, "no X server in DISPLAY; run under xvfb-run\n");
        return 2;
    }
    watchNewWindows(x.connection);

    // The two programs start in turn, so that whatever else the machine
    // does meanwhile weighs on both alike.
    StartTimes gameTimes;
    StartTimes bareTimes;
    pid_t pid = 0;
    pid_t barePid = 0;
    xcb_window_t window = XCB_WINDOW_NONE;
    for (int run = 0; run < starts; ++run) {
        Clock::time_point begin = Clock::now();
        pid = startProgram({ argv[1] });
        const Shown game = waitForPaintedWindow(x.connection, WindowTitle, pid, begin);
        gameTimes.add(game);
        window = game.window;
        const auto [width, height] = windowSize(x.connection, window);
        begin = Clock::now();
        barePid = startProgram({ BareWindow, std::string(BareTitle), std::to_string(width), std::to_string(height) });
        bareTimes.add(waitForPaintedWindow(x.connection, BareTitle, barePid, begin));
        if (run + 1 < starts) {
            stopProgram(pid);
            stopProgram(barePid);
        }
    }
    std::printf("%d starts each, medians:\n", starts);
    reportBeside("start to window shown", "ms", median(gameTimes.mapped), median(bareTimes.mapped));
    reportBeside("start to first paint", "ms", median(gameTimes.painted), median(bareTimes.painted));
    reportBeside("CPU time to first paint", "ms", median(gameTimes.cpuToPaint), median(bareTimes.cpuToPaint));
    reportBeside("peak resident memory at first paint", "MiB", median(gameTimes.peakAtPaint), median(bareTimes.peakAtPaint));

    // The last game stays open: let it settle, then watch it idle.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    reportBeside("peak resident memory 2 s after the start", "MiB", peakResidentMiB(pid), peakResidentMiB(barePid));
    stopProgram(barePid);
    reportIdle(pid, "before any sound");

    // A roll of six dice sounds for about 2.8 s (the shake, then the rolling
    // while the dice roll in); half a second later the game is idle again.
    // A PulseAudio null sink that has been idle may hold a new stream for up
    // to two seconds before it takes its samples, so the watch starts later.
    pressSpace(x.connection, window);
    std::this_thread::sleep_for(std::chrono::seconds(5));
    std::printf("peak resident memory after a roll with sound: game %.1f MiB\n", peakResidentMiB(pid));
    reportIdle(pid, "after a roll with sound");
    stopProgram(pid);
    return 0;
}
