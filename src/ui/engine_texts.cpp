/*
 * Puts the engine's English messages into the user's language after the engine has written them.
 * EngineText splits a message into lines and hands each to TranslateLine. TranslateLine first
 * looks the whole line up as a fixed text; otherwise it tries the regular expressions that
 * Patterns builds once from each entry of kEngineTexts that holds a marker. A matching line gives
 * up its values, each is translated again the same way, and WithValues sets them into the
 * translated pattern. kEngineTexts lists the English sources under the context that the lookups
 * use, so translation tools collect them and the patterns come from the same list.
 */
#include "ui/engine_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace chronivo {

namespace {

// Every lookup of an engine text uses this context. It must stay equal to the context written as a
// literal in each QT_TRANSLATE_NOOP of kEngineTexts, or the translations file would hold the texts
// under a name that translate never asks for.
constexpr const char* kContext = "chronivo::EngineText";

// The engine's fixed texts and the patterns of the texts it builds with values, as the engine
// writes them; the translations file holds their translations. "%1", "%2", ... stand for the
// values.
const char* const kEngineTexts[] = {
    // The check of the system's time zone and the first start's welcome.
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Your system time zone corresponds to:"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Daylight Saving *is* active"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Daylight Saving is *not* active"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "GMT offset :  %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Start date :  %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "End date  :  %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "No Daylight saving for this time zone"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Your Entry 1 '%1' corresponds to:"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "No Daylight saving for this City"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "The City '%1' has the time zone of your system (%2) and could be selected "
                      "for Entry 1. But it is preferable to select the closest city to where you "
                      "are."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "The City '%1' could be selected for Entry 1, because it matches the time "
                      "zone of your system. But it is preferable to select the closest city to "
                      "where you are."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "There is no City in Chronivo that matches the time zone of your system. "
                      "This can happen because the system's time zone data get outdated with "
                      "time."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Your system time zone setting matches!"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "Your system time zone settings don't match. You should select a different "
                      "City for Entry 1, or maybe change the time zone of your system. %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "Entry 1 is '%1', which has the time zone of your system, so the times "
                      "Chronivo shows are right. If you live elsewhere in that time zone, you can "
                      "select your own city for Entry 1 in the Main Window."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "Your first action should be to select your city for Entry 1 in the Main "
                      "Window. Until you do that, the times Chronivo shows for your place may be "
                      "wrong. %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Welcome to Chronivo!"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Please select your location from the list:"),
    // The search's answers.
    QT_TRANSLATE_NOOP("chronivo::EngineText", "No islands found with text '%1'. "),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "No countries or cities found with text '%1'. "),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Note that Search is not case sensitive."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "You might want to search it with 'Search accents' checked so that for "
                      "instance 'Bogotá' will be found when searching for 'Bogota'. If you know "
                      "where the accents should be, searching for 'Bogotá' directly is much "
                      "quicker, instead of using the checkbox. Direct lookup without checkbox "
                      "takes 1-2 seconds, while with checkbox can take up to 30 seconds. If you "
                      "know that you are looking for 'São Bernardo' then searching 'o bernardo' is "
                      "much quicker, especially if you don't know how to type the letter 'ã'."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "Hint: type a city above and click Search and then select from the list "
                      "below."),
    // The reports' refusals: the time calculator, the meeting planner, the yearly report.
    QT_TRANSLATE_NOOP("chronivo::EngineText", "You must choose the cities first"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "The Start of City1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "The End of City1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "The Start of City2"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "The End of City2"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "%1 is not numeric"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "%1 is not 0-24"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Start of City1 must be before End"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Start of City2 must be before End"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Hour(s) be must numerical"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Hour(s) must be less than 24"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Minute(s) must be numerical"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Minute(s) must be less than 60"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Second(s) must be numerical"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Second(s) must be less than 60"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Year must be numerical"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Day of month must be numerical"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Day of month must be less than or equal 31"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Month must be one of the month names"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Please select City by clicking in the box below"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "You selected to show time for a Single City, but you didn't select the "
                      "Single City. Please click on the box below 'Single City' to select the "
                      "city."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "Please define favorites before using them in a report"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Hint: use the Manage Favorites button"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "%1 does not exist in %2: clocks went from %3 to %4 on %5."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "%1 does not exist in %2: clocks went from %3 %4 to %5 %6."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Year must be numerical, '%1' is not valid"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Year must be between 1 and 9999, '%1' is not"),
    // Why a file cannot be read.
    QT_TRANSLATE_NOOP("chronivo::EngineText", "it is a folder, not a file"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "it is a device, not a regular file"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "it is a pipe (FIFO), not a regular file"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "it is a socket, not a regular file"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "it is not a regular file"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "it is larger than %1 bytes, more than such a file can hold"),
    // The world map: its colours and the pointer's place.
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Timezone %1 '%2' was not found, skipping"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Sunrise : %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Sunset  : %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Distance from %1: %2 km"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Dist.%1:%2km"),
    // The folders and the settings at start, and the options.
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "No home folder is known for the user, so Chronivo cannot save its files."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "Chronivo cannot write in its program folder %1 nor in %2, so it cannot "
                      "save its files."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "The settings file %1 could not be used: %2. It could not be moved aside, "
                      "and Chronivo starts with new settings."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "The settings file %1 could not be used: %2. It has been kept as %3, and "
                      "Chronivo starts with new settings."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "it is empty"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "it is not a text file"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "it selects no place to show"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "The settings file %1 is read-only. Chronivo uses the settings it holds, "
                      "but the changes you make now will not be saved in it."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "The setting %1 in timezone.ini cannot be used (%2), so Chronivo uses its "
                      "default instead."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "From Year has to be numeric"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "To Year has to be numeric"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "From Year must be between 1 and 3000"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "To Year must be between 1 and 3000"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "There were more than 9 selected entries, unselecting the last. If you "
                      "need more than 9 entries, consider to use Time Calculator with default "
                      "time (current) and all distinct cities of the world, it will give you the "
                      "time for hundreds of cities. If you want to define a long list of your "
                      "own choice of people/places/cities you can do that with Manage Favorites, "
                      "and then print a report of current time for all of them."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "Error when determining Daylight Saving from registry"),
    // The time zone tables: the home site's check, the downloads, this computer's database.
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "No home site is set (the setting CHV_Server is \"%1\")."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "No internet connection detected"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "The answer of %1 is not a server.inf: %2. Nothing was changed."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "it is larger than %1 bytes"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "it is not text"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "it names no version (an empty file, or a page of another kind such as the "
                      "sign-in page of a network)"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "its %1 is longer than %2 characters"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "its %1 holds control characters"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "The home site names a new address, %1, which is not taken: a new address "
                      "must be a web address reached over https (or over the scheme in use). The "
                      "checks stay with %2."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "The home site has moved to %1; the next check asks there."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "There is a new version of this program (Chronivo ver. %1). Please contact "
                      "your distributor for a new version."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "You could also try %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "Your version of the Time Zone Table (ver. %1) is the same as the file on "
                      "the server. Are you sure you want to download it now?"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "There is a new version of the Time Zone Table (ver. %1)."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Do you want to download it now?"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "The time zone tables (ver. %1) were not installed: %2"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "The tables in use stay as they are."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "the server names its version in a way that is not a file name."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "another Chronivo is installing tables in %1."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "%1 could not be saved in %2: %3."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "city.txt holds no places."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Historic.txt cannot be read."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Historic.txt holds no zone lines."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Historic.txt gives %1 error lines, the first:"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "no longer list %1 of the %2 places of the tables in use, among them "
                      "places you use: %3."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "no longer list %1 of the %2 places of the tables in use."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "no longer list %1 of the %2 places of the tables in use, among them "
                      "places you use: %3"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "no longer list %1 of the %2 places of the tables in use"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "The time zone tables (ver. %1) %2."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "The notes of this version:"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "The server gives no notes for this version."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "(and %1 more lines)"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Install them anyway?"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "the tables in use could not be backed up (%1)."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "The download of %1 was cancelled."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "The download of %1 timed out: the exchange with the server did not finish "
                      "within %2 seconds."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "The download of %1 was refused: the file is larger than %2 bytes."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "The download of %1 timed out: no data for %2 seconds."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "The download of %1 failed: more than %2 redirects."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "The download of %1 failed: the connection closed after %2 of %3 bytes."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "The download of %1 failed: %2."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "the zone %1 of %2 is not in %3"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "the city list of %1 holds no places"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "no temporary folder"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "the city list could not be written: %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "the converted table could not be fitted to the engine: %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "the converted table could not be written: %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "the converted table is not usable: %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "the converted table disagrees with the compiled zones of %1: %2"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "another program is installing tables in %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "the tables in %1 cannot be written: %2"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "the tables in %1 could not be replaced: %2"),
    // Entry 1 against the system's time zone (the main window's notice).
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "Entry 1 '%1' has no time zone data. The system time zone is at %2 now."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "Entry 1 '%1' has no time zone data. The system time zone %2 is at %3 now."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "Entry 1 '%1' is at %2 now. The system time zone is at %3 now. All clocks "
                      "show the right time; offsets from your own place follow entry 1."),
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "Entry 1 '%1' is at %2 now. The system time zone %3 is at %4 now. All "
                      "clocks show the right time; offsets from your own place follow entry 1."),
    // The time server's answer far from this computer's clock; the step ("+2 days 01:00:00").
    QT_TRANSLATE_NOOP("chronivo::EngineText",
                      "The time server gives %1 UTC, %2 from this computer's clock: more than a "
                      "day, which is more likely a fault of the server than of the clock."),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "+%1 day %2"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "+%1 days %2"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "-%1 day %2"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "-%1 days %2"),
    // The descriptions of the fatal errors (the procedure's name before them stays as it is).
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Unknown error"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Fatal error trying to read the flags from %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Unexpected sorting error, the program terminates"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Error while saving Timezone.ini : %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Cannot read %1: %2"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Cannot write %1: %2"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "cannot read %1: %2"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "cannot write %1: %2"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "cannot read %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "No place with index %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "No historic data for %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "The zone lines of %1 do not end with max"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "%1 has no zone line %2"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Format number %1 out of range"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "More than %1 parts in time format \"%2\""),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Overflow: offset %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "%1 in %2 is not a picture"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "%1 line %2: more than %3 flag rows"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "File not found or not readable: %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Cannot replace %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "Not a country table of the map: %1"),
    QT_TRANSLATE_NOOP("chronivo::EngineText", "More than 2000 places named in %1"),
};

