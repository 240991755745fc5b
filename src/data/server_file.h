#pragma once

// The home site's version file server.inf, version texts, and the names the update fetches.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chronivo {

inline constexpr const char* kServerFileName = "server.inf";

// What server.inf names. Each key is recognised by the exact beginning of its line; when a key
// occurs twice the later line wins; other lines are ignored.
struct ServerInfo {
    std::optional<std::string> NewServer;             // "NewServer=" line
    std::optional<std::string> ProgramVersion;        // "ProgramVersion=" line
    std::optional<std::string> TimezonetableVersion;  // "TimezonetableVersion=" line
};

ServerInfo ReadServerInfo(const std::vector<std::string>& lines);

// The home site's version file is a few short lines; anything much larger is not one.
inline constexpr long long kMaxServerFileBytes = 64 * 1024;
inline constexpr std::size_t kMaxVersionLength = 40;
inline constexpr std::size_t kMaxServerAddressLength = 2048;

// What a downloaded server.inf says, or why it is not one (nothing of it is then used).
struct ServerFileReading {
    ServerInfo Info;
    std::string Problem;  // empty when the file is sound
};

// Reads server.inf as it arrived: refused when larger than kMaxServerFileBytes, when it is not
// text, when it has none of the three keys (an empty file, a sign-in page of a network portal),
// or when a field is longer than its limit or holds control characters.
ServerFileReading ReadServerFile(std::string_view bytes);

// Whether the home site may move the check to `proposed`: a web address, not a placeholder,
// reached over https or over the scheme of `current` (never from https down to http).
bool IsAcceptableNewServer(std::string_view current, std::string_view proposed);

// Whether version `a` is newer than `b`. Each text counts as its first digit plus each further
// digit in order divided by 10, 100, ... (other characters are skipped), so 2.10 equals 2.1 and
// 2.0.1 equals 2.01. A text that does not begin with a digit is never newer, nor older.
bool IsNewerVersion(std::string_view a, std::string_view b);

// The directory of a server address: the address without the characters after its last "/".
// So ".../files/index.html" and ".../files/" give the same directory.
std::string ServerDirectory(std::string_view address);

// The home page: index.html in the directory of the server address.
std::string HomePageAddress(std::string_view serverAddress);

// Splits downloaded text into lines as the program's files are (DecodeTextLines): without their
// ends (LF or CR LF) and a leading byte-order mark; text that is not valid UTF-8 is taken as
// Windows-1252.
std::vector<std::string> TextLines(std::string_view bytes);

// Whether a table version from the server may name a file of the program folder
// (<version>.txt): letters, digits, ".", "-" and "_", not starting with ".", at most 40.
bool IsSafeVersionName(std::string_view version);

// Whether a server address is one the program downloads from: http:// or https://.
bool IsWebAddress(std::string_view address);

// What the check asks or does once server.inf has been read.
enum class TableQuestion {
    None,            // nothing to download
    Download,        // download without asking (the menu's check, a different version)
    AskSameVersion,  // the menu's check, the version in use: Yes/No, No the default
    AskNewVersion,   // the automatic check, a different version: OK/Cancel
};

struct UpdateDecision {
    // The server names a newer program than ours; its version text.
    std::optional<std::string> NewProgramVersion;
    // The table version the server offers ("" when it names none).
    std::string TableVersion;
    TableQuestion Question = TableQuestion::None;
};

// The check's decision: `manual` is the menu's check, `tablesInUse` the TimezonetableVersion,
// `programVersion` the program's own.
UpdateDecision DecideUpdate(const ServerInfo& info, std::string_view tablesInUse,
                            std::string_view programVersion, bool manual);

// The messages of the check, word for word.
std::string NewProgramMessage(std::string_view version, std::string_view serverAddress);
std::string SameVersionQuestion(std::string_view version);
std::string NewVersionQuestion(std::string_view version);

}  // namespace chronivo
