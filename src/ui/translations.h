#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace chronivo {

// The folder below the program folder that holds the compiled translations (chronivo_de.qm, ...).
inline constexpr const char* kTranslationsFolder = "translations";

// Installs on `app` the program's translation for the language of `locale`, read from `folder`
// (chronivo_LANG.qm; "de_AT" falls back to "de"), and with it Qt's own translation of its
// standard dialogs and buttons. Qt's is installed only together with the program's, so that a
// language Chronivo does not speak leaves every window in English rather than half translated.
// Returns whether the program's translation was found; English needs none (it is the source).
bool InstallTranslations(QCoreApplication& app, const QString& folder, const QLocale& locale);

}  // namespace chronivo