// One marked English text: `match` recognises a whole filled-in line and captures its values in
// order, and `source` is the unfilled English text, which is looked up to get the translated
// pattern that is filled in again.
struct Pattern {
    QRegularExpression match;
    const char* source;
};

// The texts with values, each as an expression that takes the values out of the English text.
const std::vector<Pattern>& Patterns() {
    // Built on the first call only and shared afterwards; a function-local static is initialised
    // once even when several threads call at the same time. The list keeps the order of
    // kEngineTexts, and that order decides which pattern wins when a line fits more than one.
    static const std::vector<Pattern> patterns = [] {
        std::vector<Pattern> list;
        // Only one digit after the percent sign counts as a marker, so markers run from %1 to %9.
        // Static, so the expression is compiled once for the whole loop.
        static const QRegularExpression marker(QStringLiteral("%[1-9]"));
        for (const char* source : kEngineTexts) {
            const QString text = QString::fromUtf8(source);
            // Texts without a marker need no expression: TranslateLine finds them by the direct
            // lookup it makes before trying any pattern.
            if (!text.contains(marker)) continue;
            // The text around the markers literally, each marker a value.
            QStringList pieces;
            // Splitting at the markers leaves the literal text between them. Escaping that text
            // makes characters such as the parentheses in "pipe (FIFO)" or the dot in
            // "Dist.%1:%2km" match themselves rather than act as expression syntax. A marker at
            // the start gives an empty first piece, so "%1 is not numeric" becomes "(.*) is not
            // numeric".
            for (const QString& piece : text.split(marker))
                pieces.push_back(QRegularExpression::escape(piece));
            // Each marker becomes one capture group, numbered by its place in the text: "Distance
            // from %1: %2 km" gives "Distance from (.*): (.*) km". WithValues maps capture k to
            // marker %k, which holds because the markers of the texts listed above appear in
            // rising order; a new text must keep that order.
            const QString expression = pieces.join(QStringLiteral("(.*)"));
            // Anchoring at both ends makes the whole line fit, not just a part of it. (.*) is
            // greedy, so where a separator occurs twice the earlier value takes the longer share:
            // "Distance from A: B: 3 km" gives "A: B" and "3". The dot option lets a value hold
            // line-break characters too.
            list.push_back(
                {QRegularExpression(QStringLiteral("^") + expression + QStringLiteral("$"),
                                    QRegularExpression::DotMatchesEverythingOption),
                 source});
        }
        return list;
    }();
    return patterns;
}

