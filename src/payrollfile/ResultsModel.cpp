/*
 * Shows a run's rows as a Qt table: the file's columns, then one column per calculator output,
 * then the error column last. The rows live in a ResultStore, and m_view holds the store rows
 * shown, in shown order, after the errors-only filter, the name filter and any sort. Every view
 * row is therefore mapped back to its store row before it is read. start sets up a run, append
 * adds rows as chunks arrive, and the filters and sort rebuild or reorder m_view.
 */
#include "ResultsModel.h"

#include "FieldParsing.h"
#include "ShownFigure.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

// Lowers ASCII letters only; other bytes, UTF-8 ones included, are left as they are.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A case-blind substring search: text is lowered here, but word must already be lower case, as
// setNameFilter makes it; "lee" is found in "Ann LEE".
bool containsWord(std::string_view text, const std::string &word)
{
    if (word.size() > text.size())
        return false;
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
        std::size_t i = 0;
        while (i < word.size() && lower(text[at + i]) == word[i])
            ++i;
        if (i == word.size())
            return true;
    }
    return false;
}

// Case-blind byte order with a shorter prefix first: "ab" comes before "ABC", and "Abd" after
// "abc"; the result is 0 only for texts that differ at most in case.
int compareText(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char x = lower(a[i]);
        const char y = lower(b[i]);
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The background of every row that has an error.
const QColor kErrorBackground(255, 228, 225);

} // namespace

ResultsModel::ResultsModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

void ResultsModel::start(const CalculatorAdapter &calculator, const std::vector<std::string> &header,
    const std::vector<int> &columnOfInput, DecimalMark mark)
{
    // A reset rather than row removals, since the columns change with the calculator and header.
    beginResetModel();
    m_store.reset(calculator.outputs().size());
    m_header = header;
    m_outputs = calculator.outputs();
    m_mark = mark;
    // columnOfInput is indexed by input and gives a column or -1; this turns it around so each
    // file column holds its tied input or null.
    m_inputOfColumn.assign(header.size(), nullptr);
    for (std::size_t input = 0; input < columnOfInput.size(); ++input) {
        if (columnOfInput[input] >= 0)
            m_inputOfColumn[static_cast<std::size_t>(columnOfInput[input])] = &calculator.inputs()[input];
    }
    m_nameColumns.clear();
    // Name searches look in every column not tied to a numeric input, meaning untied columns and
    // text inputs.
    for (std::size_t column = 0; column < header.size(); ++column) {
        const InputColumn *input = m_inputOfColumn[column];
        if (!input || input->rule.kind == FieldRule::Text)
            m_nameColumns.push_back(static_cast<int>(column));
    }
    // The errors-only switch and the name words are kept, so they apply to the new run's rows too;
    // the sort is dropped.
    m_view.clear();
    m_errorRows = 0;
    m_sortColumn = -1;
    endResetModel();
}

void ResultsModel::append(std::unique_ptr<ResultChunk> chunk)
{
    if (!chunk || chunk->rowCount() == 0)
        return;
    const std::size_t first = m_store.rowCount();
    m_store.append(std::move(chunk));
    std::vector<std::uint32_t> added;
    // The error count covers every new row, whether shown or not.
    for (std::size_t row = first; row < m_store.rowCount(); ++row) {
        if (m_store.hasError(row))
            ++m_errorRows;
        if (shown(row))
            added.push_back(static_cast<std::uint32_t>(row));
    }
    if (added.empty())
        return;
    // Shown new rows go at the end of the view even under a sort, and take their sorted places
    // only when the view is sorted again.
    const int at = static_cast<int>(m_view.size());
    beginInsertRows({}, at, at + static_cast<int>(added.size()) - 1);
    m_view.insert(m_view.end(), added.begin(), added.end());
    endInsertRows();
}

