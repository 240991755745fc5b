#pragma once

#include <QByteArray>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <optional>

#include "shell/message_boxes.h"

struct zip;

namespace chronivo {

// The flag pictures in FLAG.ZIP. Pictures are read straight from the archive into memory, never
// through a file; the archive stays open and each picture is decoded once, since the main
// window's rows, the search and the city information all ask for the same few flags.
class FlagArchive {
public:
    // FLAG.ZIP in `programFolder`; failures are shown over `messageWindow` (the main window).
    FlagArchive(const std::filesystem::path& programFolder, MessageBoxes& boxes,
                QWidget* messageWindow);
    ~FlagArchive();
    FlagArchive(const FlagArchive&) = delete;
    FlagArchive& operator=(const FlagArchive&) = delete;

    // The picture stored as `name`. When the archive or the member is missing or cannot be
    // read, shows "Flag could not be unzipped : <name>" over the main window and returns
    // nothing; the caller keeps the picture it had. Throws FatalError("ExtractZIPfile", ...)
    // for a member that is no picture.
    std::optional<QPixmap> ExtractZIPfile(const QString& name);

    // The bytes of member `name`, nothing when the archive or the member is missing or cannot
    // be read. Shows no message.
    std::optional<QByteArray> ReadMember(const QString& name);

    const std::filesystem::path& ArchivePath() const { return archivePath_; }

private:
    bool OpenArchive();

    std::filesystem::path archivePath_;
    MessageBoxes& boxes_;
    QPointer<QWidget> messageWindow_;
    struct zip* archive_ = nullptr;
    QHash<QString, QPixmap> pictures_;
};

}  // namespace chronivo
