/*
 * Reads and vets a downloaded server.inf, then turns its three keys into what the update check
 * does. ReadServerFile sets a size cap, a text test and a presence test for at least one key, then
 * per-field length and control-character limits. It keeps the first problem and hands Info on only
 * when there is none. DecideUpdate and IsNewerVersion compare the offered versions with those in
 * use; the remaining functions build addresses and the check's messages.
 */
#include "data/server_file.h"

#include <algorithm>
#include <cctype>

#include "base/text_file.h"

namespace chronivo {
namespace {

// The first character counts as a whole digit and each later digit adds at the next decimal place;
// "2.10" gives 2 + 0.1 + 0.00 = 2.1. text[0] is read unchecked, so callers must pass a text that
// starts with a digit, as IsNewerVersion does.
double VersionNumber(std::string_view text) {
    double number = text[0] - '0';
    double place = 1;
    for (char c : text.substr(1)) {
        if (!IsAsciiDigit(c)) continue;
        place /= 10;
        number += (c - '0') * place;
    }
    return number;
}

}  // namespace

ServerInfo ReadServerInfo(const std::vector<std::string>& lines) {
    ServerInfo info;
    // A key matches only at the line's very start and with exact case; the rest of the line is
    // taken whole, so "ProgramVersion=" alone yields a present but empty value.
    const auto take = [](std::string_view line, std::string_view key,
                         std::optional<std::string>& to) {
        if (line.substr(0, key.size()) == key) to = std::string(line.substr(key.size()));
    };
    for (const std::string& line : lines) {
        take(line, "NewServer=", info.NewServer);
        take(line, "ProgramVersion=", info.ProgramVersion);
        take(line, "TimezonetableVersion=", info.TimezonetableVersion);
    }
    return info;
}

ServerFileReading ReadServerFile(std::string_view bytes) {
    ServerFileReading reading;
    // The size is checked before the NUL scan, so an oversized file is refused without being
    // scanned.
    if (static_cast<long long>(bytes.size()) > kMaxServerFileBytes) {
        reading.Problem = "it is larger than " + std::to_string(kMaxServerFileBytes) + " bytes";
        return reading;
    }
    if (bytes.find('\0') != std::string_view::npos) {
        reading.Problem = "it is not text";
        return reading;
    }
    const ServerInfo info = ReadServerInfo(TextLines(bytes));
    if (!info.NewServer && !info.ProgramVersion && !info.TimezonetableVersion) {
        reading.Problem =
            "it names no version (an empty file, or a page of another kind such as the sign-in "
            "page of a network)";
        return reading;
    }
    const auto check = [&](const std::optional<std::string>& field, const char* key,
                           std::size_t limit) {
        // Once a problem is set, later checks do nothing, so the message names the first failing
        // field in the order ProgramVersion, TimezonetableVersion, NewServer.
        if (!field || !reading.Problem.empty()) return;
        if (field->size() > limit)
            reading.Problem = std::string("its ") + key + " is longer than " +
                              std::to_string(limit) + " characters";
        else if (std::any_of(field->begin(), field->end(), [](char c) {
                     // Bytes below 0x20, TAB included, and DEL count as control characters; bytes
                     // of 0x80 and above pass.
                     return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
                 }))
            reading.Problem = std::string("its ") + key + " holds control characters";
    };
    check(info.ProgramVersion, "ProgramVersion", kMaxVersionLength);
    check(info.TimezonetableVersion, "TimezonetableVersion", kMaxVersionLength);
    check(info.NewServer, "NewServer", kMaxServerAddressLength);
    // On any problem Info stays default, with all three keys empty.
    if (reading.Problem.empty()) reading.Info = info;
    return reading;
}

bool IsAcceptableNewServer(std::string_view current, std::string_view proposed) {
    const auto scheme = [](std::string_view address) {
        // The scheme is the text before the first ':', lowercased, or the whole address when there
        // is no ':'.
        std::string text(address.substr(0, address.find(':')));
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    if (!IsWebAddress(proposed)) return false;
    return scheme(proposed) == "https" || scheme(proposed) == scheme(current);
}

bool IsNewerVersion(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty() || !IsAsciiDigit(a[0]) || !IsAsciiDigit(b[0])) return false;
    return VersionNumber(a) > VersionNumber(b);
}

std::string ServerDirectory(std::string_view address) {
    const std::size_t slash = address.rfind('/');
    return slash == std::string_view::npos ? std::string()
                                           : std::string(address.substr(0, slash + 1));
}

std::string HomePageAddress(std::string_view serverAddress) {
    return ServerDirectory(serverAddress) + "index.html";
}

std::vector<std::string> TextLines(std::string_view bytes) {
    return DecodeTextLines(std::string(bytes));
}

bool IsSafeVersionName(std::string_view version) {
    if (version.empty() || version.size() > 40 || version[0] == '.') return false;
    for (const char c : version)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_')
            return false;
    return true;
}

bool IsWebAddress(std::string_view address) {
    const auto startsWith = [&](std::string_view scheme) {
        if (address.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

UpdateDecision DecideUpdate(const ServerInfo& info, std::string_view tablesInUse,
                            std::string_view programVersion, bool manual) {
    UpdateDecision d;
    if (info.ProgramVersion && IsNewerVersion(*info.ProgramVersion, programVersion))
        d.NewProgramVersion = *info.ProgramVersion;
    d.TableVersion = info.TimezonetableVersion.value_or("");
    // With no table version there is no question, but a newer program version found above is still
    // returned.
    if (d.TableVersion.empty()) return d;
    const bool same = d.TableVersion == tablesInUse;
    // The automatic check only asks when the versions differ; the menu's check always proceeds,
    // asking first when they match.
    if (manual)
        d.Question = same ? TableQuestion::AskSameVersion : TableQuestion::Download;
    else if (!same)
        d.Question = TableQuestion::AskNewVersion;
    return d;
}

std::string NewProgramMessage(std::string_view version, std::string_view serverAddress) {
    return "There is a new version of this program (Chronivo ver. " + std::string(version) +
           "). Please contact your distributor for a new version.\nYou could also try " +
           HomePageAddress(serverAddress);
}

std::string SameVersionQuestion(std::string_view version) {
    return "Your version of the Time Zone Table (ver. " + std::string(version) +
           ") is the same as the file on the server. Are you sure you want to download it now?";
}

std::string NewVersionQuestion(std::string_view version) {
    return "There is a new version of the Time Zone Table (ver. " + std::string(version) +
           ").\nDo you want to download it now?";
}

}  // namespace chronivo
