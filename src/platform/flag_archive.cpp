/*
 * Reads flag pictures out of FLAG.ZIP in the program folder with libzip. The archive is opened on
 * the first request and kept open until the object is destroyed. ExtractZIPfile finds a member
 * regardless of case, reads it whole if it is no larger than kMaxMemberSize, decodes it into a
 * QPixmap and caches it under the requested name. A missing archive or member gives no picture and
 * a message; a member that is no picture throws FatalError.
 */
#include "platform/flag_archive.h"

#include <zip.h>

#include "base/fatal_error.h"

namespace chronivo {
namespace {

constexpr const char* kArchiveName = "FLAG.ZIP";

// Only spaces are trimmed, not tabs: "  ab  " gives "ab".
QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ') ++first;
    while (last > first && text[last - 1] == u' ') --last;
    return text.mid(first, last - first);
}

}  // namespace

FlagArchive::FlagArchive(const std::filesystem::path& programFolder)
    : archivePath_(programFolder / kArchiveName) {}

FlagArchive::~FlagArchive() {
    if (archive_) zip_discard(archive_);
}

bool FlagArchive::OpenArchive() {
    if (archive_) return true;
    // A missing archive is tried again at the next request: it may have been put back.
    int error = 0;
    archive_ = zip_open(archivePath_.c_str(), ZIP_RDONLY, &error);
    return archive_ != nullptr;
}

std::optional<QByteArray> FlagArchive::ReadMember(const QString& name) {
    if (!OpenArchive()) return std::nullopt;
    // Names in FLAG.INF come from Windows, where case never mattered.
    const zip_int64_t index = zip_name_locate(archive_, name.toUtf8().constData(), ZIP_FL_NOCASE);
    if (index < 0) return std::nullopt;

    zip_stat_t stat;
    zip_stat_init(&stat);
    // Members of unknown size or above kMaxMemberSize are refused before any buffer is allocated.
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxMemberSize)
        return std::nullopt;
    zip_file_t* member = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
    if (!member) return std::nullopt;

    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    // Reading to the end also checks the member's checksum.
    const zip_int64_t read = zip_fread(member, bytes.data(), stat.size);
    char rest;
    // Exactly stat.size bytes followed by a one-byte read that returns 0 means the member ended
    // where its header said; a short read, an error or extra data makes it incomplete.
    const bool complete =
        read == static_cast<zip_int64_t>(stat.size) && zip_fread(member, &rest, 1) == 0;
    zip_fclose(member);
    if (!complete) return std::nullopt;
    return bytes;
}

FlagPicture FlagArchive::ExtractZIPfile(const QString& name) {
    // The key is the name as asked, so a name in different case reads the member again into its
    // own entry; failures are never cached.
    if (const auto cached = pictures_.constFind(name); cached != pictures_.cend())
        return {*cached, {}};

    const std::optional<QByteArray> bytes = ReadMember(name);
    // The message names the member with its surrounding spaces trimmed.
    if (!bytes) return {std::nullopt, "Flag could not be unzipped : " + TrimBlanks(name)};
    QPixmap picture;
    if (!picture.loadFromData(*bytes))
        throw FatalError("ExtractZIPfile",
                         name.toStdString() + " in " + archivePath_.string() + " is not a picture");
    pictures_.insert(name, picture);
    return {picture, {}};
}

}  // namespace chronivo
