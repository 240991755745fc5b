#pragma once

#include <QByteArray>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>

struct zip;

namespace chronivo {

// The flag pictures in FLAG.ZIP. Pictures are read straight from the archive into memory, never
// through a file; the archive stays open and each picture is decoded once, since the main
// window's rows, the search and the city information all ask for the same few flags.
// What ExtractZIPfile gives: the picture, or the message to show when there is none.
struct FlagPicture {
    std::optional<QPixmap> Picture;
    QString Failure;  // "Flag could not be unzipped : <name>" when Picture is empty
};

class FlagArchive {
public:
    // FLAG.ZIP in `programFolder`.
    explicit FlagArchive(const std::filesystem::path& programFolder);
    ~FlagArchive();
    FlagArchive(const FlagArchive&) = delete;
    FlagArchive& operator=(const FlagArchive&) = delete;

    // The picture stored as `name`. When the archive or the member is missing or cannot be
    // read, no picture and the failure for the caller to show. Throws
    // FatalError("ExtractZIPfile", ...) for a member that is no picture.
    FlagPicture ExtractZIPfile(const QString& name);

    // The largest member read (bytes unpacked). Flag pictures take a few kilobytes; a member
    // that claims more is no flag and is not read, since it could unpack to gigabytes.
    static constexpr std::uint64_t kMaxMemberSize = 4 * 1024 * 1024;

    // The bytes of member `name`, nothing when the archive or the member is missing, cannot be
    // read or is larger than kMaxMemberSize. Shows no message.
    std::optional<QByteArray> ReadMember(const QString& name);

    const std::filesystem::path& ArchivePath() const { return archivePath_; }

private:
    bool OpenArchive();

    std::filesystem::path archivePath_;
    struct zip* archive_ = nullptr;
    QHash<QString, QPixmap> pictures_;
};

}  // namespace chronivo
