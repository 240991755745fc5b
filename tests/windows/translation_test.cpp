#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/app_windows.h"
#include "data/server_file.h"
#include "data/time_protocol.h"
#include "engine/local_time.h"
#include "engine/option_rules.h"
#include "program_folder.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "support/temp_files.h"
#include "ui/engine_texts.h"
#include "ui/error_boundary.h"
#include "ui/message_boxes.h"
#include "ui/translations.h"
#include "window_test_support.h"

namespace chronivo {
namespace {

// Removes the translations a test installed, so that the next test sees English again.
void RemoveTranslations() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

bool Install(const char* locale) {
    return InstallTranslations(*qApp, CHRONIVO_TRANSLATIONS, QLocale(QString::fromLatin1(locale)));
}

// One text a user sees on a window: where it is (the widget's place among the window's
// widgets, which is the same whatever the language) and the text itself.
struct Caption {
    std::string where;
    QString text;
};

void Add(std::vector<Caption>& captions, const std::string& where, const QString& text) {
    if (!text.isEmpty()) captions.push_back({where, text});
}

// Every caption of a window: titles, labels, buttons, group boxes, tabs, menus, tool tips and
// the names and descriptions screen readers speak.
std::vector<Caption> CaptionsOf(QWidget* window) {
    std::vector<Caption> captions;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        QWidget* w = widgets[i];
        const std::string where = window->objectName().toStdString() + " #" + std::to_string(i) +
                                  " " + w->objectName().toStdString() + " (" +
                                  w->metaObject()->className() + ")";
        if (w->isWindow()) Add(captions, where + " title", w->windowTitle());
        Add(captions, where + " tip", w->toolTip());
        Add(captions, where + " name", w->accessibleName());
        Add(captions, where + " description", w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w)) Add(captions, where + " text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            Add(captions, where + " text", button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w)) Add(captions, where + " title", box->title());
        if (auto* menu = qobject_cast<QMenu*>(w)) Add(captions, where + " title", menu->title());
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int t = 0; t < tabs->count(); ++t)
                Add(captions, where + " tab " + std::to_string(t), tabs->tabText(t));
    }
    const QList<QAction*> actions = window->findChildren<QAction*>();
    for (qsizetype i = 0; i < actions.size(); ++i)
        Add(captions, "action " + actions[i]->objectName().toStdString(), actions[i]->text());
    return captions;
}

// Texts the same in English and in the other language, or no language at all: format
// letters, sample times and the place names of the fixture.
const std::set<QString> kSameInEveryLanguage = {
    "?",   "UTC",         "YYYY",   "YY",  "MMMM", "MMM",         "MM",    "DD",
    "D",   "_D",          "WWWW",   "WWW", "TZO",  "TZA",         "hh",    "h",
    "mm",  "m",           "ss",     "s",   "CITY", "ISDST = 0/1", "AM/PM", "am/pm",
    "a/p", "'free text'", "00:12a", "&OK", "OK",   "Chronivo",    "Info",  "&Info"};

// Widgets that show data (times, place names, formatted samples), not captions.
bool ShowsData(const std::string& where) {
    for (const char* name : {"lblCity_", "lblTime_", "lblNum_", "lblShowTime", "lblGMTshowFormat",
                             "lblTZshowFormat", "lblChange_", "picFlag_"})
        if (where.find(std::string(" ") + name) != std::string::npos) return true;
    return false;
}

// The letter after the single "&" of a caption ("&&" is a plain ampersand), lower case.
QChar Mnemonic(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

// The captions that share a keyboard shortcut letter within one group of controls reached
// together: the menu bar with the main window's buttons, each menu, and the options dialog.
std::vector<std::string> SharedMnemonics(QWidget* window) {
    std::vector<std::vector<QString>> groups;
    std::vector<QString> top;
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QAction* action : main->menuBar()->actions()) top.push_back(action->text());
        for (QMenu* menu : main->menuBar()->findChildren<QMenu*>()) {
            std::vector<QString> items;
            for (QAction* action : menu->actions()) items.push_back(action->text());
            groups.push_back(items);
        }
    }
    // Only the window's own controls: the tool windows made as its children have their own.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->window() == window) top.push_back(button->text());
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->window() == window && label->buddy() != nullptr) top.push_back(label->text());
    groups.push_back(top);
    std::vector<std::string> shared;
    for (const std::vector<QString>& group : groups) {
        std::map<QChar, QString> seen;
        for (const QString& caption : group) {
            const QChar letter = Mnemonic(caption);
            if (letter.isNull()) continue;
            if (!seen.emplace(letter, caption).second)
                shared.push_back(
                    (window->objectName() + ": " + seen[letter] + " / " + caption).toStdString());
        }
    }
    return shared;
}

