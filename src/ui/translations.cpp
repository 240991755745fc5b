#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace chronivo {

bool InstallTranslations(QCoreApplication& app, const QString& folder, const QLocale& locale) {
    // English is the source text: a user who puts English first gets it, even when a later
    // language in the list has a translation.
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty() || languages.first().startsWith(QStringLiteral("en"))) return false;
    // Parented to the application, so they live exactly as long as it does.
    auto* own = new QTranslator(&app);
    if (!own->load(locale, QStringLiteral("chronivo"), QStringLiteral("_"), folder)) {
        delete own;
        return false;
    }
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(own);
    return true;
}

}  // namespace chronivo
