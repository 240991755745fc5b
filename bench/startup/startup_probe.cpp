// Measures a desktop program's start-up as a user sees it: from exec to the X server's MapNotify
// of its first top-level window. Prints, at that moment, the wall time, the CPU time of all the
// program's threads (from the scheduler's own nanosecond counts) and its resident memory, then
// ends the program with SIGTERM.
//
//   startup_probe [--callgrind-dump] PROGRAM [ARGUMENTS...]
//
// With --callgrind-dump, PROGRAM is valgrind running callgrind; the probe asks it for a dump
// (callgrind_control -d) when the window maps, so the counts stop at the first window.
// No Qt: an Xlib client that watches the root window's children.
#include <X11/Xlib.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Nanoseconds on a CPU of every thread of `pid`, from /proc/PID/task/*/schedstat.
long long CpuNanoseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    long long total = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
            long long ns = 0;
            if (stat >> ns) total += ns;
        }
        closedir(dir);
    }
    return total;
}

// A field of /proc/PID/status in kB ("VmRSS", "VmHWM"), or -1.
long StatusKb(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    bool callgrindDump = false;
    if (argc > 1 && std::string(argv[1]) == "--callgrind-dump") {
        callgrindDump = true;
        ++first;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: startup_probe [--callgrind-dump] PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        std::perror("startup_probe: exec");
        _exit(127);
    }
    const int timeoutMs = callgrindDump ? 600000 : 60000;
    pollfd xfd{ConnectionNumber(display), POLLIN, 0};
    bool mapped = false;
    while (!mapped && SecondsSince(start) * 1000 < timeoutMs) {
        if (!XPending(display)) {
            poll(&xfd, 1, 100);
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "startup_probe: the program ended before a window mapped\n");
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect) mapped = true;
    }
    if (!mapped) {
        std::fprintf(stderr, "startup_probe: no window mapped in time\n");
        kill(pid, SIGKILL);
        return 1;
    }
    const double wall = SecondsSince(start);
    const long long cpu = CpuNanoseconds(pid);
    const long rss = StatusKb(pid, "VmRSS");
    const long hwm = StatusKb(pid, "VmHWM");
    if (callgrindDump) {
        const std::string dump = "callgrind_control -d " + std::to_string(pid) + " >/dev/null";
        if (std::system(dump.c_str()) != 0) std::fprintf(stderr, "startup_probe: no dump\n");
    }
    std::printf("map_ms=%.1f cpu_ms=%.1f rss_kb=%ld hwm_kb=%ld\n", wall * 1000, cpu / 1e6, rss,
                hwm);
    std::fflush(stdout);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    XCloseDisplay(display);
    return 0;
}
