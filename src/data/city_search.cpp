/*
 * Folds city text to lower case and plain letters, matches search keys against the lines of a
 * CityTable, and builds the display lines and messages for the results. FoldText walks UTF-8,
 * passes ASCII bytes to one rule and decoded characters to another, and re-encodes the result;
 * LowerCaseText, LCaseNoAccent and SearchFold are three folds of growing reach built on it.
 * CitySearch caches one FoldedLine per city in lines_, at index city - 1, and each pass first
 * calls BringUpToDate so the cache follows the table. The accent and search forms are built only
 * when a pass first needs them, and are dropped when a line's text changes. Search runs a plain
 * pass and then, if nothing was found, an accent pass; Find runs one pass, adds former names and
 * lists each place once per country, city and zone.
 */
#include "data/city_search.h"

#include <algorithm>
#include <set>

#include "base/text_file.h"
#include "data/city_table.h"

namespace chronivo {

// Appended by NothingFoundMessage only when the accent option was off and the search was not for
// islands.
const char* const kAccentSearchHint =
    "You might want to search it with 'Search accents' checked "
    "so that for instance 'Bogotá' will be found when searching for 'Bogota'. If you know where "
    "the accents should be, searching for 'Bogotá' directly is much quicker, instead of "
    "using the checkbox. Direct lookup without checkbox takes 1-2 seconds, while with checkbox "
    "can take up to 30 seconds. If you know that you are looking for 'São Bernardo' then searching "
    "'o bernardo' is much quicker, especially if you don't know how to type the letter 'ã'.";

const char* const kSelectFromListHint =
    "Hint: type a city above and click Search and then select from the list below.";

namespace {

// Picks one to four bytes by the size of c; e.g. 0xE9 is below 0x800, so it becomes 0xC0|3 = 0xC3
// and then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Applies `fold` to every character; ASCII goes through `ascii` without decoding.
template <typename AsciiFold, typename CharFold>
std::string FoldText(std::string_view text, AsciiFold ascii, CharFold fold) {
    // `ascii` gets each ASCII byte as is; `fold` gets each decoded character, and its result is
    // re-encoded, so a fold may change how many bytes a character takes.
    std::string out;
    // Four bytes of slack, because folding can lengthen text: an ASCII apostrophe becomes the
    // two-byte acute sign.
    out.reserve(text.size() + 4);
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ascii(out, static_cast<char>(b));
            ++i;
            continue;
        }
        // Only this branch moves i past a multi-byte character, through NextCodePoint. A negative
        // result carries a byte as -1 - c, which is copied unchanged; e.g. -197 yields byte 196.
        const long c = NextCodePoint(text, i);
        if (c < 0)
            out += static_cast<char>(-1 - c);
        else
            AppendUtf8(out, fold(static_cast<char32_t>(c)));
    }
    return out;
}

bool IsEven(char32_t c) {
    return c % 2 == 0;
}

// Blocks where capitals and small letters alternate: the capital at the even (or odd) code.
char32_t PairedLower(char32_t c, bool capitalIsEven) {
    // A capital maps to the next code, its small letter, and small letters pass unchanged; with
    // capitalIsEven true, 0x1DE becomes 0x1DF and 0x1DF stays.
    return IsEven(c) == capitalIsEven ? c + 1 : c;
}

