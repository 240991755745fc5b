/*
 * Tests how flag pictures are read from the FLAG.ZIP archive in a program folder, and how flag
 * loading at start copes with files that are out of order or missing. Each archive test builds a
 * fresh folder with EmptyFolder and fills the archive with WriteFlagZip. It then asks a
 * FlagArchive for raw bytes with ReadMember, or for a picture with ExtractZIPfile, whose result
 * holds either a Picture or a Failure text. The loading tests copy unsorted fixtures into a
 * folder, run InitializeFlags with scripted message boxes, and compare the rewritten files with
 * the sorted fixtures byte for byte. Errors that end the program arrive as FatalError or
 * AbortError exceptions, so the tests can catch them.
 */
#include "platform/flag_archive.h"

#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <iterator>
#include <map>

#include "base/fatal_error.h"
#include "shell/flag_loading.h"
#include "support/flag_zip.h"
#include "support/temp_files.h"

namespace chronivo {
namespace {

using test::EmptyFolder;
using test::ReadBytes;

namespace fs = std::filesystem;

using test::OneColourPng;
using test::WriteFlagZip;

TEST(FlagArchive, ReadsAPictureStraightFromTheArchive) {
    const fs::path folder = EmptyFolder("flags", "read");
    // The stored bytes are kept so that ReadMember can be compared with exactly what was put in
    // the archive.
    const QByteArray gb = OneColourPng(6, 4, Qt::red);
    WriteFlagZip(folder, {{"gb.gif", gb}, {"dk.gif", OneColourPng(3, 2, Qt::blue)}});
    FlagArchive flags(folder);

    EXPECT_EQ(flags.ReadMember("gb.gif"), gb);
    // ExtractZIPfile decodes the member into a pixmap. The size and the red first pixel show that
    // the decoded picture is gb's and not dk's.
    const std::optional<QPixmap> picture = flags.ExtractZIPfile("gb.gif").Picture;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(6, 4));
    EXPECT_EQ(picture->toImage().pixelColor(0, 0), QColor(Qt::red));
    // Names from FLAG.INF were written on Windows, where case does not matter.
    ASSERT_TRUE(flags.ExtractZIPfile("DK.GIF").Picture);
    EXPECT_EQ(flags.ExtractZIPfile("DK.GIF").Picture->size(), QSize(3, 2));
    // A lookup that succeeds leaves Failure empty. Only a failed lookup fills it, as the next test
    // shows.
    EXPECT_TRUE(flags.ExtractZIPfile("DK.GIF").Failure.isEmpty());

    // Reading from the archive writes nothing to disk, so the folder still holds exactly one
    // entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "nothing but FLAG.ZIP is in the folder";
}

TEST(FlagArchive, MissingMemberOrArchiveGivesTheFailureAndNoPicture) {
    const fs::path withArchive = EmptyFolder("flags", "missing-member");
    WriteFlagZip(withArchive, {{"gb.gif", OneColourPng(2, 2, Qt::red)}});
    const fs::path withoutArchive = EmptyFolder("flags", "missing-archive");
    for (const fs::path& folder : {withArchive, withoutArchive}) {
        FlagArchive flags(folder);
        // The name asked for has trailing blanks, but the failure text shows it without them. The
        // same text comes whether only the member is missing or the whole archive is.
        const FlagPicture extracted = flags.ExtractZIPfile("xx.gif  ");
        EXPECT_FALSE(extracted.Picture) << folder;
        EXPECT_EQ(extracted.Failure, "Flag could not be unzipped : xx.gif") << folder;
    }
}

TEST(FlagArchive, MemberLargerThanAnyFlagIsNotRead) {
    // A few kilobytes in the archive that unpack to more than any flag: refused by its declared
    // size before anything is unpacked.
    const fs::path folder = EmptyFolder("flags", "too-large");
    // A member one byte over kMaxMemberSize is refused, and one of exactly kMaxMemberSize is read,
    // so the limit itself is allowed.
    const QByteArray huge(static_cast<qsizetype>(FlagArchive::kMaxMemberSize) + 1, '\0');
    const QByteArray atLimit(static_cast<qsizetype>(FlagArchive::kMaxMemberSize), '\0');
    WriteFlagZip(folder, {{"bomb.gif", huge}, {"limit.gif", atLimit}});
    // Zeros pack very small, so this check makes sure the refusal comes from the size the member
    // declares and not from a large archive file.
    ASSERT_LT(fs::file_size(folder / "FLAG.ZIP"), 100000u);
    FlagArchive flags(folder);
    EXPECT_FALSE(flags.ReadMember("bomb.gif"));
    EXPECT_EQ(flags.ExtractZIPfile("bomb.gif").Failure, "Flag could not be unzipped : bomb.gif");
    const std::optional<QByteArray> limit = flags.ReadMember("limit.gif");
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->size(), atLimit.size());
}

