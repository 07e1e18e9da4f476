// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures how long a program takes from its start to its top-level window being
// mapped, and how much resident memory it reaches, against a yardstick program.
//
// The harness watches the X server itself (SubstructureNotify on the root window),
// so "shown" is the server's MapNotify for a window whose _NET_WM_PID is the child,
// not a guess from a sleep. After the map the child is left running for a settle time
// so that its first paints count in its memory, then it gets SIGTERM and its peak
// resident size comes from wait4. The two programs run in turn, A B A B ..., so that
// a machine that gets busier or quieter during the run moves both alike.

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto MapTimeout = std::chrono::seconds(20);

struct Sample {
    double MapMs = 0;     // wall time from the fork to the MapNotify
    double CpuMs = 0;     // processor time the child had used by then, all its threads
    double MaxRssKiB = 0; // peak resident memory over the whole run
};

// What is reported of a sample. The processor time is a steadier reading than the
// wall time when other work shares the machine, so it is shown beside it.
struct Metric {
    const char* Label;
    const char* Unit;
    double Sample::*Field;
};
constexpr Metric Metrics[] = {
    {"start to mapped window", "ms", &Sample::MapMs},
    {"CPU time to mapped window", "ms", &Sample::CpuMs},
    {"maximum resident memory", "KiB", &Sample::MaxRssKiB},
};

struct Program {
    std::string Name;
    std::string Path;
    std::vector<Sample> Samples;
};

struct XServer {
    xcb_connection_t* Connection = nullptr;
    xcb_window_t Root = 0;
    xcb_atom_t PidAtom = 0;
};

std::optional<XServer> ConnectToX() {
    XServer x;
    x.Connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x.Connection)) {
        xcb_disconnect(x.Connection);
        return std::nullopt;
    }
    // The children must not inherit the harness's connection to the server.
    fcntl(xcb_get_file_descriptor(x.Connection), F_SETFD, FD_CLOEXEC);
    x.Root = xcb_setup_roots_iterator(xcb_get_setup(x.Connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.Connection, x.Root, XCB_CW_EVENT_MASK, &mask);
    const char name[] = "_NET_WM_PID";
    auto* reply = xcb_intern_atom_reply(
        x.Connection, xcb_intern_atom(x.Connection, 0, sizeof name - 1, name), nullptr);
    if (reply == nullptr)
        return std::nullopt;
    x.PidAtom = reply->atom;
    std::free(reply);
    xcb_flush(x.Connection);
    return x;
}

// The process id that the window's owner wrote on it, or 0 when it wrote none.
pid_t WindowPid(const XServer& x, xcb_window_t window) {
    auto* reply = xcb_get_property_reply(
        x.Connection, xcb_get_property(x.Connection, 0, window, x.PidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    pid_t pid = 0;
    if (reply != nullptr && xcb_get_property_value_length(reply) == 4)
        pid = static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply)));
    std::free(reply);
    return pid;
}

void DropPendingEvents(const XServer& x) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x.Connection))
        std::free(event);
}

pid_t Start(const std::string& path) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Waits for the MapNotify of a window that belongs to the child and returns when it
// came; nothing when the child died or the server did not answer in time.
std::optional<Clock::time_point> WaitForMap(const XServer& x, pid_t child) {
    const auto deadline = Clock::now() + MapTimeout;
    pollfd fd{xcb_get_file_descriptor(x.Connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x.Connection)) {
            const auto seen = Clock::now();
            const bool map = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window =
                map ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            std::free(event);
            if (map && WindowPid(x, window) == child)
                return seen;
        }
        if (xcb_connection_has_error(x.Connection) || waitpid(child, nullptr, WNOHANG) != 0)
            return std::nullopt;
        poll(&fd, 1, 50);
    }
    return std::nullopt;
}

// Nanoseconds every thread of the process has run, from the scheduler's accounting,
// which is finer than the clock ticks of /proc/PID/stat.
double CpuMsSoFar(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr)
        return 0;
    unsigned long long total = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        unsigned long long ns = 0;
        if (stat >> ns)
            total += ns;
    }
    closedir(dir);
    return static_cast<double>(total) / 1e6;
}

long StopAndReadMaxRss(pid_t child) {
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    return usage.ru_maxrss;
}

