#pragma once

#include "CitedSteps.h"
#include "ShownFigure.h"
#include "Working.h"

#include <QString>

#include <array>
#include <string>
#include <vector>

// The working as a reader sees it: numbered lines, each headed by the
// caption of its value, with the figures it used (each saying where it came
// from) and the arithmetic written out so that it can be keyed into a
// calculator, the rounding or cut said where it happens. Made only when
// shown or written: recording holds names and numbers, the sentences come
// from here. The text is part of the program's interface: a change to it is
// a deliberate one.
namespace working {

enum class Language {
    English,
    Afrikaans,
};

// Where a batch row's settings came from: the header of the row's column for
// a setting the row gave, null for one taken from the settings store.
struct SettingOrigins
{
    std::array<const char *, SettingCount> column {};
};

struct TextOptions
{
    bool showFolded = false; // also the steps that add nothing
    Language language = Language::English;
    const SettingOrigins *origins = nullptr; // null: every setting from the Setup panel's store
};

// The line each step is printed on, 1, 2, 3 ... as printed; 0 for a step
// left out. A step that adds nothing is left out unless asked for, unless a
// printed step cites it or it holds a setting. cited: found for this working.
void numberLines(const Working &working, bool showFolded, const CitedSteps &cited, std::vector<int> &lines);

// The text as UTF-8, appended to out: the quick form for the batch.
void appendWorkingText(std::string &out, const Working &working, const TextOptions &options);
// One batch row's working in English, as UTF-8 (the batch's "working"
// column and the second sheet of a workbook).
std::string workingTextUtf8(const Working &working, const SettingOrigins *origins = nullptr);

QString workingText(const Working &working, const TextOptions &options);
QString workingText(const Working &working, bool showFolded, Language language = Language::English);

// The caption of a step's value ("Taxable income for the year"), in the
// language; the value name itself for one without a caption.
const char *stepCaption(const Step &step, Language language);

// A step's amount as the window shows it: its decimals, rounded or cut down.
inline figures::FigureFormat stepFormat(const Step &step, figures::Grouping grouping = figures::Grouping::Plain)
{
    return {step.decimals, grouping, step.shownCutDown ? figures::Cut::Down : figures::Cut::Nearest};
}

// The figures as the working writes them: grouped, with every decimal the
// value holds beyond the least it is shown with (up to six).
std::size_t writeHeldFigure(double value, int leastDecimals, char *out);

} // namespace working