// The text with each marker replaced by its value in one pass, so that a value holding "%1" (a
// web address's "%20", a file name) is taken as it is rather than as a marker still to fill.
QString WithValues(const QString& text, const QStringList& values) {
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The digit after the percent sign, or -1 at the end of the text; digitValue gives -1 for
        // a character that is no digit, so only %1 to %9 can pass the check below.
        const int n = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        // A marker without a value is copied as it is: "%3 of %1" with the values x and y becomes
        // "%3 of x", and "%0" or a lone "%" stays unchanged.
        if (text[i] == u'%' && n >= 1 && n <= values.size()) {
            result += values[n - 1];
            // Steps over the digit already used. The loop reads `text`, not `result`, so nothing
            // inserted is read again.
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// Translates one line, trying the direct lookup first and the patterns second; `depth` counts how
// many values deep the call is, starting at 0 from EngineText.
QString TranslateLine(const QString& line, int depth) {
    // An empty line, such as the one between two paragraphs of a message, goes back without a
    // lookup.
    if (line.isEmpty()) return line;
    // translate takes its source as UTF-8 bytes, so the line is converted for the lookup; holding
    // the bytes in `utf8` keeps them alive until translate returns.
    const QByteArray utf8 = line.toUtf8();
    const QString fixed = QCoreApplication::translate(kContext, utf8.constData());
    // translate returns the source itself when the file has no translation for it, so a different
    // text means a fixed text was found. A line that no fixed entry matches, such as one with
    // values filled in, goes on to the patterns.
    if (fixed != line) return fixed;
    // Values are translated one level deeper each time, so patterns are tried on the line, on its
    // values and on their values (depths 0 to 2); at depth 3 only the direct lookup is made. A
    // value can itself be an engine text with values, as when "another Chronivo is installing
    // tables in %1." fills the %2 of "The time zone tables (ver. %1) were not installed: %2". The
    // limit bounds how far such nesting is followed.
    if (depth > 2) return line;
    // The first pattern that fits wins, in the order of kEngineTexts. "cannot read %1: %2" is
    // listed before "cannot read %1", so a line "cannot read x: y" gives two values rather than
    // "x: y" as one.
    for (const Pattern& pattern : Patterns()) {
        const QRegularExpressionMatch found = pattern.match.match(line);
        if (!found.hasMatch()) continue;
        QStringList values;
        // Capture groups are numbered from 1, and each value is translated in turn. A message part
        // set into the text, such as "it is empty" in the settings-file messages, comes out in the
        // user's language. A value that has no translation and fits no pattern, such as a file
        // name, comes back unchanged.
        for (int k = 1; k <= found.lastCapturedIndex(); ++k)
            values.push_back(TranslateLine(found.captured(k), depth + 1));
        // The pattern's English source is looked up, not the line, so one entry in the
        // translations file serves every filled-in form. Without a translation the English pattern
        // comes back, and the line is rebuilt in English around the translated values.
        return WithValues(QCoreApplication::translate(kContext, pattern.source), values);
    }
    // When no fixed text and no pattern fits, the line is shown as the engine wrote it.
    return line;
}

}  // namespace

// Gives the engine its templates for describing a daylight-saving change, translated under the
// context chronivo::ChangeWords. The returned strings still hold their markers, which this
// function does not fill.
ChangeWords TranslatedChangeWords() {
    const auto words = [](const char* english) {
        // toStdString converts to UTF-8, so translated letters outside ASCII reach the engine as
        // UTF-8 bytes.
        return QCoreApplication::translate("chronivo::ChangeWords", english).toStdString();
    };
    ChangeWords w;
    w.Forward =
        words(QT_TRANSLATE_NOOP("chronivo::ChangeWords", "Clocks go forward %1 on %2 at %3 (%4)"));
    w.Back =
        words(QT_TRANSLATE_NOOP("chronivo::ChangeWords", "Clocks go back %1 on %2 at %3 (%4)"));
    //: Weekday, day of the month and month, as in "Sunday 14 March".
    w.Day = words(QT_TRANSLATE_NOOP("chronivo::ChangeWords", "%1 %2 %3"));
    w.SameAs = words(QT_TRANSLATE_NOOP("chronivo::ChangeWords", "; from then the same time as %1"));
    w.Ahead = words(QT_TRANSLATE_NOOP("chronivo::ChangeWords", "; from then %1 ahead of %2"));
    w.Behind = words(QT_TRANSLATE_NOOP("chronivo::ChangeWords", "; from then %1 behind %2"));
    // Singular and plural are separate templates rather than one with a count, so a translation
    // can give each its own wording.
    w.Hour = words(QT_TRANSLATE_NOOP("chronivo::ChangeWords", "%1 hour"));
    w.Hours = words(QT_TRANSLATE_NOOP("chronivo::ChangeWords", "%1 hours"));
    w.Minute = words(QT_TRANSLATE_NOOP("chronivo::ChangeWords", "%1 minute"));
    w.Minutes = words(QT_TRANSLATE_NOOP("chronivo::ChangeWords", "%1 minutes"));
    return w;
}

// Translates a whole engine message as the user sees it; the engine's text is read as UTF-8.
QString EngineText(const std::string& text) {
    const QString whole = QString::fromStdString(text);
    // Each line is looked up by itself, so a message that the engine builds from several texts,
    // one per line, is translated part by part. Splitting keeps empty parts, so the number of
    // lines and the blank lines stay as they were.
    QStringList lines = whole.split(u'\n');
    for (QString& line : lines) line = TranslateLine(line, 0);
    // Joining with the same separator gives the result exactly the line breaks of the input.
    return lines.join(u'\n');
}

}  // namespace chronivo
