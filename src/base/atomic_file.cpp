#include "base/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/text_file.h"

namespace chronivo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempMark = ".tmp";
constexpr std::string_view kRandomLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kRandomLength = 10;

bool WriteAll(int fd, std::string_view content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Flushes a folder's entries (a rename in it) to the disk. File systems that cannot sync a
// folder say so with EINVAL; that is no failure of the write.
void SyncFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Letters nobody can guess, so that no one can put a file or a link under the name first.
std::string RandomSuffix() {
    unsigned char bytes[kRandomLength];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    std::string suffix;
    for (std::size_t i = 0; i < kRandomLength; ++i) {
        // Without the system's random bytes a name is still new each time; O_EXCL keeps it safe.
        const unsigned value =
            i < got ? bytes[i]
                    : static_cast<unsigned>(
                          std::chrono::steady_clock::now().time_since_epoch().count() >> (i * 3));
        suffix += kRandomLetters[value % kRandomLetters.size()];
    }
    return suffix;
}

// Creates a new temporary file beside `path`; its descriptor, or -1 with errno set.
int CreateTemporaryFile(const fs::path& path, fs::path& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = path;
        temp += std::string(kTempMark) + std::to_string(::getpid()) + "-" + RandomSuffix();
        // 0666 less the umask, as any new file.
        const int fd =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool Fail(std::string* why, int error) {
    if (why) *why = std::strerror(error);
    return false;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view content, std::string* why) {
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    fs::path temp;
    const int fd = CreateTemporaryFile(path, temp);
    if (fd < 0) return Fail(why, errno);
    bool ok = WriteAll(fd, content);
    if (ok && replacing) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    // The data must be on the disk before the name points at it, or a power loss could leave
    // an empty file under the old name.
    if (ok) ok = ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return Fail(why, error);
    }
    SyncFolder(path.parent_path());
    return true;
}

bool CopyFileAtomically(const fs::path& from, const fs::path& to, std::string* why) {
    std::string problem;
    const std::optional<std::string> bytes = ReadRegularFile(from, std::string::npos, problem);
    if (!bytes) {
        if (why) *why = from.string() + ": " + problem;
        return false;
    }
    return WriteFileAtomically(to, *bytes, why);
}

bool RenameDurably(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    SyncFolder(to.parent_path());
    return true;
}

std::optional<TemporaryFileName> ParseTemporaryFileName(std::string_view name) {
    const std::size_t mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    std::string_view rest = name.substr(mark + kTempMark.size());
    // The random part of the current writers' names.
    if (const std::size_t dash = rest.find('-'); dash != std::string_view::npos) {
        const std::string_view random = rest.substr(dash + 1);
        if (random.size() != kRandomLength ||
            random.find_first_not_of(kRandomLetters) != std::string_view::npos)
            return std::nullopt;
        rest = rest.substr(0, dash);
    }
    if (rest.empty() || rest.size() > 9) return std::nullopt;
    long value = 0;
    for (const char c : rest) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value <= 0) return std::nullopt;
    return TemporaryFileName{std::string(name.substr(0, mark)), value};
}

int RemoveStaleTemporaryFiles(const fs::path& folder,
                              const std::function<bool(std::string_view)>& isOwnFile,
                              std::chrono::seconds maxAge) {
    int removed = 0;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return 0;
    const auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& entry : it) {
        const std::optional<TemporaryFileName> temp =
            ParseTemporaryFileName(entry.path().filename().string());
        // A link is never one of ours: the writers create plain files.
        if (!temp || !isOwnFile(temp->Target) || !entry.is_regular_file(ec) || entry.is_symlink(ec))
            continue;
        const bool running = ::kill(static_cast<pid_t>(temp->Pid), 0) == 0 || errno == EPERM;
        const auto written = entry.last_write_time(ec);
        const bool old = !ec && now - written > maxAge;
        if (running && !old) continue;
        if (fs::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace chronivo
