#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace chronivo {

// Puts several downloaded files of one folder in place as one change (the time zone tables
// city.txt and Historic.txt belong together). A journal naming the renames is written before the
// first of them and removed after the last, so that a run killed in between is completed by the
// next start; a run killed before the journal leaves only downloads, which the next start
// removes. Either way the folder then holds the old set or the new one, never a mixture.

// The file a download of `name` is kept in until it is put in place: `.<name>.download`.
std::filesystem::path DownloadPathFor(const std::filesystem::path& folder, const std::string& name);

// The journal of an install in progress.
inline constexpr const char* kInstallJournalName = ".install.journal";

// Holds the folder for one install (an advisory lock on the folder itself, which the system
// releases when the process ends, however it ends). Two runs of the program never install into
// one folder at once, and the start of one never completes the install another is doing.
class InstallLock {
public:
    explicit InstallLock(const std::filesystem::path& folder);
    ~InstallLock();
    InstallLock(const InstallLock&) = delete;
    InstallLock& operator=(const InstallLock&) = delete;
    // False when another process holds the folder (or it cannot be opened).
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Renames each file's download (DownloadPathFor) over it, in order, under the journal. True when
// all are in place. On a failure that leaves the folder as it was, `error` says why and the
// journal is gone; the downloads are left to the caller. `continueAfterStep`, when given, is
// asked after the journal is written and after each rename; false stops the install there as a
// kill would (tests).
bool InstallTogether(const std::filesystem::path& folder, const std::vector<std::string>& names,
                     std::string& error, const std::function<bool()>& continueAfterStep = {});

enum class InstallRecovery {
    None,        // nothing was interrupted
    Completed,   // a journal was found and its renames done: the new set is in place
    RolledBack,  // downloads were left without a journal and removed: the old set stays
    Busy,        // another process is installing; nothing touched
    Failed,      // the journal's renames could not be done; it stays for the next start
};

// What the start of the program does about an install that was interrupted in `folder`; `names`
// are the files whose leftover downloads are removed.
InstallRecovery FinishInterruptedInstall(const std::filesystem::path& folder,
                                         const std::vector<std::string>& names);

}  // namespace chronivo