// The switch holds the pairs whose small letter is not the next code, often far away; the ranges
// after it alternate capital and small.
char32_t LowerLatinExtendedB(char32_t c) {
    switch (c) {
        case 0x181:
            return 0x253;
        case 0x182:
            return 0x183;
        case 0x184:
            return 0x185;
        case 0x186:
            return 0x254;
        case 0x187:
            return 0x188;
        case 0x189:
            return 0x256;
        case 0x18A:
            return 0x257;
        case 0x18B:
            return 0x18C;
        case 0x18E:
            return 0x1DD;
        case 0x18F:
            return 0x259;
        case 0x190:
            return 0x25B;
        case 0x191:
            return 0x192;
        case 0x193:
            return 0x260;
        case 0x194:
            return 0x263;
        case 0x196:
            return 0x269;
        case 0x197:
            return 0x268;
        case 0x198:
            return 0x199;
        case 0x19C:
            return 0x26F;
        case 0x19D:
            return 0x272;
        case 0x19F:
            return 0x275;
        case 0x1A0:
            return 0x1A1;
        case 0x1A2:
            return 0x1A3;
        case 0x1A4:
            return 0x1A5;
        case 0x1A6:
            return 0x280;
        case 0x1A7:
            return 0x1A8;
        case 0x1A9:
            return 0x283;
        case 0x1AC:
            return 0x1AD;
        case 0x1AE:
            return 0x288;
        case 0x1AF:
            return 0x1B0;
        case 0x1B1:
            return 0x28A;
        case 0x1B2:
            return 0x28B;
        case 0x1B3:
            return 0x1B4;
        case 0x1B5:
            return 0x1B6;
        case 0x1B7:
            return 0x292;
        case 0x1B8:
            return 0x1B9;
        case 0x1BC:
            return 0x1BD;
        // Both the capital and the mixed form of each of these triples map to the same small
        // letter.
        case 0x1C4:
        case 0x1C5:
            return 0x1C6;
        case 0x1C7:
        case 0x1C8:
            return 0x1C9;
        case 0x1CA:
        case 0x1CB:
            return 0x1CC;
        case 0x1F1:
        case 0x1F2:
            return 0x1F3;
        case 0x1F4:
            return 0x1F5;
        case 0x1F6:
            return 0x195;
        case 0x1F7:
            return 0x1BF;
        case 0x220:
            return 0x19E;
        case 0x23A:
            return 0x2C65;
        case 0x23B:
            return 0x23C;
        case 0x23D:
            return 0x19A;
        case 0x23E:
            return 0x2C66;
        case 0x241:
            return 0x242;
        case 0x243:
            return 0x180;
        case 0x244:
            return 0x289;
        case 0x245:
            return 0x28C;
        default:
            break;
    }
    // In this range the capitals sit at odd codes, so 0x1CD becomes 0x1CE; in the ranges below
    // they sit at even codes.
    if (c >= 0x1CD && c <= 0x1DC) return PairedLower(c, false);
    if ((c >= 0x1DE && c <= 0x1EF) || (c >= 0x1F8 && c <= 0x21F) || (c >= 0x222 && c <= 0x233) ||
        (c >= 0x246 && c <= 0x24F))
        return PairedLower(c, true);
    return c;
}

char32_t LowerGreek(char32_t c) {
    switch (c) {
        case 0x370:
        case 0x372:
        case 0x376:
            return c + 1;
        case 0x37F:
            return 0x3F3;
        case 0x386:
            return 0x3AC;
        case 0x38C:
            return 0x3CC;
        case 0x38E:
        case 0x38F:
            return c + 63;
        case 0x3CF:
            return 0x3D7;
        case 0x3F4:
            return 0x3B8;
        case 0x3F7:
            return 0x3F8;
        case 0x3F9:
            return 0x3F2;
        case 0x3FA:
            return 0x3FB;
        case 0x3FD:
        case 0x3FE:
        case 0x3FF:
            return c - 0x82;
        default:
            break;
    }
    // These move by 37 and 0x38E..0x38F by 63 (0x38E to 0x3CD), apart from the main run below,
    // which moves by 32 and leaves 0x3A2 as it is.
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
    if (c >= 0x3D8 && c <= 0x3EF) return PairedLower(c, true);
    return c;
}

char32_t LowerCyrillicArmenian(char32_t c) {
    // 0x400..0x40F move by 80 and 0x410..0x42F by 32 (0x410 to 0x430), the middle ranges
    // alternate, and 0x531..0x556 move by 48.
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c == 0x4C0) return 0x4CF;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return PairedLower(c, true);
    if (c >= 0x4C1 && c <= 0x4CE) return PairedLower(c, false);
    if (c >= 0x531 && c <= 0x556) return c + 48;
    return c;
}

