#include "base/atomic_file.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chronivo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempMark = ".tmp";

bool WriteAll(int fd, std::string_view content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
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

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view content) {
    fs::path temp = path;
    temp += std::string(kTempMark) + std::to_string(::getpid());
    mode_t mode = 0666;  // less the umask
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, content);
    if (ok && replacing) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    // The data must be on the disk before the name points at it, or a power loss could leave
    // an empty file under the old name.
    if (ok) ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

bool CopyFileAtomically(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    return WriteFileAtomically(to, bytes);
}

bool RenameDurably(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    SyncFolder(to.parent_path());
    return true;
}

bool IsTemporaryFileName(std::string_view name, long& pid) {
    const std::size_t mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0) return false;
    const std::string_view digits = name.substr(mark + kTempMark.size());
    if (digits.empty() || digits.size() > 9) return false;
    long value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value <= 0) return false;
    pid = value;
    return true;
}

int RemoveStaleTemporaryFiles(const fs::path& folder, std::chrono::seconds maxAge) {
    int removed = 0;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return 0;
    const auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& entry : it) {
        long pid = 0;
        const std::string name = entry.path().filename().string();
        if (!IsTemporaryFileName(name, pid) || !entry.is_regular_file(ec)) continue;
        const bool running = ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
        const auto written = entry.last_write_time(ec);
        const bool old = !ec && now - written > maxAge;
        if (running && !old) continue;
        if (fs::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace chronivo
