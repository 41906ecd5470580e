/*
 * Works out which calculator input each column of a file's header gives, and lets the user change
 * that by hand. The constructor reads the header once. A column that names an input is tied by
 * name. A column that looks like a misspelt input name or caption is flagged, and so is one that
 * names a result. That first reading is kept in m_read, so that later hand changes can be undone
 * back to it. Every change ends with settleRepeats, which marks a second column claiming the same
 * input as Repeated. columnOfInput, problem, handTies and copiedByHand then read the settled ties.
 */
#include "FileColumnTies.h"

#include "ColumnMap.h"
#include "ColumnNames.h"

namespace {

// True when the header looks like a misspelling of the input's value name or of any of its
// captions.
bool looksMeantFor(std::string_view header, const InputColumn &input)
{
    if (columnnames::looksMisspelt(header, input.valueName))
        return true;
    for (const char *caption : input.captions) {
        if (columnnames::looksMisspelt(header, caption))
            return true;
    }
    return false;
}

// "error" counts as a result name, along with each output's value name.
bool namesResult(std::string_view header, const CalculatorAdapter &calculator)
{
    if (namesColumn(header, "error"))
        return true;
    for (const OutputColumn &output : calculator.outputs()) {
        if (namesColumn(header, output.valueName))
            return true;
    }
    return false;
}

} // namespace

// Only blanks and tabs are trimmed; a header of nothing but these becomes empty.
std::string_view trimmedHeader(std::string_view header)
{
    while (!header.empty() && (header.front() == ' ' || header.front() == '\t'))
        header.remove_prefix(1);
    while (!header.empty() && (header.back() == ' ' || header.back() == '\t'))
        header.remove_suffix(1);
    return header;
}

FileColumnTies::FileColumnTies(const std::vector<std::string> &header, const CalculatorAdapter &calculator)
    : m_calculator(&calculator)
    , m_header(header)
    , m_ties(header.size())
{
    const std::vector<InputColumn> &inputs = calculator.inputs();
    for (std::size_t column = 0; column < header.size(); ++column) {
        Tie &tie = m_ties[column];
        // An exact name takes precedence: the misspelling and result checks run only for columns
        // that name no input.
        tie.input = inputNamed(header[column], inputs);
        if (tie.input >= 0) {
            tie.how = How::ByName;
            continue;
        }
        for (const InputColumn &input : inputs) {
            // Each candidate input is listed. Example: a header close to both A and B leaves meant
            // as "A or B".
            if (looksMeantFor(header[column], input))
                tie.meant += (tie.meant.empty() ? "" : " or ") + std::string(input.valueName);
        }
        // A likely misspelling outranks a result name; a column that is neither keeps the tie's
        // default how and input.
        if (!tie.meant.empty())
            tie.how = How::LooksMisspelt;
        else if (namesResult(header[column], calculator))
            tie.how = How::NamesResult;
    }
    settleRepeats();
    // m_read is taken after settling, so the first reading already marks duplicate names as
    // Repeated.
    m_read = m_ties;
}

void FileColumnTies::settleRepeats()
{
    // The batch ties the columns tied by hand first, then the others by
    // their names, and refuses a second column for an input. A column
    // copied by hand is still tied by its name at that point (it is let go
    // only once the header is read), so it counts as well.
    for (std::size_t column = 0; column < m_ties.size(); ++column) {
        Tie &tie = m_ties[column];
        // The marks from the last settle are cleared first. A column that was Repeated in the
        // first reading goes back to a by-name tie on its input. Any other Repeated column goes
        // back to its first reading.
        if (tie.how == How::Repeated)
            tie = m_read[column].how == How::Repeated ? Tie {m_read[column].input, How::ByName, {}} : m_read[column];
    }
    std::vector<bool> given(m_calculator ? m_calculator->inputs().size() : 0, false);
    // Two passes: hand ties claim their inputs before any other column, so a name tie to the same
    // input becomes the repeat.
    for (const bool byHand : {true, false}) {
        for (std::size_t column = 0; column < m_ties.size(); ++column) {
            Tie &tie = m_ties[column];
            if ((tie.how == How::ByHand) != byHand)
                continue;
            const int claimed = tie.how == How::CopiedByHand ? m_read[column].input : tie.input;
            // Misspelt, result-name and untied columns claim nothing.
            if (claimed < 0 || (tie.how != How::ByHand && tie.how != How::ByName && tie.how != How::CopiedByHand))
                continue;
            const auto input = static_cast<std::size_t>(claimed);
            // The first claimant keeps the input and later ones are marked. Example: columns 0 and
            // 3 both name input 2 and neither is tied by hand, so column 3 becomes Repeated.
            if (given[input])
                tie = {claimed, How::Repeated, {}};
            given[input] = true;
        }
    }
}

