#pragma once

// Finding places by a piece of text: the case and accent folding of texts, the result line a
// list shows for a place (and the way back from it to the place), and the scans over the city
// table that the search window runs.

#include <string>
#include <string_view>
#include <vector>

#include "data/zone_ids.h"

namespace chronivo {

class CityTable;

// The lower-case form of a UTF-8 text, character by character (ASCII, Latin, Greek, Cyrillic
// and Armenian capitals; everything else stays as it is). Bytes that are not valid UTF-8 are
// kept unchanged.
std::string LowerCaseText(std::string_view utf8);

// The lower-case form of one code point.
char32_t LowerCaseChar(char32_t c);

// The accent-folded form: the apostrophe becomes the acute accent sign "´" (so a typed
// apostrophe matches the sign the city list uses inside names, and the reverse), the
// Latin-1 vowels with accents, "ç", "ñ", "ý" and "ÿ" fold to their plain letter, and every
// other character becomes its lower-case form.
std::string LCaseNoAccent(std::string_view utf8);

// The search's folded form: lower case; every letter with diacritics of the Latin scripts
// (Latin-1, Latin Extended-A, Vietnamese) as its plain letter; apostrophes and the marks
// written for them as the acute accent sign; and "Saint", "St." and "St" before a blank or
// hyphen as "st".
std::string SearchFold(std::string_view utf8);

// The line a list shows for a place, made from its city line: the name, " [" code and
// capital mark "]" (when not blank), "  (GMT" offset ")", and " ®" when the place has
// daylight saving. For example "Denmark, Copenhagen [DNK_]  (GMT+1) ®".
std::string ResultLine(std::string_view cityLine);

// The place's name in a result line: the text before the two blanks and "(GMT", cut before
// the blank and "[" when there is one. A text without "(GMT" gives an empty name.
std::string NameOfResultLine(std::string_view resultLine);

// The CityIndex of the place a result line shows; 0 when no place has that name.
int CityOfResultLine(const CityTable& table, std::string_view resultLine);

// The result lines of `cities` in the lists' order (by character code).
std::vector<std::string> SortedResultLines(const CityTable& table, const std::vector<int>& cities);

// Every place a full list shows: all of them, or the distinct cities only.
std::vector<int> ListedCities(const CityTable& table, bool useAllCities);

// The search of the search window (the plain pass and the accent pass). The folded texts of
// the city lines are kept between searches and brought up to date line by line whenever the
// table has been read again or its zone columns were refilled.
class CitySearch {
public:
    struct Result {
        // The search key the places were matched with: the lower-case text, or its folded
        // form when the accent pass ran.
        std::string key;
        bool accentPassRan = false;
        // The places found, in table order.
        std::vector<int> cities;
    };

    // Places whose lower-case line contains the lower-case text; when none does and
    // `accents` is set, places whose folded line contains the folded text. Alias cities take
    // part only with `useAllCities`. The text is used as typed (not trimmed).
    Result Search(const CityTable& table, std::string_view text, bool accents, bool useAllCities);

    // The search the search window lists and chronivo-cli search prints: places whose folded
    // line (SearchFold) or former name contains the folded text; with `exactAccents`, places
    // whose lower-case line contains the lower-case text. A place found under two names in
    // one zone is listed once. Alias cities take part only with `useAllCities`.
    Result Find(const CityTable& table, std::string_view text, bool exactAccents,
                bool useAllCities);

    // The former names Find also looks at (ZoneIdMap::FormerNames).
    void SetFormerNames(std::vector<FormerName> names);

    // The two passes on their own.
    std::vector<int> PlainPass(const CityTable& table, std::string_view lowerKey,
                               bool useAllCities);
    std::vector<int> AccentPass(const CityTable& table, std::string_view foldedKey,
                                bool useAllCities);

private:
    struct FoldedLine {
        std::string source;  // the city line the folded texts were made from
        std::string lower;
        std::string folded;  // made on the first accent pass that needs it
        bool foldedReady = false;
        std::string search;  // SearchFold of the line, made when Find first needs it
        bool searchReady = false;
        bool isAlias = false;
    };
    struct FoldedFormerName {
        std::string folded;
        int city = 0;
    };

    void BringUpToDate(const CityTable& table);

    std::vector<FoldedLine> lines_;  // index = CityIndex - 1
    std::vector<FoldedFormerName> formerNames_;
};

// The message of a search that found nothing. `searchText` is the text as typed, `lastKey`
// the key of the last pass; `islandName` serves the islands-only search.
std::string NothingFoundMessage(std::string_view searchText, std::string_view lastKey, bool accents,
                                bool islands, std::string_view islandName);

// The hint at the end of the nothing-found message, and the second line of the
// no-selection messages.
extern const char* const kAccentSearchHint;
extern const char* const kSelectFromListHint;

}  // namespace chronivo
