/*
 * Checks three parts of the favorites feature. FavoritesList holds the favorites in
 * world.Config.Favorites and writes and reads them as numbered Favorite and FavoriteCity lines.
 * FavoritesWindow is the manager, whose buttons add, edit, move, remove, clear, save and open
 * while keeping the list widget and the Favorites in step. FavoriteEditWindow is where a name and
 * a place are entered. The manager is given an edit function and the edit window a city search
 * function, so tests script their answers, as they do the message boxes and file dialogs.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>

#include "support/gui_test_base.h"
#include "support/report_world.h"
#include "support/temp_files.h"
#include "tools/favorites_window.h"
#include "ui/error_boundary.h"
#include "ui/file_dialogs.h"

namespace chronivo {
namespace {

using test::ReadBytes;

class FavoritesTest : public ::testing::Test {
protected:
    // The Testland places that the tests look up come from the report world loaded here into the
    // temporary folder.
    FavoritesTest() {
        test::LoadReportWorld(world, folder.path().toStdString(), test::kReportUtc,
                              test::kReportUtc);
    }
    int City(const char* name) const { return world.Cities.GetCountryBinary(name); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Favorite& f : world.Config.Favorites) names.push_back(f.Name);
        return names;
    }

    QTemporaryDir folder;
    World world;
};

// Keys carry the favorite's number in three digits, 7 as 007, and a city index of 0 writes an
// empty FavoriteCity value.
TEST_F(FavoritesTest, ListFilesNumberTheirKeysAndComeBackTheSame) {
    FavoritesList list(world);
    for (int n = 1; n <= 150; ++n)
        list.Add({"Friend " + std::to_string(n), n == 7 ? 0 : City("Testland, Half")});
    const std::string text = list.ListFileText();
    EXPECT_NE(text.find("Favorite007=Friend 7\nFavoriteCity007=\n"), std::string::npos);
    EXPECT_NE(text.find("Favorite012=Friend 12\nFavoriteCity012=Testland, Half\n"),
              std::string::npos);
    EXPECT_NE(text.find("Favorite150=Friend 150\n"), std::string::npos);

    const std::vector<Favorite> before = world.Config.Favorites;
    list.Clear();
    std::vector<std::string> lines;
    // Splits the text on newlines; since the text ends with one, no empty last line is kept.
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    list.ReadListFile(lines);
    ASSERT_EQ(list.Count(), 150);
    for (int i = 0; i < 150; ++i) {
        EXPECT_EQ(world.Config.Favorites[i].Name, before[i].Name);
        EXPECT_EQ(world.Config.Favorites[i].CityIndex, before[i].CityIndex);
    }
}

// Only keys with three digits from 001 to 300 are taken, so 000, 301, X01 and 01 are dropped. The
// list grows to the highest number read, 5 here, and numbers never read are left as empty names. A
// city line counts whether it comes before or after its name, and an unknown place becomes index
// 0.
TEST_F(FavoritesTest, ReadingTakesOnlyWellFormedNumberedLines) {
    FavoritesList list(world);
    list.ReadListFile({"Favorite002=Second", "FavoriteCity002=Testland, Plain",
                       "FavoriteCity005=Nowhere, Nothing", "Favorite005=Lost", "Favorite000=Zero",
                       "Favorite301=Too many", "FavoriteX01=Letter", "Favorite01=Short",
                       "Something else"});
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(world.Config.Favorites[1].Name, "Second");
    EXPECT_EQ(world.Config.Favorites[1].CityIndex, City("Testland, Plain"));
    EXPECT_EQ(world.Config.Favorites[4].Name, "Lost");
    EXPECT_EQ(world.Config.Favorites[4].CityIndex, 0);
    EXPECT_EQ(world.Config.Favorites[0].Name, "");
}

// Trailing carriage returns do not reach the written name, which ends at Frie, and reading that
// text back writes the same text again.
TEST_F(FavoritesTest, CarriageReturnsEndingANameDoNotComeBackOneFewerEachSave) {
    FavoritesList list(world);
    list.ReadListFile(DecodeTextLines("Favorite001=Frie\r\r\r\r\n"));
    const std::string written = list.ListFileText();
    EXPECT_EQ(written.substr(0, 18), "Favorite001=Frie\nF");
    list.ReadListFile(DecodeTextLines(written));
    EXPECT_EQ(list.ListFileText(), written);
}

// The manager with a scripted edit window: each edit returns the next answer.
class FavoritesManager : public FavoritesTest {
protected:
    // Three favorites are in place before Open, so the window lists them from the start.
    FavoritesManager() {
        world.Config.Favorites = {{"Anna", City("Testland, Half")},
                                  {"Ben", City("Testland, Plain")},
                                  {"Cleo", City("Testland, Twice")}};
        window.Open();
    }
    // Records each request; with no scripted answer left, the start values come back unchanged.
    FavoriteEdit Edit(FavoriteEditMode mode, const FavoriteEdit& start) {
        editsAsked.push_back({mode, start});
        if (edits.empty()) return start;
        FavoriteEdit answer = edits.front();
        edits.pop_front();
        return answer;
    }
    void Press(const char* name) { window.findChild<QPushButton*>(name)->click(); }
    QListWidget* List() { return window.findChild<QListWidget*>("lstFavorites"); }
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (int i = 0; i < List()->count(); ++i)
            names.push_back(List()->item(i)->text().toStdString());
        return names;
    }

    ScriptedMessageBoxes boxes;
    ShellState state;
    std::vector<int> endCodes;
    // The boundary records end codes, so a test can check that no operation failed.
    ErrorBoundary errors{state, boxes, [this](int code) { endCodes.push_back(code); }};
    ScriptedFileDialogs dialogs;
    std::deque<FavoriteEdit> edits;
    std::vector<std::pair<FavoriteEditMode, FavoriteEdit>> editsAsked;
    FavoritesWindow window{world,
                           boxes,
                           errors,
                           dialogs,
                           [this](FavoriteEditMode mode, const FavoriteEdit& start, QWidget*) {
                               return Edit(mode, start);
                           },
                           nullptr};
};

// Adding selects the new last row. Moving that row down is then refused, and moving it up swaps it
// with Cleo. An edit answered with a new name and Accepted false still renames the shown row.
// Removal selects the row that moves into the gap, or the row before it when the last was removed.
TEST_F(FavoritesManager, AddEditMoveAndRemoveChangeListAndFavoritesTogether) {
    EXPECT_EQ(window.windowTitle(), "Manage Favorite Cities/Friends/Family");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Anna", "Ben", "Cleo"}));

    edits.push_back({"Dora", City("Testland, Euro"), true});
    Press("cmdAddFavorite");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Anna", "Ben", "Cleo", "Dora"}));
    EXPECT_EQ(List()->currentRow(), 3);

    Press("cmdMoveDown");
    EXPECT_EQ(boxes.LastPrompt(), "You can't move the last city down");
    Press("cmdMoveUp");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Anna", "Ben", "Dora", "Cleo"}));
    EXPECT_EQ(Shown(), Names());
    EXPECT_EQ(List()->currentRow(), 2);
    EXPECT_EQ(world.Config.Favorites[2].CityIndex, City("Testland, Euro"));

    edits.push_back({"Dorothea", City("Testland, Euro"), false});  // a pick, then Cancel
    Press("cmdEditFavorite");
    EXPECT_EQ(editsAsked.back().first, FavoriteEditMode::Edit);
    EXPECT_EQ(editsAsked.back().second.Name, "Dora");
    EXPECT_EQ(Shown()[2], "Dorothea");

    boxes.Answer(kMsgNo);
    Press("cmdRemove");
    EXPECT_EQ(boxes.LastPrompt(), "Do you want to remove the Favorite 'Dorothea' ?");
    EXPECT_EQ(world.Config.Favorites.size(), 4u);
    Press("cmdRemove");  // Yes
    EXPECT_EQ(Names(), (std::vector<std::string>{"Anna", "Ben", "Cleo"}));
    EXPECT_EQ(List()->currentRow(), 2);  // the one now at the removed place
    Press("cmdRemove");
    EXPECT_EQ(List()->currentRow(), 1);  // the last one removed: the one before it
    EXPECT_TRUE(endCodes.empty());
}

// With no row selected, every operation only shows why and asks for no edit; with the first row
// selected, Move Up is refused and the order stays.
TEST_F(FavoritesManager, OperationsWithoutASelectionOnlyTellWhy) {
    List()->clearSelection();
    const std::pair<const char*, const char*> cases[] = {
        {"cmdEditFavorite", "You have to select a city first before you can Edit it."},
        {"cmdRemove", "You have to select a city first before you can remove it."},
        {"cmdMoveUp", "You have to select a city first before you can move it up"},
        {"cmdMoveDown", "You have to select a city first before you can move it down."},
    };
    for (const auto& [button, message] : cases) {
        Press(button);
        EXPECT_EQ(boxes.LastPrompt(), message) << button;
    }
    List()->setCurrentRow(0);
    Press("cmdMoveUp");
    EXPECT_EQ(boxes.LastPrompt(), "You can't move the first city up");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Anna", "Ben", "Cleo"}));
    EXPECT_TRUE(editsAsked.empty());
}

// Clear asks first: No keeps the three, and Yes empties both the list and the Favorites. With 299
// already in, one add reaches the limit of 300, and the next is refused before the edit function
// is asked. Cancel puts back the favorites as they were at Open.
TEST_F(FavoritesManager, ClearCancelChangesAndTheLimitOf300) {
    boxes.Answer(kMsgNo);
    Press("cmdClear");
    EXPECT_EQ(List()->count(), 3);
    boxes.Answer(kMsgYes);
    Press("cmdClear");
    EXPECT_EQ(List()->count(), 0);
    EXPECT_TRUE(world.Config.Favorites.empty());

    for (int n = 1; n <= 299; ++n) world.Config.Favorites.push_back({"F" + std::to_string(n), 0});
    edits.push_back({"The 300th", City("Testland, Half"), true});
    Press("cmdAddFavorite");
    EXPECT_EQ(world.Config.Favorites.size(), 300u);
    Press("cmdAddFavorite");
    EXPECT_EQ(boxes.LastPrompt(), "Sorry, you can't define more than 300 Favorite cities");
    EXPECT_EQ(world.Config.Favorites.size(), 300u);
    EXPECT_EQ(editsAsked.size(), 1u);

    Press("cmdCancel");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Names(), (std::vector<std::string>{"Anna", "Ben", "Cleo"}));
}

// Saving writes LF line ends, with an empty city for index 0, and records the file's name and
// folder as the last list, not as the report. Opening starts in that folder and brings index 0
// back as 0.
TEST_F(FavoritesManager, SaveAndOpenListRoundTripWithAnUnknownPlace) {
    world.Config.Favorites[1].CityIndex = 0;
    const QString file = folder.path() + "/friends.txt";
    dialogs.Answer(file);
    Press("cmdSaveList");
    EXPECT_EQ(dialogs.ShownDialogs().back().proposedName, "Favorites.txt");
    EXPECT_EQ(
        ReadBytes(file.toStdString()),
        "Favorite001=Anna\nFavoriteCity001=Testland, Half\nFavorite002=Ben\nFavoriteCity002=\n"
        "Favorite003=Cleo\nFavoriteCity003=Testland, Twice\n");
    EXPECT_EQ(world.Config.LastListname, "friends.txt");
    EXPECT_EQ(world.Config.LastListFolder, folder.path().toStdString());
    EXPECT_EQ(world.Config.LastReportname, "TZREPORT.TXT") << "the report's name stays its own";

    world.Config.Favorites.clear();
    dialogs.Answer(file);
    Press("cmdOpenList");
    EXPECT_EQ(dialogs.ShownDialogs().back().folder, folder.path());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Anna", "Ben", "Cleo"}));
    EXPECT_EQ(world.Config.Favorites[1].CityIndex, 0);
    EXPECT_EQ(world.Config.Favorites[2].CityIndex, City("Testland, Twice"));

    // An old list file in the Windows code page reads as well.
    std::ofstream(file.toStdString(), std::ios::binary)
        << "Favorite001=J\xF8rgen\r\nFavoriteCity001=Testland, Plain\r\n";
    // The single byte written above comes back as ø in the shown name.
    dialogs.Answer(file);
    Press("cmdOpenList");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"J\u00f8rgen"}));

    // A missing file only shows a message and leaves the list as the last successful open made it.
    dialogs.Answer(folder.path() + "/missing.txt");
    Press("cmdOpenList");
    EXPECT_EQ(boxes.LastPrompt(), "The file " + folder.path() + "/missing.txt could not be found");
    Press("cmdCancel");  // back to the list as last opened
    EXPECT_EQ(Names(), (std::vector<std::string>{"J\u00f8rgen"}));
}

// The edit window itself, driven while it is shown.
class FavoriteEditing : public FavoritesTest {
protected:
    QLineEdit* Box(const char* name) { return window.findChild<QLineEdit*>(name); }
    void ClickCity() { test::ReleaseClick(Box("txtCity")); }
    void Press(const char* name) { window.findChild<QPushButton*>(name)->click(); }

    ScriptedMessageBoxes boxes;
    // Returned by the city search function; 0 stands for a cancelled search, which leaves the city
    // as it was.
    int nextPick = 0;
    FavoriteEditWindow window{world, boxes, [this] { return nextPick; }, nullptr};
};

// OK needs a place, so with only a name a message shows and the window stays; with a place and no
// name, the place's name becomes the favorite's name.
TEST_F(FavoriteEditing, OkNeedsAPlaceAndAnEmptyNameTakesThePlacesName) {
    window.Begin(FavoriteEditMode::Add, {}, nullptr);
    EXPECT_EQ(window.windowTitle(), "Add Favorite");
    Box("txtName")->setText("Eva");
    Press("cmdOK");
    EXPECT_EQ(boxes.LastPrompt(), "You need to name the Favorite and select a city first");
    EXPECT_TRUE(window.isVisible());

    Box("txtName")->clear();
    nextPick = City("Testland, Half");
    ClickCity();
    EXPECT_EQ(Box("txtCity")->text(), "Testland, Half");
    Press("cmdOK");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.Result().Accepted);
    EXPECT_EQ(window.Result().Name, "Testland, Half");
    EXPECT_EQ(window.Result().City, City("Testland, Half"));
}

// Return and Space in the city box run the search instead of OK, so no message about a missing
// place appears.
TEST_F(FavoriteEditing, EnterOrSpaceInTheCityBoxOpensTheSearchInsteadOfPressingOk) {
    window.Begin(FavoriteEditMode::Add, {}, nullptr);
    Box("txtName")->setText("Eva");
    nextPick = City("Testland, Half");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(Box("txtCity"), &enter);
    EXPECT_TRUE(boxes.Shown().empty()) << boxes.LastPrompt().toStdString();
    EXPECT_EQ(Box("txtCity")->text(), "Testland, Half");
    nextPick = City("Testland, Plain");
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QCoreApplication::sendEvent(Box("txtCity"), &space);
    EXPECT_EQ(Box("txtCity")->text(), "Testland, Plain");
    EXPECT_TRUE(window.isVisible());
}

// A picked city and a changed name stay in Result after Cancel, with Accepted false.
TEST_F(FavoriteEditing, EditShowsTheEntryAndAPickSurvivesCancel) {
    window.Begin(FavoriteEditMode::Edit, {"Anna", City("Testland, Half"), false}, nullptr);
    EXPECT_EQ(window.windowTitle(), "Edit Favorite");
    EXPECT_EQ(Box("txtName")->text(), "Anna");
    EXPECT_EQ(Box("txtCity")->text(), "Testland, Half");
    ClickCity();  // the search window cancelled
    EXPECT_EQ(window.Result().City, City("Testland, Half"));
    Box("txtName")->setText("Anna B.");
    nextPick = City("Testland, Plain");
    ClickCity();
    Press("cmdCancel");
    EXPECT_FALSE(window.Result().Accepted);
    EXPECT_EQ(window.Result().City, City("Testland, Plain"));
    EXPECT_EQ(window.Result().Name, "Anna B.");
}

// The zero-delay timer fires inside the event loop that Run keeps while the window is up. The
// first OK, made before a place is picked, accounts for the single message box.
TEST_F(FavoriteEditing, RunWaitsForTheUserWithEventsGoingOn) {
    QTimer::singleShot(0, &window, [this] {
        Box("txtName")->setText("Office");
        Press("cmdOK");  // refused: no place yet, the window stays
        nextPick = City("Testland, Euro");
        ClickCity();
        Press("cmdOK");
    });
    const FavoriteEdit edit = window.Run(FavoriteEditMode::Add, {}, nullptr);
    EXPECT_TRUE(edit.Accepted);
    EXPECT_EQ(edit.Name, "Office");
    EXPECT_EQ(edit.City, City("Testland, Euro"));
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

}  // namespace
}  // namespace chronivo