bool ResultsModel::shown(std::size_t storeRow) const
{
    if (m_errorsOnly && !m_store.hasError(storeRow))
        return false;
    // Every word must be found, each in at least one name column; with no words, every row passes
    // this test.
    for (const std::string &word : m_nameWords) {
        bool found = false;
        for (const int column : m_nameColumns) {
            if (containsWord(m_store.cell(storeRow, static_cast<std::size_t>(column)), word)) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

void ResultsModel::rebuildView()
{
    beginResetModel();
    m_view.clear();
    for (std::size_t row = 0; row < m_store.rowCount(); ++row) {
        if (shown(row))
            m_view.push_back(static_cast<std::uint32_t>(row));
    }
    endResetModel();
    // The sort chosen before is applied again to the rebuilt view.
    if (m_sortColumn >= 0)
        sort(m_sortColumn, m_sortOrder);
}

void ResultsModel::setErrorsOnly(bool errorsOnly)
{
    // An unchanged setting returns early, since a rebuild resets the model and so drops the
    // selection and the current row.
    if (errorsOnly == m_errorsOnly)
        return;
    m_errorsOnly = errorsOnly;
    rebuildView();
}

void ResultsModel::setNameFilter(const QString &words)
{
    std::vector<std::string> lowered;
    // Splits on single spaces and drops empty parts: "  Ann  Lee " gives "ann" and "lee".
    for (const QString &word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        lowered.push_back(word.toLower().toStdString());
    if (lowered == m_nameWords)
        return;
    m_nameWords = std::move(lowered);
    rebuildView();
}

int ResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_view.size());
}

int ResultsModel::columnCount(const QModelIndex &parent) const
{
    // The error column is last, so its index plus one is the column count.
    return parent.isValid() ? 0 : errorColumn() + 1;
}

QString ResultsModel::displayText(std::size_t storeRow, int column) const
{
    const auto fileColumns = static_cast<int>(m_header.size());
    if (column < fileColumns) {
        const std::string_view cell = m_store.cell(storeRow, static_cast<std::size_t>(column));
        return QString::fromUtf8(cell.data(), static_cast<int>(cell.size()));
    }
    if (column == errorColumn()) {
        const std::string_view error = m_store.error(storeRow);
        return QString::fromUtf8(error.data(), static_cast<int>(error.size()));
    }
    const double *results = m_store.results(storeRow);
    // An error row shows its result cells blank.
    if (!results)
        return {};
    const OutputColumn &output = m_outputs[static_cast<std::size_t>(column - fileColumns)];
    figures::FigureFormat format = output.format;
    // Results are always shown grouped here, whatever the output's own format says.
    format.grouping = figures::Grouping::Grouped;
    return figures::figureText(results[column - fileColumns], format);
}

QVariant ResultsModel::data(const QModelIndex &index, int role) const
{
    // A row past the view gives an empty value rather than reading outside m_view.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::size_t row = storeRow(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, index.column());
    case Qt::ToolTipRole:
        // An error row shows its error as the tooltip in every column.
        if (m_store.hasError(row))
            return displayText(row, errorColumn());
        return {};
    case Qt::BackgroundRole:
        if (m_store.hasError(row))
            return QBrush(kErrorBackground);
        return {};
    case Qt::TextAlignmentRole:
        // Only the result columns are right-aligned.
        if (index.column() >= static_cast<int>(m_header.size()) && index.column() < errorColumn())
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= rowCount())
            return {};
        // The line of the file, so a row can be found in it.
        return QString::number(m_store.line(storeRow(section)));
    }
    const auto fileColumns = static_cast<int>(m_header.size());
    if (section < fileColumns)
        return QString::fromStdString(m_header[static_cast<std::size_t>(section)]);
    if (section == errorColumn())
        return QStringLiteral("error");
    if (section < errorColumn())
        return QString::fromLatin1(m_outputs[static_cast<std::size_t>(section - fileColumns)].valueName);
    return {};
}

void ResultsModel::sort(int column, Qt::SortOrder order)
{
    // A column out of range, -1 among them, changes nothing, not even the remembered sort.
    if (column < 0 || column >= columnCount())
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    const auto fileColumns = static_cast<int>(m_header.size());
    // One key per row, read once: a number where the column holds amounts,
    // dates or results (NaN where a cell holds none), else the text.
    struct Key
    {
        double number;
        std::string_view text;
        std::uint32_t row;
    };
    std::vector<Key> keys;
    keys.reserve(m_view.size());
    // Only file columns tied to a numeric input are parsed; a result column reads its double, and
    // an error row keeps NaN.
    const InputColumn *input = column < fileColumns ? m_inputOfColumn[static_cast<std::size_t>(column)] : nullptr;
    const bool numericInput = input && input->rule.kind != FieldRule::Text;
    for (const std::uint32_t row : m_view) {
        Key key {std::nan(""), {}, row};
        if (column < fileColumns) {
            key.text = m_store.cell(row, static_cast<std::size_t>(column));
            double value = 0;
            // A cell that fails to parse keeps NaN and sorts with the rows that have no number.
            if (numericInput && readCell(key.text, input->rule, &value, m_mark) == CellProblem::None)
                key.number = value;
        } else if (column == errorColumn()) {
            key.text = m_store.error(row);
        } else if (const double *results = m_store.results(row)) {
            key.number = results[column - fileColumns];
        }
        keys.push_back(key);
    }
    // Rows without a number go last either way; text breaks ties.
    const bool ascending = order == Qt::AscendingOrder;
    // Ascending on a result column holding 5, an error row and 3 gives 3, 5, then the error row;
    // descending gives 5, 3, then the error row. The store row breaks the last ties, so the order
    // is strict and the same every time.
    auto comesFirst = [ascending](const Key &a, const Key &b) {
        const bool aNumber = !std::isnan(a.number);
        const bool bNumber = !std::isnan(b.number);
        if (aNumber != bNumber)
            return aNumber;
        if (aNumber && a.number != b.number)
            return ascending ? a.number < b.number : a.number > b.number;
        const int text = compareText(a.text, b.text);
        if (text != 0)
            return ascending ? text < 0 : text > 0;
        return a.row < b.row;
    };
    // Announced before the persistent indexes are read and moved, as Qt requires of a layout
    // change.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The current row and the selection follow their rows to the new places.
    const QModelIndexList before = persistentIndexList();
    std::vector<std::uint32_t> storeRows;
    for (const QModelIndex &index : before)
        storeRows.push_back(m_view[static_cast<std::size_t>(index.row())]);
    std::sort(keys.begin(), keys.end(), comesFirst);
    for (std::size_t i = 0; i < keys.size(); ++i)
        m_view[i] = keys[i].row;
    if (!before.isEmpty()) {
        // placeOf maps a store row to its new view place; rows outside the view stay -1.
        std::vector<int> placeOf(m_store.rowCount(), -1);
        for (std::size_t i = 0; i < m_view.size(); ++i)
            placeOf[m_view[i]] = static_cast<int>(i);
        QModelIndexList after;
        for (int i = 0; i < before.size(); ++i)
            after << index(placeOf[storeRows[static_cast<std::size_t>(i)]], before[i].column());
        changePersistentIndexList(before, after);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
