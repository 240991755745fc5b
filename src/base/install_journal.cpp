/*
 * Installs a set of downloaded files into a folder as one group, and finishes or undoes such an
 * install after a crash. InstallTogether writes a journal listing each hidden download name with
 * its target, renames each download over its target, and removes the journal only after every
 * rename has succeeded. FinishInterruptedInstall takes the folder lock and replays the journal for
 * the downloads still present; without a readable journal it deletes the leftover downloads. Both
 * sides share the journal file and DownloadPathFor's naming.
 */
#include "base/install_journal.h"

#include <optional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "base/atomic_file.h"
#include "base/text_file.h"

namespace chronivo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJournalHeading = "Chronivo install";

// A name the journal may hold: a file of the folder itself.
bool IsPlainName(std::string_view name) {
    // Rejecting "/" and ".." keeps every replayed rename inside the folder.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The renames a journal names (download, target); empty optional for a journal that is not one.
std::optional<std::vector<std::pair<std::string, std::string>>> ReadJournal(const fs::path& file) {
    std::string problem;
    const auto lines = ReadTextLines(file, problem, 64 * 1024);
    // The heading must be the first line, or the file is not treated as a journal.
    if (!lines || lines->empty() || (*lines)[0] != kJournalHeading) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> renames;
    for (std::size_t i = 1; i < lines->size(); ++i) {
        const std::string& line = (*lines)[i];
        const std::size_t tab = line.find('\t');
        // Any malformed line rejects the whole journal, so a partial rename list is never
        // replayed.
        if (tab == std::string::npos) return std::nullopt;
        std::string from = line.substr(0, tab), to = line.substr(tab + 1);
        if (!IsPlainName(from) || !IsPlainName(to)) return std::nullopt;
        renames.emplace_back(std::move(from), std::move(to));
    }
    return renames;
}

void RemoveDurably(const fs::path& file) {
    std::error_code ec;
    // A false result (nothing removed, or an error) skips the folder sync.
    if (!fs::remove(file, ec)) return;
    // Syncing the parent folder makes the removal itself survive a power loss.
    const int fd = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

fs::path DownloadPathFor(const fs::path& folder, const std::string& name) {
    // For "rules.txt" in "/data" this gives "/data/.rules.txt.download"; the leading dot hides it.
    return folder / ("." + name + ".download");
}

InstallLock::InstallLock(const fs::path& folder) {
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The lock is exclusive and non-blocking, and fd_ is -1 whenever it is not held. The kernel
    // releases the flock when the destructor closes the descriptor.
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

InstallLock::~InstallLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool InstallTogether(const fs::path& folder, const std::vector<std::string>& names,
                     std::string& error, const std::function<bool()>& continueAfterStep) {
    // A null callback means keep going. A false return stops after that step and leaves the
    // journal for recovery.
    const auto goOn = [&] { return !continueAfterStep || continueAfterStep(); };
    std::string journal = std::string(kJournalHeading) + "\n";
    for (const std::string& name : names)
        journal += DownloadPathFor(folder, name).filename().string() + "\t" + name + "\n";
    const fs::path journalFile = folder / kInstallJournalName;
    std::string why;
    if (!WriteFileAtomically(journalFile, journal, &why)) {
        error = "the install journal could not be written (" + why + ")";
        return false;
    }
    // Stopping here leaves a journal with no rename done; the next recovery performs them all.
    if (!goOn()) return false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!RenameDurably(DownloadPathFor(folder, names[i]), folder / names[i])) {
            error = names[i] + " could not be replaced (" + std::strerror(errno) + ")";
            // Nothing renamed yet: the old set stays whole without the journal. Later, the
            // journal stays and the next start completes the set.
            if (i == 0) RemoveDurably(journalFile);
            return false;
        }
        if (!goOn()) return false;
    }
    RemoveDurably(journalFile);
    return true;
}

InstallRecovery FinishInterruptedInstall(const fs::path& folder,
                                         const std::vector<std::string>& names) {
    std::error_code ec;
    const fs::path journalFile = folder / kInstallJournalName;
    // symlink_status sees a link under this name without following it.
    const bool journalThere = fs::exists(fs::symlink_status(journalFile, ec));
    bool leftovers = false;
    for (const std::string& name : names)
        leftovers = leftovers || fs::exists(fs::symlink_status(DownloadPathFor(folder, name), ec));
    // This fast path skips locking when there is nothing to recover.
    if (!journalThere && !leftovers) return InstallRecovery::None;

    const InstallLock lock(folder);
    if (!lock.Held()) return InstallRecovery::Busy;
    if (journalThere) {
        if (const auto renames = ReadJournal(journalFile)) {
            // The downloads were whole and checked before the journal was written: what is
            // still there goes in place, in the journal's order.
            for (const auto& [from, to] : *renames) {
                const fs::path download = folder / from;
                // Downloads already renamed are gone and skipped, so replaying twice does no harm.
                // A link is never renamed.
                if (!fs::is_regular_file(fs::symlink_status(download, ec))) continue;
                if (!RenameDurably(download, folder / to)) return InstallRecovery::Failed;
            }
            RemoveDurably(journalFile);
            return InstallRecovery::Completed;
        }
        // Not a journal this program wrote (it writes them whole): no rename is known.
        RemoveDurably(journalFile);
    }
    // Without a journal nothing was committed, so removing the downloads keeps the old set.
    for (const std::string& name : names) RemoveDurably(DownloadPathFor(folder, name));
    return InstallRecovery::RolledBack;
}

}  // namespace chronivo
