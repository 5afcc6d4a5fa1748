// Starts the game under the X server in $DISPLAY and measures what a player
// notices of its weight: how long until the window is on screen, how much
// memory it holds, and how much CPU it burns and how often it wakes while
// nobody touches it, before and after a roll with sound.
//
//     window_bench <path to tumblekast> [starts]

#include "version.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <filesystem>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::string_view WindowTitle = tumblekast::ApplicationTitle;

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
    xcb_flush(connection);
}

// Blocks until a window with the game's title is mapped, and gives it.
xcb_window_t waitForGameWindow(xcb_connection_t* connection)
{
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
        free(event);
        if (mapped && windowTitle(connection, window) == WindowTitle)
            return window;
    }
    return XCB_WINDOW_NONE;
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

pid_t startGame(const char* path)
{
    pid_t pid = 0;
    char* const argv[] = { const_cast<char*>(path), nullptr };
    if (posix_spawn(&pid, path, nullptr, nullptr, argv, environ) != 0) {
        std::perror("cannot start the game");
        std::exit(1);
    }
    return pid;
}

void stopGame(pid_t pid)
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

    std::vector<double> startupMs;
    pid_t pid = 0;
    xcb_window_t window = XCB_WINDOW_NONE;
    for (int run = 0; run < starts; ++run) {
        const Clock::time_point begin = Clock::now();
        pid = startGame(argv[1]);
        window = waitForGameWindow(x.connection);
        startupMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        if (run + 1 < starts)
            stopGame(pid);
    }
    std::sort(startupMs.begin(), startupMs.end());
    std::printf("start to window shown: median %.1f ms, fastest %.1f ms, slowest %.1f ms (%d starts)\n",
        startupMs[startupMs.size() / 2], startupMs.front(), startupMs.back(), starts);

    // The last game stays open: let it settle, then watch it idle.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    reportIdle(pid, "before any sound");
    std::printf("peak resident memory: %.1f MiB\n", peakResidentMiB(pid));

    // A roll of six dice sounds for about 2.8 s (the shake, then the rolling
    // while the dice roll in); half a second later the game is idle again.
    // A PulseAudio null sink that has been idle may hold a new stream for up
    // to two seconds before it takes its samples, so the watch starts later.
    pressSpace(x.connection, window);
    std::this_thread::sleep_for(std::chrono::seconds(5));
    reportIdle(pid, "after a roll with sound");
    stopGame(pid);
    return 0;
}