TEST(FlagArchive, MemberThatIsNoPictureIsAFatalError) {
    const fs::path folder = EmptyFolder("flags", "not-a-picture");
    // Plain text stored under a .gif name cannot be decoded as a picture.
    WriteFlagZip(folder, {{"readme.gif", QByteArray("plain text")}});
    FlagArchive flags(folder);
    try {
        flags.ExtractZIPfile("readme.gif");
        FAIL() << "no error";
    } catch (const FatalError& e) {
        // where() names the function that raised the error.
        EXPECT_EQ(e.where(), "ExtractZIPfile");
    }
}

// A program folder holding copies of the unsorted city list and flag file.
fs::path FolderWithUnsortedFiles(const std::string& name) {
    const fs::path fixtures = fs::path(CHRONIVO_FIXTURES) / "flags";
    const fs::path folder = EmptyFolder("flags", name);
    fs::copy_file(fixtures / "unsorted" / "city.txt", folder / "city.txt");
    // Copies are made because InitializeFlags rewrites the files in place while sorting. The
    // fixtures must stay as they are for the byte comparisons below.
    fs::copy_file(fixtures / "unsorted" / "FLAG.INF", folder / "FLAG.INF");
    return folder;
}

TEST(FlagLoading, FileOutOfOrderIsAnnouncedSortedAndReadAgain) {
    World world;
    world.ProgramFolder = FolderWithUnsortedFiles("sort");
    ScriptedMessageBoxes boxes;
    QWidget mainWindow;

    // Sorting rewrote the city list: the caller must read it again.
    EXPECT_TRUE(InitializeFlags(world, boxes, &mainWindow));

    // Exactly one box announces the sort, and its text names the first pair of codes found out of
    // order.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const MessageBoxRequest& box = boxes.Shown()[0];
    EXPECT_EQ(box.prompt,
              "There was a sorting error in the FLAG.INF file, 'DEU' should be before 'USA'. "
              "This could happen if the sorting order is different in your computer than the "
              "authors computer. Click OK and the files will be sorted automatically.");
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    // The box is shown over the window passed to InitializeFlags.
    EXPECT_EQ(box.window, &mainWindow);

    const fs::path sorted = fs::path(CHRONIVO_FIXTURES) / "flags" / "sorted";
    // Comparing bytes with the sorted fixtures checks both the new order of the lines and the
    // exact text written.
    EXPECT_EQ(ReadBytes(world.ProgramFolder / "city.txt"), ReadBytes(sorted / "city.txt"));
    EXPECT_EQ(ReadBytes(world.ProgramFolder / "FLAG.INF"), ReadBytes(sorted / "FLAG.INF"));
    EXPECT_EQ(world.Flags.FlagCount(), 7);
    // DEU, the code the box named as out of order, can now be looked up.
    EXPECT_EQ(world.Flags.GetFlagBinary("DEU", "Germany"), 1);

    // The next start finds the files in order and shows nothing.
    ScriptedMessageBoxes nextStart;
    // On a start with nothing to rewrite, InitializeFlags returns false and the flags are loaded
    // again all the same.
    EXPECT_FALSE(InitializeFlags(world, nextStart, &mainWindow));
    EXPECT_TRUE(nextStart.Shown().empty());
    EXPECT_EQ(world.Flags.FlagCount(), 7);
}

TEST(FlagLoading, EndsTheProgramWhenTheFileIsMissingOrCannotBeSorted) {
    const fs::path missing = EmptyFolder("flags", "none");
    // A line beginning with "@ " fences the lines after it in the sort, so NOR stays behind SWE.
    const fs::path unsortable = EmptyFolder("flags", "unsortable");
    // FLAG.INF has SWE before NOR with a fence line between them, so no sort can put them in
    // order.
    std::ofstream(unsortable / "city.txt") << "@ Sweden, Stockholm_SWE\n@ Norway, Oslo_NOR\n";
    std::ofstream(unsortable / "FLAG.INF") << "1 SWE:se.gif\n@ fence\n1 NOR:no.gif\n";
    const struct {
        fs::path folder;
        std::string message;
        // The number of boxes expected before the abort: none when the file is missing, and the
        // sort announcement when sorting fails.
        size_t boxesBefore;
    } cases[] = {
        {missing, "Fatal error trying to read the flags from " + missing.string() + "/FLAG.INF", 0},
        {unsortable, "Unexpected sorting error, the program terminates", 1},
    };
    for (const auto& c : cases) {
        World world;
        world.ProgramFolder = c.folder;
        ScriptedMessageBoxes boxes;
        QWidget mainWindow;
        try {
            InitializeFlags(world, boxes, &mainWindow);
            FAIL() << c.folder << ": the program goes on";
        } catch (const AbortError& e) {
            // The error boundary shows this text in the fatal box and ends the program.
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_EQ(boxes.Shown().size(), c.boxesBefore) << c.folder;
        // An abort leaves no flags loaded.
        EXPECT_EQ(world.Flags.FlagCount(), 0) << c.folder;
    }
}

}  // namespace
}  // namespace chronivo
