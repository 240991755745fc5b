#pragma once

// Permission bits do not bind root, so a test about a folder the program may not write runs that
// part without root: in a child process that becomes the user nobody (when the tests run as
// root), or through setpriv for a command. The files it works on are given to that user first, so
// only their permission bits decide.

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <string>

namespace chronivo::test {

// nobody and nogroup on Debian.
inline constexpr uid_t kUnprivilegedUser = 65534;
inline constexpr gid_t kUnprivilegedGroup = 65534;

inline bool RunningAsRoot() {
    return ::geteuid() == 0;
}

// Gives `path` and everything under it to the user the unprivileged part runs as (nothing
// changes when the tests do not run as root: the files are the tester's own already).
inline void GiveToUnprivilegedUser(const std::filesystem::path& path) {
    if (!RunningAsRoot()) return;
    (void)::lchown(path.c_str(), kUnprivilegedUser, kUnprivilegedGroup);
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, ec))) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec))
        (void)::lchown(entry.path().c_str(), kUnprivilegedUser, kUnprivilegedGroup);
}

// Runs `work` in a forked child that has given up root, and returns the text it returned (an
// exception's text prefixed "exception: "). A child that could not give up root or ended
// abnormally returns "child failed: …", which no test expects.
inline std::string RunWithoutRoot(const std::function<std::string()>& work) {
    int fds[2];
    if (::pipe(fds) != 0) return "child failed: no pipe";
    const pid_t pid = ::fork();
    if (pid < 0) return "child failed: no fork";
    if (pid == 0) {
        ::close(fds[0]);
        if (RunningAsRoot() && (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedGroup) != 0 ||
                                ::setuid(kUnprivilegedUser) != 0))
            ::_exit(3);
        std::string text;
        try {
            text = work();
        } catch (const std::exception& e) {
            text = std::string("exception: ") + e.what();
        } catch (...) {
            text = "exception: unknown";
        }
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(fds[1], text.data() + done, text.size() - done);
            if (n <= 0) ::_exit(4);
            done += static_cast<std::size_t>(n);
        }
        // _exit: the child must not run the test program's exit handlers a second time.
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed: status " + std::to_string(status);
    return text;
}

// What to put before a command line so that the command runs without root.
inline std::string WithoutRootPrefix() {
    if (!RunningAsRoot()) return "";
    return "setpriv --reuid=" + std::to_string(kUnprivilegedUser) +
           " --regid=" + std::to_string(kUnprivilegedGroup) + " --clear-groups ";
}

}  // namespace chronivo::test
