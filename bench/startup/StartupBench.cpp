// startup_bench RUNS PROGRAM X Y RRGGBB [PROGRAM X Y RRGGBB …]
//
// Measures, from outside, the time from starting each program until its
// window is mapped and painted: a known pixel of the window shows the
// expected colour. The programs run in turn (interleaved), RUNS times each,
// on the X display in $DISPLAY (an Xvfb started with -noreset and without a
// window manager, so that the program's window is a child of the root).
// Prints the median time and the median peak resident memory of each, and
// the ratio of each to the first.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

// One group of four command-line arguments. Each finished run appends one sample to both vectors.
struct TProgram {
    std::string Path;
    int X, Y;
    unsigned Color; // 0xRRGGBB
    std::vector<double> Milliseconds;
    std::vector<double> PeakMebibytes;
};

struct TRun {
    double Milliseconds;
    double PeakMebibytes;
};

// Compares channel by channel and allows a difference of 24 in each: against FF, E7 still passes
// and E6 does not.
bool Near(unsigned a, unsigned b) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 24) return false;
    return true;
}

// Reads a single pixel back from the server. An error reply, as for a window that is not viewable
// or a point outside it, gives nullopt, and the caller polls again.
std::optional<unsigned> PixelAt(xcb_connection_t* x, xcb_window_t window, int px, int py) {
    auto cookie = xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(px),
                                static_cast<int16_t>(py), 1, 1, ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(x, cookie, nullptr);
    if (!reply) return std::nullopt;
    const uint8_t* data = xcb_get_image_data(reply);
    const unsigned rgb = unsigned(data[2]) << 16 | unsigned(data[1]) << 8 | data[0]; // BGRX
    // The pixel bytes lie inside the reply, so the colour is assembled before this.
    free(reply);
    return rgb;
}

// The kernel gives the peak resident set in kB: "VmHWM: 51200 kB" becomes 50. stod skips the
// leading blanks and stops at the unit. Without such a line the result is 0.
double PeakMebibytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// Starts the program, waits for the first window mapped under the root, then polls its pixel until
// the colour fits. Gives nullopt after 20 seconds without a match; either way the program is ended
// before returning.
std::optional<TRun> RunOnce(xcb_connection_t* x, xcb_window_t root, const TProgram& program) {
    // Taken before the fork, so that creating and loading the process counts as start-up.
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.Path.c_str(), program.Path.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit keeps the child from flushing stdio buffers copied
        // from the parent; the parent notices only that no window appears.
        _exit(127);
    }
    std::optional<TRun> run;
    xcb_window_t window = 0;
    const auto deadline = start + std::chrono::seconds(20);
    while (Clock::now() < deadline && !run) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            // The top bit marks events sent by another client and is masked off to leave the type.
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                // Only the first window counts; later ones, such as a popup, do not replace it.
                if (map->event == root && !window) window = map->window;
            }
            free(event);
        }
        if (window) {
            const auto pixel = PixelAt(x, window, program.X, program.Y);
            if (pixel && Near(*pixel, program.Color)) {
                const double ms =
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                // Read while the program still runs, since the memory lines of its status go when
                // it exits. The time is already taken, so this reading does not add to it.
                run = TRun{ms, PeakMebibytes(pid)};
                break;
            }
        }
        // Limits the load of polling; it also adds up to about this much to a measured time.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(pid, SIGTERM);
    // Waits for the exit, so that the next program does not start beside this one and no zombie
    // remains.
    waitpid(pid, nullptr, 0);
    return run;
}

// Takes a copy, so sorting leaves the samples in run order. An even count gives the upper middle
// value: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    // A valid argc is 2 + 4n with at least one program: 6, 10, 14 and so on.
    if (argc < 6 || (argc - 2) % 4 != 0) {
        std::fprintf(stderr,
                     "usage: startup_bench RUNS PROGRAM X Y RRGGBB [PROGRAM X Y RRGGBB …]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<TProgram> programs;
    for (int i = 2; i < argc; i += 4)
        programs.push_back({argv[i],
                            std::atoi(argv[i + 1]),
                            std::atoi(argv[i + 2]),
                            static_cast<unsigned>(std::strtoul(argv[i + 3], nullptr, 16)),
                            {},
                            {}});

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "startup_bench: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Asks the server to report the mapping of the root's direct children, which RunOnce waits
    // for.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    // Polling for events does not send buffered requests, so the mask must go out before the first
    // program starts.
    xcb_flush(x);

    for (int run = 0; run < runs; ++run)
        for (TProgram& program : programs) {
            const auto result = RunOnce(x, root, program);
            if (!result) {
                std::fprintf(stderr, "startup_bench: %s showed no painted window\n",
                             program.Path.c_str());
                return 1;
            }
            program.Milliseconds.push_back(result->Milliseconds);
            program.PeakMebibytes.push_back(result->PeakMebibytes);
        }

    // The first program is the base: its own row shows ratio 1.00 and +0.0 MiB.
    const double baseTime = Median(programs.front().Milliseconds);
    const double baseMemory = Median(programs.front().PeakMebibytes);
    std::printf("%-28s %10s %8s %12s %10s\n", "program (median of runs)", "start ms", "ratio",
                "peak MiB", "+MiB");
    for (const TProgram& program : programs) {
        const double time = Median(program.Milliseconds);
        const double memory = Median(program.PeakMebibytes);
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
        const std::string name = program.Path.substr(program.Path.rfind('/') + 1);
        std::printf("%-28s %10.1f %8.2f %12.1f %10.1f\n", name.c_str(), time, time / baseTime,
                    memory, memory - baseMemory);
    }
    xcb_disconnect(x);
    return 0;
}
