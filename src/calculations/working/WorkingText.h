#pragma once

#include "Working.h"

#include <QJsonArray>
#include <QString>

// The working as a reader sees it: numbered lines, each with its amount,
// its sentence and the figures it used, grouped as the windows show them;
// and as JSON for a program that reads it. Both are part of the program's
// interface: a change to either is a deliberate one.
namespace working {

enum class Language {
    English,
    Afrikaans,
};

// Steps are numbered by their place in the whole working, so a folded step
// leaves a gap and "line 4" means the same with or without the folded ones.
QString workingText(const Working &working, bool showFolded, Language language = Language::English);

// Every step, folded ones included (marked "addsNothing").
QJsonArray workingJson(const Working &working);

} // namespace working