struct Language {
    const char* locale;
    // Words the language shares with English.
    std::set<QString> shared;
};

// The language's name in the test list.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.locale;
}

class Translations : public ::testing::TestWithParam<Language> {
protected:
    Translations() {
        test::CopyShellProgramFolder(folder.path().toStdString(), true);
        std::ofstream(folder.path().toStdString() + "/timezone.ini")
            << "MyLocal=Norway, Oslo\nTimeFormat=hh:mm:ss\nFirstTime=0\nSelectedEntries=1\n";
    }
    ~Translations() override { RemoveTranslations(); }

    // Starts the program's windows on the fixture's folder, in the language installed, and
    // hands the main window to `use`.
    template <class Use>
    void WithMainWindow(Use use) {
        World world;
        world.ProgramFolder = folder.path().toStdString();
        world.Now = [] { return SerialDate::Compose(2024, 7, 1, 12, 0, 0); };
        ScriptedMessageBoxes boxes;
        ShellServices services = test::QuietServices(boxes);
        AppWindows windows(world, std::move(services));
        MainWindow& window = windows.Main();
        EXPECT_TRUE(window.Start());
        test::WaitUntil([&] { return window.isVisible(); }, 5000);
        use(window);
    }

    // The captions of the main window and the options dialog, built in the language installed.
    std::vector<Caption> MainAndOptionsCaptions() {
        std::vector<Caption> captions;
        WithMainWindow([&](MainWindow& window) { AddMainAndOptionsCaptions(window, captions); });
        return captions;
    }

    void AddMainAndOptionsCaptions(MainWindow& window, std::vector<Caption>& captions) {
        captions = CaptionsOf(&window);
        mnemonics = SharedMnemonics(&window);
        window.findChild<QAction*>("mnuOptions")->trigger();
        QWidget* options = nullptr;
        test::WaitUntil(
            [&] {
                options = test::TopLevel("frmOptions");
                return options != nullptr && options->isVisible();
            },
            5000);
        EXPECT_NE(options, nullptr);
        if (options) {
            const std::vector<Caption> more = CaptionsOf(options);
            const std::vector<std::string> optionsShared = SharedMnemonics(options);
            mnemonics.insert(mnemonics.end(), optionsShared.begin(), optionsShared.end());
            captions.insert(captions.end(), more.begin(), more.end());
            options->close();
        }
    }

    QTemporaryDir folder;
    // What SharedMnemonics found in the windows last built.
    std::vector<std::string> mnemonics;
};

TEST_P(Translations, NoCaptionOfTheMainWindowOrTheOptionsStaysInEnglish) {
    const std::vector<Caption> english = MainAndOptionsCaptions();
    ASSERT_TRUE(Install(GetParam().locale));
    const std::vector<Caption> translated = MainAndOptionsCaptions();
    // The same windows with the same widgets, only their texts differ.
    ASSERT_EQ(english.size(), translated.size());
    std::string untranslated;
    int compared = 0;
    for (std::size_t i = 0; i < english.size(); ++i) {
        ASSERT_EQ(english[i].where, translated[i].where);
        const QString& text = english[i].text;
        if (ShowsData(english[i].where) || !text.contains(QRegularExpression("[A-Za-z]"))) continue;
        ++compared;
        if (text != translated[i].text || kSameInEveryLanguage.count(text) != 0 ||
            GetParam().shared.count(text) != 0)
            continue;
        untranslated += "\n  " + english[i].where + ": " + text.toStdString();
    }
    EXPECT_GT(compared, 150);
    EXPECT_TRUE(untranslated.empty()) << "still in English:" << untranslated;
}