void FileColumnTies::tieByHand(std::size_t column, int input)
{
    // An out-of-range column is ignored and nothing is settled.
    if (column >= m_ties.size())
        return;
    Tie &tie = m_ties[column];
    if (input < 0) {
        // Only a column the header ties by name can be copied instead; one
        // the batch refuses to copy (misspelt, a result's name, a repeat)
        // stays as the header reads it until it is tied.
        if (tie.how == How::ByName || tie.how == How::ByHand)
            tie = m_read[column].how == How::ByName ? Tie {-1, How::CopiedByHand, {}} : m_read[column];
        settleRepeats();
        return;
    }
    for (std::size_t other = 0; other < m_ties.size(); ++other) {
        if (other == column || m_ties[other].input != input)
            continue;
        // A tie by hand moves; a column that names the input keeps it, and
        // the two then give it twice until one is tied elsewhere.
        if (m_ties[other].how == How::ByHand)
            m_ties[other] = m_read[other].input < 0 ? m_read[other] : Tie {-1, How::CopiedByHand, {}};
    }
    // meant is cleared, so a column tied by hand no longer reports a misspelling.
    tie = {input, How::ByHand, {}};
    settleRepeats();
}

std::vector<int> FileColumnTies::columnOfInput() const
{
    // Indexed by input, with -1 where no column gives it; Repeated columns are skipped, so each
    // input maps to the column that kept it.
    std::vector<int> columns(m_calculator ? m_calculator->inputs().size() : 0, -1);
    for (std::size_t column = 0; column < m_ties.size(); ++column) {
        const Tie &tie = m_ties[column];
        if (tie.input >= 0 && tie.how != How::Repeated)
            columns[static_cast<std::size_t>(tie.input)] = static_cast<int>(column);
    }
    return columns;
}

bool FileColumnTies::givesInput(std::size_t input) const
{
    // The whole map is built for one lookup; an input index past its end gives false.
    const std::vector<int> columns = columnOfInput();
    return input < columns.size() && columns[input] >= 0;
}

std::string FileColumnTies::problemOf(std::size_t column) const
{
    const Tie &tie = m_ties[column];
    // column must be below the header's size, since m_ties and m_header have one entry per header
    // column.
    const std::string name = "\"" + std::string(trimmedHeader(m_header[column])) + "\"";
    switch (tie.how) {
    case How::LooksMisspelt:
        return "The column " + name + " looks like " + tie.meant
            + " misspelt. Tie it to the input it gives, or rename it in the file.";
    case How::NamesResult:
        return "The column " + name
            + " has the name of a result column. Tie it to the input it gives, or rename it in the file.";
    case How::Repeated:
        return "The column " + name + " gives " + m_calculator->inputs()[static_cast<std::size_t>(tie.input)].valueName
            + ", as another column does. Tie one of them to another input.";
    default:
        return {};
    }
}

std::string FileColumnTies::problem() const
{
    // Only the first column with a problem is reported, in column order. The no-input message
    // comes only when no column has a problem.
    for (std::size_t column = 0; column < m_ties.size(); ++column) {
        std::string problem = problemOf(column);
        if (!problem.empty())
            return problem;
    }
    bool anyInput = false;
    for (const Tie &tie : m_ties)
        anyInput = anyInput || tie.input >= 0;
    if (!anyInput && m_calculator)
        return std::string("No column is tied to an input of the ") + m_calculator->title()
            + ". Is the header row missing, or is it a file for another calculator?";
    return {};
}

std::vector<ColumnTie> FileColumnTies::handTies() const
{
    std::vector<ColumnTie> ties;
    for (std::size_t column = 0; column < m_ties.size(); ++column) {
        // Each hand tie is given as the trimmed header text and the input's value name.
        if (m_ties[column].how == How::ByHand)
            ties.push_back({std::string(trimmedHeader(m_header[column])),
                m_calculator->inputs()[static_cast<std::size_t>(m_ties[column].input)].valueName});
    }
    return ties;
}

std::vector<std::size_t> FileColumnTies::copiedByHand() const
{
    std::vector<std::size_t> columns;
    for (std::size_t column = 0; column < m_ties.size(); ++column) {
        // The copied columns' indexes, in column order.
        if (m_ties[column].how == How::CopiedByHand)
            columns.push_back(column);
    }
    return columns;
}
