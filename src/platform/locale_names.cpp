/*
 * Builds the language list from Qt's locale data and turns a chosen item back into weekday and
 * month names. InstalledLocales packs each language and territory into one integer and writes it
 * at the end of the item's text. LocaleIdOfItem reads that integer back from the text. LocaleNames
 * unpacks it through LocaleOf into a QLocale whose standalone names fill the tables.
 * InstalledLocales and LocaleOf must use the same factor, or ids stop leading back to their
 * locale.
 */
#include "platform/locale_names.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <set>

namespace chronivo {
namespace {

// Decoding works only while territory numbers stay below this factor: 42082 splits into language
// 42082 / 1000 = 42 and territory 42082 % 1000 = 82.
constexpr int kCountryFactor = 1000;

QLocale LocaleOf(int id) {
    return QLocale(static_cast<QLocale::Language>(id / kCountryFactor),
                   static_cast<QLocale::Territory>(id % kCountryFactor));
}

std::string Name(const QString& text) {
    return text.trimmed().toStdString();
}

}  // namespace

std::vector<LocaleItem> InstalledLocales() {
    std::vector<LocaleItem> items;
    std::set<int> seen;
    const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : all) {
        // The C locale names no language, so it is left out of the list.
        if (locale.language() == QLocale::C) continue;
        const int id = int(locale.language()) * kCountryFactor + int(locale.territory());
        // Locales that differ only in script share one language and territory pair; the set keeps
        // the first, so each id is listed once.
        if (!seen.insert(id).second) continue;
        const QString text = QString("%1 (%2)  (%3)")
                                 .arg(QLocale::languageToString(locale.language()),
                                      QLocale::territoryToString(locale.territory()))
                                 .arg(id);
        items.push_back({text, id});
    }
    std::sort(items.begin(), items.end(),
              [](const LocaleItem& a, const LocaleItem& b) { return a.Text < b.Text; });
    return items;
}

int LocaleIdOfItem(const QString& text) {
    // Anchored at the end, so only the final parenthesised number counts and "(Germany)" is never
    // taken for it.
    static const QRegularExpression number(R"(\((\d+)\)$)");
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

NameTables LocaleNames(int id) {
    const QLocale locale = LocaleOf(id);
    NameTables names;
    // The tables are filled from index 1, for weekdays 1 to 7 and months 1 to 12; index 0 is left
    // as it was.
    for (int day = 1; day <= 7; ++day) {  // Qt counts from Monday, as the tables do
        names.LongDayNames[day] = Name(locale.standaloneDayName(day, QLocale::LongFormat));
        names.ShortDayNames[day] = Name(locale.standaloneDayName(day, QLocale::ShortFormat));
    }
    for (int month = 1; month <= 12; ++month) {
        names.LongMonthNames[month] = Name(locale.standaloneMonthName(month, QLocale::LongFormat));
        names.ShortMonthNames[month] =
            Name(locale.standaloneMonthName(month, QLocale::ShortFormat));
    }
    return names;
}

}  // namespace chronivo
