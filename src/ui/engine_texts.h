#pragma once

#include <QString>
#include <string>

#include "reports/upcoming_changes.h"

namespace chronivo {

// An engine message (plain English, built without Qt) in the user's language. The whole text is
// looked up first, then each of its lines: a line is either a known fixed text or matches a
// known pattern, whose values ("'%1'") are themselves translated where they are known texts, so
// that a sentence built into another comes out translated too. Whatever no translation knows
// (place names, file names, messages of rare errors) stays as the engine wrote it.
QString EngineText(const std::string& text);

// The words of the clock-change sentences in the user's language.
ChangeWords TranslatedChangeWords();

}  // namespace chronivo