// The accent fold of the characters at and above 128 that have a plain letter.
char32_t FoldAccent(char32_t c) {
    // The listed letters of both cases go to their plain letter, with æ and Æ giving 'a'. Anything
    // else only goes through LowerCaseChar, so Ç ends up as ç rather than c.
    switch (c) {
        case U'á':
        case U'à':
        case U'â':
        case U'ã':
        case U'ä':
        case U'å':
        case U'æ':
        case U'Á':
        case U'À':
        case U'Â':
        case U'Ã':
        case U'Ä':
        case U'Å':
        case U'Æ':
            return U'a';
        case U'ç':
            return U'c';
        case U'é':
        case U'è':
        case U'ê':
        case U'ë':
        case U'É':
        case U'È':
        case U'Ê':
        case U'Ë':
            return U'e';
        case U'í':
        case U'ì':
        case U'î':
        case U'ï':
        case U'Í':
        case U'Ì':
        case U'Î':
        case U'Ï':
            return U'i';
        case U'ñ':
            return U'n';
        case U'ó':
        case U'ò':
        case U'ô':
        case U'õ':
        case U'ö':
        case U'ø':
        case U'Ó':
        case U'Ò':
        case U'Ô':
        case U'Õ':
        case U'Ö':
        case U'Ø':
            return U'o';
        case U'ú':
        case U'ù':
        case U'û':
        case U'ü':
        case U'Ú':
        case U'Ù':
        case U'Û':
        case U'Ü':
            return U'u';
        case U'ý':
        case U'ÿ':
        case U'Ý':
        case U'Ÿ':
            return U'y';
        default:
            return LowerCaseChar(c);
    }
}

// The plain letter of each character of Latin Extended-A (U+0100..U+017F); '.' for those
// without one (ĳ, ĸ, ŉ, ŋ, œ, ſ), which are only lower-cased.
constexpr std::string_view kLatinExtendedABase =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii..jjkk.llllllllllnnnnnn...oooooo..rrrrrr"
    "sssssssstttttt"
    "uuuuuuuuuuuuwwyyyzzzzzz.";
// Keeps one entry for each code from U+0100 to U+017F, so the index c - 0x100 in PlainLetter stays
// inside the table.
static_assert(kLatinExtendedABase.size() == 0x80);

// The plain letter of a character with diacritics, for the search's accent folding; 0 when
// it has none. Covers Latin-1, Latin Extended-A, the Vietnamese letters and the marks that
// names write as apostrophes.
char32_t PlainLetter(char32_t c) {
    if (c >= 0xC0 && c < 0x100) {
        if (c == U'ß' || c == U'×' || c == U'÷' || c == U'Ð' || c == U'ð' || c == U'Þ' || c == U'þ')
            return 0;
        // FoldAccent only turns the small ç and ñ into plain letters, so both cases are handled
        // here.
        if (c == U'Ç' || c == U'ç') return U'c';
        if (c == U'Ñ' || c == U'ñ') return U'n';
        const char32_t folded = FoldAccent(c);
        // Only an ASCII result counts as a plain letter; anything still above 0x7F gives 0.
        return folded < 0x80 ? folded : 0;
    }
    if (c >= 0x100 && c < 0x180) {
        // E.g. 0x101 reads index 1, which is 'a'; a '.' entry gives 0, so the caller only
        // lower-cases that character.
        const char base = kLatinExtendedABase[c - 0x100];
        return base == '.' ? char32_t{0} : static_cast<char32_t>(static_cast<unsigned char>(base));
    }
    if (c == 0x1A0 || c == 0x1A1) return U'o';
    if (c == 0x1AF || c == 0x1B0) return U'u';
    if (c >= 0x218 && c <= 0x21B) return c < 0x21A ? U's' : U't';
    // The block is cut at the last code of each vowel: e.g. 0x1EC9 lies past 0x1EC7 and not past
    // 0x1ECB, so it gives 'i'.
    if (c >= 0x1EA0 && c <= 0x1EF9) {
        if (c <= 0x1EB7) return U'a';
        if (c <= 0x1EC7) return U'e';
        if (c <= 0x1ECB) return U'i';
        if (c <= 0x1EE3) return U'o';
        if (c <= 0x1EF1) return U'u';
        return U'y';
    }
    // AppendUtf8 writes 0xB4 as C2 B4, the same two bytes SearchFold writes for an ASCII
    // apostrophe, so all of these apostrophe forms match one another.
    if (c == 0x2018 || c == 0x2019 || c == 0x2BB || c == 0x2BC) return 0xB4;  // the acute sign
    return 0;
}