std::optional<Sample> Measure(const XServer& x, const std::string& path, int settleMs) {
    DropPendingEvents(x);
    const auto start = Clock::now();
    const pid_t child = Start(path);
    if (child < 0)
        return std::nullopt;
    const auto mapped = WaitForMap(x, child);
    const double cpuMs = CpuMsSoFar(child);
    if (mapped)
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const auto maxRss = static_cast<double>(StopAndReadMaxRss(child));
    if (!mapped)
        return std::nullopt;
    return Sample{std::chrono::duration<double, std::milli>(*mapped - start).count(), cpuMs,
                  maxRss};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double MedianOf(const Program& p, const Metric& m) {
    std::vector<double> values;
    for (const Sample& s : p.Samples)
        values.push_back(s.*m.Field);
    return Median(values);
}

// The ratio taken run by run keeps a drift of the machine's speed out of it.
double MedianPairRatio(const Program& a, const Program& b, const Metric& m) {
    std::vector<double> ratios;
    for (size_t i = 0; i < a.Samples.size(); ++i)
        ratios.push_back(a.Samples[i].*m.Field / b.Samples[i].*m.Field);
    return Median(ratios);
}

void PrintRuns(const Program& a, const Program& b) {
    std::printf("%4s", "run");
    for (const Program* p : {&a, &b})
        std::printf("  %10s %-6s %10s %10s", p->Name.c_str(), "map ms", "cpu ms", "maxrss KiB");
    std::printf("\n");
    for (size_t i = 0; i < a.Samples.size(); ++i) {
        std::printf("%4zu", i + 1);
        for (const Program* p : {&a, &b}) {
            const Sample& s = p->Samples[i];
            std::printf("  %17.1f %10.1f %10.0f", s.MapMs, s.CpuMs, s.MaxRssKiB);
        }
        std::printf("\n");
    }
}

void PrintSummary(const Program& a, const Program& b) {
    std::printf("\nmedians over %zu runs each; ratio %s/%s as ratio of the medians and as "
                "median of the run pairs\n",
                a.Samples.size(), a.Name.c_str(), b.Name.c_str());
    for (const Metric& m : Metrics) {
        const double ma = MedianOf(a, m);
        const double mb = MedianOf(b, m);
        std::printf("  %-26s %s %8.1f %-3s  %s %8.1f %-3s  ratio %.3f  pairs %.3f\n", m.Label,
                    a.Name.c_str(), ma, m.Unit, b.Name.c_str(), mb, m.Unit, ma / mb,
                    MedianPairRatio(a, b, m));
    }
    std::printf("budget: start-up and memory ratios within 1.05\n");
}

bool MeasureInTurn(const XServer& x, Program& a, Program& b, int runs, int settleMs) {
    // One unrecorded round first: it fills the page cache and the font cache for both.
    for (int round = -1; round < runs; ++round) {
        for (Program* p : {&a, &b}) {
            const auto sample = Measure(x, p->Path, settleMs);
            if (!sample) {
                std::fprintf(stderr, "startup_harness: %s showed no window (run it by hand: %s)\n",
                             p->Name.c_str(), p->Path.c_str());
                return false;
            }
            if (round >= 0)
                p->Samples.push_back(*sample);
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 7) {
        std::fprintf(stderr,
                     "usage: startup_harness RUNS SETTLE_MS NAME_A PROGRAM_A NAME_B PROGRAM_B\n"
                     "Runs A and B in turn under the X server in DISPLAY and prints the time\n"
                     "to the mapped window and the peak resident memory, with A/B ratios.\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const int settleMs = std::max(0, std::atoi(argv[2]));
    Program a{argv[3], argv[4], {}};
    Program b{argv[5], argv[6], {}};
    // The children must find the X server, not Qt's headless platform.
    unsetenv("QT_QPA_PLATFORM");
    const auto x = ConnectToX();
    if (!x) {
        std::fprintf(stderr, "startup_harness: cannot reach the X server in DISPLAY\n");
        return 1;
    }
    const bool done = MeasureInTurn(*x, a, b, runs, settleMs);
    xcb_disconnect(x->Connection);
    if (!done)
        return 1;
    PrintRuns(a, b);
    PrintSummary(a, b);
    return 0;
}