TEST_P(Translations, EachMenuAndWindowKeepsItsShortcutLettersDistinct) {
    MainAndOptionsCaptions();
    const std::vector<std::string> english = mnemonics;
    ASSERT_TRUE(Install(GetParam().locale));
    MainAndOptionsCaptions();
    // A letter two English captions already share is the program's own choice, not a fault of
    // the translation: the translation may share no more than English does.
    std::string shared;
    for (const std::string& pair : mnemonics) shared += "\n  " + pair;
    EXPECT_LE(mnemonics.size(), english.size()) << "letters shared:" << shared;
}

// The ids and link targets of a help page: the windows open the page at these topics.
std::set<std::string> TopicsAndLinks(const std::filesystem::path& page) {
    const std::string html = test::ReadBytes(page);
    static const std::regex mark(R"re((id|href)="([^"]*)")re");
    std::set<std::string> found;
    for (auto m = std::sregex_iterator(html.begin(), html.end(), mark); m != std::sregex_iterator();
         ++m)
        found.insert((*m)[1].str() + "=" + (*m)[2].str());
    return found;
}

TEST_P(Translations, HelpOpensThePageWrittenInThisLanguageWithEveryTopicOfTheEnglishOne) {
    const std::string language = std::string(GetParam().locale).substr(0, 2);
    const std::filesystem::path help = folder.path().toStdString() + "/help";
    const std::filesystem::path own = help / ("index." + language + ".html");
    ASSERT_TRUE(std::filesystem::is_regular_file(own)) << own;
    EXPECT_EQ(TopicsAndLinks(own), TopicsAndLinks(help / "index.html"));

    ASSERT_TRUE(Install(GetParam().locale));
    WithMainWindow([&](MainWindow& window) {
        window.findChild<QAbstractButton*>("cmdHelp")->click();
        auto* browser = window.findChild<QTextBrowser*>("txtHelp");
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(browser->source().fileName().toStdString(), own.filename().string());
        // The page's title is the window's caption in this language.
        EXPECT_EQ(browser->documentTitle(), HelpWindow::tr("Chronivo Help"));
    });
}

INSTANTIATE_TEST_SUITE_P(
    ShippedLanguages, Translations,
    ::testing::Values(
        Language{"de_DE",
                 {"Apr", "April", "Aug", "August", "Sep", "September", "Nov", "November", "Name",
                  "Minute (04)", "Minute (4)", "Jan", "Feb", "Jun", "Jul"}},
        Language{"fr_FR", {"Options", "&Options", "Minute (04)", "Minute (4)", "Min", "Sec"}},
        Language{"es_ES", {"General", "Min"}}),
    [](const ::testing::TestParamInfo<Language>& language) {
        return std::string(language.param.locale).substr(0, 2);
    });

TEST(TranslationLoading, TheSystemLanguageChoosesTheTranslationAndEnglishNeedsNone) {
    struct Case {
        const char* locale;
        bool loaded;
        const char* exit;  // the main window's "E&xit" in that language
    };
    const Case cases[] = {{"de_DE", true, "&Beenden"}, {"de_AT", true, "&Beenden"},
                          {"fr_CA", true, "&Quitter"}, {"es_MX", true, "&Salir"},
                          {"en_US", false, "E&xit"},   {"en_GB", false, "E&xit"},
                          {"it_IT", false, "E&xit"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Install(c.locale), c.loaded) << c.locale;
        EXPECT_EQ(QCoreApplication::translate("chronivo::MainWindow", "E&xit").toStdString(),
                  c.exit)
            << c.locale;
        // Qt's own dialogs come only with a language Chronivo speaks too.
        if (!c.loaded) {
            EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty()) << c.locale;
        }
        RemoveTranslations();
    }
}

// A language whose help page is not there, and a help file of another name, keep the page asked.
TEST(TranslationLoading, HelpFallsBackToTheEnglishPageWhereNoOwnPageIsThere) {
    QTemporaryDir folder;
    const QString english = folder.filePath("index.html");
    const QString other = folder.filePath("topics.html");
    for (const QString& page : {english, other, folder.filePath("index.de.html")})
        std::ofstream(page.toStdString()) << "<html></html>";
    ASSERT_TRUE(Install("fr_FR"));
    EXPECT_EQ(HelpWindow::PageInUsersLanguage(english), english);
    RemoveTranslations();
    ASSERT_TRUE(Install("de_DE"));
    EXPECT_EQ(HelpWindow::PageInUsersLanguage(english), folder.filePath("index.de.html"));
    EXPECT_EQ(HelpWindow::PageInUsersLanguage(other), other);
    RemoveTranslations();
    EXPECT_EQ(HelpWindow::PageInUsersLanguage(english), english);
}

TEST(TranslationLoading, ClockChangeWordsComeInTheUsersLanguage) {
    // Without a translation the words are the engine's own English ones.
    const ChangeWords english;
    const ChangeWords untranslated = TranslatedChangeWords();
    for (const auto member :
         {&ChangeWords::Forward, &ChangeWords::Back, &ChangeWords::Day, &ChangeWords::SameAs,
          &ChangeWords::Ahead, &ChangeWords::Behind, &ChangeWords::Hour, &ChangeWords::Hours,
          &ChangeWords::Minute, &ChangeWords::Minutes})
        EXPECT_EQ(untranslated.*member, english.*member);
    ASSERT_TRUE(Install("de_DE"));
    const ChangeWords german = TranslatedChangeWords();
    EXPECT_EQ(german.Forward, "Die Uhren werden am %2 um %3 um %1 vorgestellt (%4)");
    EXPECT_EQ(DurationWords(5400, german), "1 Stunde 30 Minuten");
    RemoveTranslations();
}

TEST(TranslationLoading, EngineMessagesAreTranslatedLineByLineWithTheirValues) {
    // The system check's lines as the engine writes them: a sentence built into another, a
    // place name and a number that no translation knows.
    const std::string message =
        "Your system time zone corresponds to:\n"
        "GMT offset :  1\n"
        "\n"
        "Your system time zone settings don't match. You should select a different City for "
        "Entry 1, or maybe change the time zone of your system. The City 'Norway, Oslo' could "
        "be selected for Entry 1, because it matches the time zone of your system. But it is "
        "preferable to select the closest city to where you are.\n"
        "Something the translations do not know";
    EXPECT_EQ(EngineText(message).toStdString(), message);
    ASSERT_TRUE(Install("de_DE"));
    EXPECT_EQ(EngineText(message).toStdString(),
              "Die Zeitzone Ihres Systems entspricht:\n"
              "Abstand zu GMT :  1\n"
              "\n"
              "Die Zeitzoneneinstellungen Ihres Systems stimmen nicht überein. Wählen Sie eine "
              "andere Stadt für Eintrag 1 oder ändern Sie die Zeitzone Ihres Systems. Die Stadt "
              "„Norway, Oslo“ könnte für Eintrag 1 gewählt werden, da sie zur Zeitzone Ihres "
              "Systems passt. Besser ist es aber, die Stadt zu wählen, die Ihnen am nächsten "
              "liegt.\n"
              "Something the translations do not know");
    RemoveTranslations();
}

TEST(TranslationLoading, EachKindOfEngineMessageComesOutGermanWithItsValues) {
    // A place the spring change skipped, as the calculator and the map colours refuse it.
    LocalTimeInfo skipped;
    skipped.Kind = LocalTimeKind::Nonexistent;
    skipped.GapFirst = SerialDate::Compose(2024, 3, 31, 2, 0, 0);
    skipped.GapLast = SerialDate::Compose(2024, 3, 31, 2, 59, 59);
    const std::string gap =
        NonexistentTimeMessage(SerialDate::Compose(2024, 3, 31, 2, 30, 0), "Norway, Oslo", skipped);
    struct Case {
        const char* kind;
        std::string english;
        const char* german;
    };
    const Case cases[] = {
        {"planner refusal, a text inside a text", "The Start of City2 is not 0-24",
         "Der Beginn von Stadt 2 liegt nicht zwischen 0 und 24"},
        {"calculator refusal of a skipped time", gap,
         "2024-03-31 02:30:00 gibt es in Norway, Oslo nicht: Die Uhren wurden am 2024-03-31 von "
         "02:00 auf 03:00 gestellt."},
        {"yearly report refusal", "Year must be numerical, '20x8' is not valid",
         "Das Jahr muss eine Zahl sein, „20x8“ ist ungültig"},
        {"map colours", "Timezone 3 'Europe/Atlantis' was not found, skipping",
         "Zeitzone 3 „Europe/Atlantis“ wurde nicht gefunden und wird übersprungen"},
        {"settings at start",
         "The settings file timezone.ini could not be used: it is empty. It has been kept as "
         "timezone.ini.bad.1, and Chronivo starts with new settings.",
         "Die Einstellungsdatei timezone.ini konnte nicht verwendet werden: sie ist leer. Sie "
         "wurde als timezone.ini.bad.1 aufbewahrt, und Chronivo startet mit neuen "
         "Einstellungen."},
        {"options", YearProblem("20x", "To"), "Das Endjahr muss eine Zahl sein"},
        {"table update question", NewVersionQuestion("2024b"),
         "Es gibt eine neue Version der Zeitzonentabelle (Version 2024b).\n"
         "Möchten Sie sie jetzt herunterladen?"},
        {"table update failure, a web address holding markers",
         "The download of https://example.org/%1F%20tables/ failed: Host not found.",
         "Der Download von https://example.org/%1F%20tables/ ist fehlgeschlagen: Host not "
         "found."},
        {"table update failure, a system error inside",
         "The time zone tables (ver. 2024b) were not installed: the tables in use could not be "
         "backed up (No space left on device).\nThe tables in use stay as they are.",
         "Die Zeitzonentabellen (Version 2024b) wurden nicht installiert: die verwendeten "
         "Tabellen konnten nicht gesichert werden (No space left on device).\n"
         "Die verwendeten Tabellen bleiben, wie sie sind."},
        {"tzdata notice reason",
         "the converted table is not usable: Historic.txt holds no zone lines.",
         "die umgewandelte Tabelle ist nicht verwendbar: Historic.txt enthält keine "
         "Zonenzeilen."},
        {"time server far off, its step inside",
         LargeClockStepText(SerialDate::Compose(2024, 7, 1, 12, 0, 0), -(2 * 86400 + 3600)),
         "Der Zeitserver meldet 2024-07-01 12:00:00 UTC, -2 Tage 01:00:00 gegenüber der Uhr "
         "dieses Computers: mehr als ein Tag, was eher auf einen Fehler des Servers als der Uhr "
         "hindeutet."},
        {"fatal error without a frame", "Unexpected sorting error, the program terminates",
         "Unerwarteter Sortierfehler, das Programm wird beendet"},
    };
    EXPECT_EQ(gap,
              "2024-03-31 02:30:00 does not exist in Norway, Oslo: clocks went from 02:00 to 03:00 "
              "on 2024-03-31.");
    for (const Case& c : cases) EXPECT_EQ(EngineText(c.english).toStdString(), c.english) << c.kind;
    const char* const where = "ReadIniFile";
    const char* const description = "Cannot read /tmp/x/timezone.ini: it is a folder, not a file";
    EXPECT_EQ(ErrorBoundary::FatalErrorText(where, description).toStdString(),
              FatalError(where, description).what());

    ASSERT_TRUE(Install("de_DE"));
    for (const Case& c : cases) EXPECT_EQ(EngineText(c.english).toStdString(), c.german) << c.kind;
    // The procedure's name stays as it is; the frame and the description are translated.
    EXPECT_EQ(ErrorBoundary::FatalErrorText(where, description).toStdString(),
              "Fehler in ReadIniFile : /tmp/x/timezone.ini kann nicht gelesen werden: es ist ein "
              "Ordner, keine Datei");
    RemoveTranslations();
}

}  // namespace
}  // namespace chronivo