// Only used on folded text, so capitals need not count; a byte with the top bit set belongs to a
// multi-byte character and counts as a letter.
bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c & 0x80) != 0;
}

// "saint", "st." and "st" as a word before a blank or hyphen all read as "st", so that
// "St John's", "St. John's" and "Saint John's" meet.
std::string JoinSaints(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // Forms are tried only at a word start, so the 'st' inside 'east john' is left alone,
        // because the 'a' before it is a word character.
        if (i == 0 || !IsWordCharacter(text[i - 1])) {
            std::size_t formEnd = 0;
            // 'st.' is tried before 'st' so that its period is dropped.
            for (const std::string_view form : {"saint", "st.", "st"}) {
                const std::size_t end = i + form.size();
                // end < size requires a byte after the form, so a form at the very end stays as
                // written. The blank or hyphen is not consumed, so 'saint-louis' becomes
                // 'st-louis'.
                if (end < text.size() && text.compare(i, form.size(), form) == 0 &&
                    (text[end] == ' ' || text[end] == '-')) {
                    formEnd = end;
                    break;
                }
            }
            // A matched form ends at index 2 or later, so 0 can stand for no match.
            if (formEnd != 0) {
                out += "st";
                i = formEnd;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Up to `count` characters of `line` from the 0-based `start`; empty past its end.
std::string_view Columns(std::string_view line, std::size_t start, std::size_t count) {
    // Checked first because substr throws when start is past the end; a short line gives a short
    // or empty view.
    if (start >= line.size()) return {};
    return line.substr(start, count);
}

}  // namespace

// ---- Folding --------------------------------------------------------------------------------

char32_t LowerCaseChar(char32_t c) {
    // ASCII goes through LowerAscii; Latin-1 capitals 0xC0..0xDE gain 0x20, except 0xD7; codes
    // outside the handled blocks pass unchanged.
    if (c < 0x80) return static_cast<char32_t>(LowerAscii(static_cast<char>(c)));
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20;
    if (c < 0x100) return c;
    // Pairs alternate with even capitals up to 0x137, odd ones from 0x139 and even ones from
    // 0x14A, so 0x100 becomes 0x101 and 0x139 becomes 0x13A; 0x130 and 0x178 map outside their
    // pair.
    if (c <= 0x17F) {
        if (c == 0x130) return U'i';
        if (c == 0x178) return 0xFF;
        if (c <= 0x137) return c == 0x131 ? c : PairedLower(c, true);
        if (c >= 0x139 && c <= 0x148) return PairedLower(c, false);
        if (c >= 0x14A && c <= 0x177) return PairedLower(c, true);
        if (c >= 0x179 && c <= 0x17E) return PairedLower(c, false);
        return c;
    }
    if (c <= 0x24F) return LowerLatinExtendedB(c);
    if (c >= 0x370 && c <= 0x3FF) return LowerGreek(c);
    if (c >= 0x400 && c <= 0x58F) return LowerCyrillicArmenian(c);
    if (c >= 0x1E00 && c <= 0x1EFF) {
        // Maps down to 0xDF. The codes 0x1E96..0x1E9F otherwise stay; the rest of the block
        // alternates with even capitals.
        if (c == 0x1E9E) return 0xDF;
        if (c <= 0x1E95 || c >= 0x1EA0) return PairedLower(c, true);
        return c;
    }
    return c;
}

// Lower case only; accented letters keep their marks, e.g. 'É' becomes 'é'.
std::string LowerCaseText(std::string_view utf8) {
    return FoldText(
        utf8, [](std::string& out, char c) { out += LowerAscii(c); }, LowerCaseChar);
}

// Lower case with FoldAccent's marks dropped. The ASCII apostrophe becomes the acute sign, so
// names written with either one meet.
std::string LCaseNoAccent(std::string_view utf8) {
    return FoldText(
        utf8,
        [](std::string& out, char c) {
            if (c == '\'')
                out += "\xC2\xB4";  // the acute accent sign
            else
                out += LowerAscii(c);
        },
        FoldAccent);
}

// PlainLetter reaches beyond FoldAccent and LowerCaseChar covers letters with no plain form.
// JoinSaints runs on the already folded bytes, which is why it only checks small letters.
std::string SearchFold(std::string_view utf8) {
    return JoinSaints(FoldText(
        utf8,
        [](std::string& out, char c) {
            if (c == '\'')
                out += "\xC2\xB4";  // the acute accent sign
            else
                out += LowerAscii(c);
        },
        [](char32_t c) {
            const char32_t plain = PlainLetter(c);
            return plain != 0 ? plain : LowerCaseChar(c);
        }));
}

// ---- Result lines ---------------------------------------------------------------------------

std::string ResultLine(std::string_view cityLine) {
    // Builds 'NAME [CODE]  (GMT...)'. The name runs from kNameColumn to the end, the bracket comes
    // from columns 59..62 and is left out when they are blank, and the text after GMT comes from
    // columns 0..6.
    std::string out(Columns(cityLine, CityTable::kNameColumn, std::string_view::npos));
    const std::string_view codeAndCapital = TrimBlanks(Columns(cityLine, 59, 4));
    if (!codeAndCapital.empty()) {
        out += " [";
        // Only ASCII small letters are raised, by subtracting 32.
        for (char c : codeAndCapital) out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
        out += ']';
    }
    out += "  (GMT";
    out += TrimBlanks(Columns(cityLine, 0, 7));
    out += ')';
    // A nonblank text in columns 8..11 adds a blank and the registered sign, written as two UTF-8
    // bytes.
    if (!TrimBlanks(Columns(cityLine, 8, 4)).empty()) out += " \xC2\xAE";  // the registered sign
    return out;
}

std::string NameOfResultLine(std::string_view resultLine) {
    // Undoes ResultLine; a line without '(GMT' yields an empty name.
    const auto gmt = resultLine.find("(GMT");
    if (gmt == std::string_view::npos) return {};
    // Drops the two blanks ResultLine puts before '(GMT', then the blank and the bracket, so 'Abc
    // [XY]  (GMT...' gives 'Abc'. The ternaries stop gmt - 2 and bracket - 1 from wrapping below
    // zero.
    std::string_view name = resultLine.substr(0, gmt >= 2 ? gmt - 2 : 0);
    const auto bracket = name.find('[');
    if (bracket != std::string_view::npos) name = name.substr(0, bracket >= 1 ? bracket - 1 : 0);
    return std::string(name);
}

int CityOfResultLine(const CityTable& table, std::string_view resultLine) {
    const std::string name = NameOfResultLine(resultLine);
    // 0 when no name could be read; otherwise whatever the table's GetCountryBinary gives for that
    // name.
    return name.empty() ? 0 : table.GetCountryBinary(name);
}

std::vector<std::string> SortedResultLines(const CityTable& table, const std::vector<int>& cities) {
    std::vector<std::string> lines;
    lines.reserve(cities.size());
    // City numbers are 1-based, as CityLine takes them; the sort then orders the lines by their
    // text, not by city number.
    for (int city : cities) lines.push_back(ResultLine(table.CityLine(city)));
    // UTF-8 byte order is code point order.
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::vector<int> ListedCities(const CityTable& table, bool useAllCities) {
    std::vector<int> cities;
    cities.reserve(static_cast<std::size_t>(table.CityCount()));
    // Covers every city from 1 to CityCount; aliases are kept only when useAllCities is set.
    for (int i = 1; i <= table.CityCount(); ++i)
        if (useAllCities || !table.CityIsAlias(i)) cities.push_back(i);
    return cities;
}

// ---- Search ---------------------------------------------------------------------------------

void CitySearch::BringUpToDate(const CityTable& table) {
    // Entry k belongs to city k + 1. A shrunk table drops the tail, and new entries start with an
    // empty lower, which forces a fold below.
    const auto count = static_cast<std::size_t>(table.CityCount());
    lines_.resize(count);
    // Comparing a line with its copy is far cheaper than folding it again, so only the lines
    // that changed (a new read, refilled zone columns) are folded anew.
    for (std::size_t k = 0; k < count; ++k) {
        const int city = static_cast<int>(k) + 1;
        FoldedLine& line = lines_[k];
        // Read again on every call, including for lines whose text has not changed.
        line.isAlias = table.CityIsAlias(city);
        const std::string& source = table.CityLine(city);
        if (line.source.size() == source.size() && line.source == source && !line.lower.empty())
            continue;
        line.source = source;
        line.lower = LowerCaseText(source);
        // The accent and search forms are only cleared here; AccentPass and Find rebuild them on
        // first need, so a changed line never keeps an old fold.
        line.folded.clear();
        line.foldedReady = false;
        line.search.clear();
        line.searchReady = false;
    }
}

std::vector<int> CitySearch::PlainPass(const CityTable& table, std::string_view lowerKey,
                                       bool useAllCities) {
    // Substring match of the lower-cased key in each lower-cased line; returns 1-based city
    // numbers in table order.
    BringUpToDate(table);
    std::vector<int> found;
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        const FoldedLine& line = lines_[k];
        if (line.isAlias && !useAllCities) continue;
        if (line.lower.find(lowerKey) != std::string::npos)
            found.push_back(static_cast<int>(k) + 1);
    }
    return found;
}

std::vector<int> CitySearch::AccentPass(const CityTable& table, std::string_view foldedKey,
                                        bool useAllCities) {
    // Works like PlainPass, but against the LCaseNoAccent form, which is built on first need and
    // kept until the line changes.
    BringUpToDate(table);
    std::vector<int> found;
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        FoldedLine& line = lines_[k];
        if (line.isAlias && !useAllCities) continue;
        if (!line.foldedReady) {
            line.folded = LCaseNoAccent(line.source);
            line.foldedReady = true;
        }
        if (line.folded.find(foldedKey) != std::string::npos)
            found.push_back(static_cast<int>(k) + 1);
    }
    return found;
}

CitySearch::Result CitySearch::Search(const CityTable& table, std::string_view text, bool accents,
                                      bool useAllCities) {
    Result result;
    // The accent pass runs only when the plain pass found nothing and accents is set; result.key
    // then holds the accent key, so callers see the key of the last pass.
    result.key = LowerCaseText(text);
    result.cities = PlainPass(table, result.key, useAllCities);
    if (result.cities.empty() && accents) {
        result.key = LCaseNoAccent(text);
        result.accentPassRan = true;
        result.cities = AccentPass(table, result.key, useAllCities);
    }
    return result;
}

void CitySearch::SetFormerNames(std::vector<FormerName> names) {
    // Replaces any earlier list. Each name is stored in SearchFold form, so Find can compare it
    // with its key directly; its city number is kept as given.
    formerNames_.clear();
    for (FormerName& former : names) formerNames_.push_back({SearchFold(former.name), former.city});
}

namespace {

// A place's city as the search compares it: folded, without a trailing " city" ("Ho Chi Minh
// City" is Ho Chi Minh).
std::string CityKey(std::string_view name) {
    // The city is the text after the last ', ', or the whole name when there is none; 'X, Foo
    // City' folds to 'foo city' and then loses ' city' to give 'foo'.
    const std::size_t comma = name.rfind(", ");
    std::string key = SearchFold(comma == std::string_view::npos ? name : name.substr(comma + 2));
    constexpr std::string_view kCity = " city";
    if (key.size() > kCity.size() &&
        key.compare(key.size() - kCity.size(), kCity.size(), kCity) == 0)
        key.resize(key.size() - kCity.size());
    return key;
}

std::string_view CountryOf(std::string_view name) {
    const std::size_t comma = name.rfind(", ");
    // Empty when the name has no ', ', so all such names share the same empty country.
    return comma == std::string_view::npos ? std::string_view() : name.substr(0, comma);
}

}  // namespace

CitySearch::Result CitySearch::Find(const CityTable& table, std::string_view text,
                                    bool exactAccents, bool useAllCities) {
    // One pass, unlike Search: with exactAccents, the key and lines are compared in LowerCaseText
    // form, otherwise in SearchFold form. An empty key is found in every line that is kept.
    BringUpToDate(table);
    Result result;
    result.key = exactAccents ? LowerCaseText(text) : SearchFold(text);
    result.accentPassRan = !exactAccents;
    std::vector<bool> found(lines_.size(), false);
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        FoldedLine& line = lines_[k];
        if (line.isAlias && !useAllCities) continue;
        if (!exactAccents && !line.searchReady) {
            line.search = SearchFold(line.source);
            line.searchReady = true;
        }
        found[k] = (exactAccents ? line.lower : line.search).find(result.key) != std::string::npos;
    }
    // Former names count only in folded mode with a nonempty key, and a match marks their current
    // city. A city of 0 or below wraps to a huge index and, like a hidden alias, is skipped.
    if (!exactAccents && !result.key.empty()) {
        for (const FoldedFormerName& former : formerNames_) {
            const auto k = static_cast<std::size_t>(former.city - 1);
            if (k >= lines_.size() || (lines_[k].isAlias && !useAllCities)) continue;
            if (former.folded.find(result.key) != std::string::npos) found[k] = true;
        }
    }

    // One place under two names in one zone ("Ho Chi Minh" and its alias "Ho Chi Minh City")
    // is listed once, under its distinct city's name.
    std::set<std::string> identities;  // country, city key and zone of each place kept
    // Pass 0 takes distinct cities and pass 1 aliases, so when both match with the same identity,
    // the distinct city claims it first and the alias is dropped.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t k = 0; k < lines_.size(); ++k) {
            if (!found[k] || lines_[k].isAlias != (pass == 1)) continue;
            const int city = static_cast<int>(k) + 1;
            const std::string_view name = table.Name(city);
            std::string identity = std::string(CountryOf(name)) + '\n' + CityKey(name) + '\n' +
                                   std::to_string(table.CityZoneNumber(city));
            // insert reports false for an identity already kept, so only the first place with each
            // identity is listed.
            if (identities.insert(std::move(identity)).second) result.cities.push_back(city);
        }
    }
    // The two passes add cities out of order, so they are sorted back into table order.
    std::sort(result.cities.begin(), result.cities.end());
    return result;
}

std::string NothingFoundMessage(std::string_view searchText, std::string_view lastKey, bool accents,
                                bool islands, std::string_view islandName) {
    std::string message;
    // The message names either the island text or the typed text; lastKey is the key of the last
    // pass, such as Search's result.key.
    if (islands)
        message = "No islands found with text '" + std::string(islandName) + "'. ";
    else
        message = "No countries or cities found with text '" + std::string(searchText) + "'. ";
    // Differs whenever folding changed the text: 'Paris' against the key 'paris' adds the case
    // note, while typing 'paris' leaves it out.
    if (searchText != lastKey) message += "\nNote that Search is not case sensitive.";
    // The accent hint is offered only while the accent option is off, and never for islands.
    if (!accents && !islands) message += std::string("\n\n") + kAccentSearchHint;
    return message;
}

}  // namespace chronivo
