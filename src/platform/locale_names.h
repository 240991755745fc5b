#pragma once

#include <QString>
#include <vector>

#include "engine/name_tables.h"

namespace chronivo {

// A language the system's locale data know, as the language window lists it.
struct LocaleItem {
    QString Text;  // "German (Germany)  (42082)"
    int Id = 0;
};

// Every language and country pair of Qt's locale data (CLDR), each once, sorted by text. The
// number in parentheses is language * 1000 + country in Qt's numbering, which stays the same
// from one run to the next and leads back to the locale.
std::vector<LocaleItem> InstalledLocales();

// The identifier at the end of an item's text ("...  (42082)"); -1 when there is none.
int LocaleIdOfItem(const QString& text);

// The standalone weekday and month names, long and short, of the locale `id` stands for.
NameTables LocaleNames(int id);

}  // namespace chronivo
