#include "ui/engine_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace chronivo {

namespace {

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
};

struct Pattern {
    QRegularExpression match;
    const char* source;
};

// The texts with values, each as an expression that takes the values out of the English text.
const std::vector<Pattern>& Patterns() {
    static const std::vector<Pattern> patterns = [] {
        std::vector<Pattern> list;
        static const QRegularExpression marker(QStringLiteral("%[1-9]"));
        for (const char* source : kEngineTexts) {
            const QString text = QString::fromUtf8(source);
            if (!text.contains(marker)) continue;
            // The text around the markers literally, each marker a value.
            QStringList pieces;
            for (const QString& piece : text.split(marker))
                pieces.push_back(QRegularExpression::escape(piece));
            const QString expression = pieces.join(QStringLiteral("(.*)"));
            list.push_back(
                {QRegularExpression(QStringLiteral("^") + expression + QStringLiteral("$"),
                                    QRegularExpression::DotMatchesEverythingOption),
                 source});
        }
        return list;
    }();
    return patterns;
}

QString TranslateLine(const QString& line, int depth) {
    if (line.isEmpty()) return line;
    const QByteArray utf8 = line.toUtf8();
    const QString fixed = QCoreApplication::translate(kContext, utf8.constData());
    if (fixed != line) return fixed;
    if (depth > 2) return line;
    for (const Pattern& pattern : Patterns()) {
        const QRegularExpressionMatch found = pattern.match.match(line);
        if (!found.hasMatch()) continue;
        QString result = QCoreApplication::translate(kContext, pattern.source);
        for (int k = 1; k <= found.lastCapturedIndex(); ++k)
            result = result.arg(TranslateLine(found.captured(k), depth + 1));
        return result;
    }
    return line;
}

}  // namespace

ChangeWords TranslatedChangeWords() {
    const auto words = [](const char* english) {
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
    w.Hour = words(QT_TRANSLATE_NOOP("chronivo::ChangeWords", "%1 hour"));
    w.Hours = words(QT_TRANSLATE_NOOP("chronivo::ChangeWords", "%1 hours"));
    w.Minute = words(QT_TRANSLATE_NOOP("chronivo::ChangeWords", "%1 minute"));
    w.Minutes = words(QT_TRANSLATE_NOOP("chronivo::ChangeWords", "%1 minutes"));
    return w;
}

QString EngineText(const std::string& text) {
    const QString whole = QString::fromStdString(text);
    QStringList lines = whole.split(u'\n');
    for (QString& line : lines) line = TranslateLine(line, 0);
    return lines.join(u'\n');
}

}  // namespace chronivo
