/*
 * Shows how a file's columns tie to a calculator's inputs, and the file's first rows as the run
 * will read them. showFile builds FileColumnTies from the preview's header and then fills both
 * tables. tieByHand changes one tie, fills both tables again and emits tiesChanged. fillTies gives
 * each column a drop-down of inputs, and fillPreview reads every tied cell with the input's rule,
 * marking and listing those that cannot be read. The fill methods read m_calculator, which clear
 * sets to null, so showFile must come before tieByHand.
 */
#include "TiesPanel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Background for preview cells that cannot be read.
const QColor kUnreadable(255, 205, 200);
// Background for the "How" cell of a column whose tie has a problem.
const QColor kUnsettled(255, 236, 179);

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// Any other kind of tie gives an empty text.
QString howText(const FileColumnTies::Tie &tie)
{
    switch (tie.how) {
    case FileColumnTies::How::ByName:
        return QStringLiteral("named in the header");
    case FileColumnTies::How::ByHand:
        return QStringLiteral("tied by hand");
    case FileColumnTies::How::Copied:
        return QStringLiteral("no input: copied to the results");
    case FileColumnTies::How::CopiedByHand:
        return QStringLiteral("copied to the results, by hand");
    default:
        return {};
    }
}

} // namespace

TiesPanel::TiesPanel(QWidget *parent)
    : QWidget(parent)
    , m_tiesTable(new QTableWidget(this))
    , m_previewTable(new QTableWidget(this))
    , m_problems(new QLabel(this))
{
    m_tiesTable->setObjectName(QStringLiteral("tblTies"));
    m_tiesTable->setAccessibleName(QStringLiteral("Columns of the file and the inputs they give"));
    m_tiesTable->setColumnCount(3);
    m_tiesTable->setHorizontalHeaderLabels(
        {QStringLiteral("Column in the file"), QStringLiteral("Gives the input"), QStringLiteral("How")});
    m_tiesTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tiesTable->horizontalHeader()->setStretchLastSection(true);
    m_tiesTable->verticalHeader()->hide();
    m_tiesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_previewTable->setObjectName(QStringLiteral("tblPreview"));
    m_previewTable->setAccessibleName(QStringLiteral("The first rows as they will be read"));
    m_previewTable->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_problems->setObjectName(QStringLiteral("lblCellProblems"));
    m_problems->setAccessibleName(QStringLiteral("Cells of the first rows that cannot be read"));
    m_problems->setWordWrap(true);
    m_problems->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *tiesCaption = new QLabel(QStringLiteral("&Columns and the inputs they give:"), this);
    tiesCaption->setBuddy(m_tiesTable);
    auto *previewCaption = new QLabel(QStringLiteral("&First rows as they will be read:"), this);
    previewCaption->setBuddy(m_previewTable);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tiesCaption);
    layout->addWidget(m_tiesTable, 1);
    layout->addWidget(previewCaption);
    layout->addWidget(m_previewTable, 1);
    layout->addWidget(m_problems);
}

void TiesPanel::clear()
{
    m_calculator = nullptr;
    m_preview = {};
    m_ties = {};
    m_cellProblems.clear();
    m_tiesTable->setRowCount(0);
    // clear drops the preview's items and header labels, and the counts are then set to zero.
    m_previewTable->clear();
    m_previewTable->setRowCount(0);
    m_previewTable->setColumnCount(0);
    m_problems->clear();
}

void TiesPanel::showFile(const FilePreview &preview, const CalculatorAdapter &calculator)
{
    m_calculator = &calculator;
    m_preview = preview;
    // The ties are built afresh from the header each time, so ties made by hand for an earlier
    // file are not kept.
    m_ties = FileColumnTies(preview.header, calculator);
    fillTies();
    fillPreview();
}

void TiesPanel::tieByHand(std::size_t column, int input)
{
    m_ties.tieByHand(column, input);
    fillTies();
    fillPreview();
    emit tiesChanged();
}

void TiesPanel::fillTies()
{
    const std::vector<InputColumn> &inputs = m_calculator->inputs();
    // One row of the ties table per column of the file.
    m_tiesTable->setRowCount(static_cast<int>(m_ties.columnCount()));
    for (std::size_t column = 0; column < m_ties.columnCount(); ++column) {
        const int row = static_cast<int>(column);
        const QString name = text(std::string(trimmedHeader(m_ties.header()[column])));
        m_tiesTable->setItem(row, 0, new QTableWidgetItem(name));
        auto *choice = new QComboBox;
        choice->setObjectName(QStringLiteral("cboTie(%1)").arg(column));
        choice->setAccessibleName(QStringLiteral("Input the column %1 gives").arg(name));
        // The value -1 stands for "copy the column", the same value a tie with no input holds, so
        // findData below can select it.
        choice->addItem(QStringLiteral("(none: copy the column)"), -1);
        for (std::size_t input = 0; input < inputs.size(); ++input) {
            QString label = QString::fromLatin1(inputs[input].valueName);
            if (!inputs[input].captions.empty())
                label += QStringLiteral(" \u2013 ") + QString::fromUtf8(inputs[input].captions.front());
            choice->addItem(label, static_cast<int>(input));
        }
        const FileColumnTies::Tie &tie = m_ties.tie(column);
        // A tie's input that matches no entry leaves no entry chosen.
        choice->setCurrentIndex(choice->findData(tie.input));
        // activated fires only on the user's choice, not on setCurrentIndex above, so filling the
        // table does not call tieByHand.
        connect(choice, &QComboBox::activated, this,
            [this, column, choice](int index) { tieByHand(column, choice->itemData(index).toInt()); });
        m_tiesTable->setCellWidget(row, 1, choice);
        // A tie with a problem shows the problem in place of how it was made, and is highlighted.
        const std::string problem = m_ties.problemOf(column);
        auto *how = new QTableWidgetItem(problem.empty() ? howText(tie) : text(problem));
        if (!problem.empty()) {
            how->setBackground(kUnsettled);
            how->setToolTip(text(problem));
        }
        m_tiesTable->setItem(row, 2, how);
    }
}

void TiesPanel::fillPreview()
{
    const std::vector<InputColumn> &inputs = m_calculator->inputs();
    const std::vector<std::string> &header = m_preview.header;
    // Turns the input-to-column list round. columnOfInput {2, -1, 0} over three columns gives
    // inputOfColumn {2, -1, 0}: column 0 gives input 2, and column 2 gives input 0.
    std::vector<int> inputOfColumn(header.size(), -1);
    const std::vector<int> columnOfInput = m_ties.columnOfInput();
    for (std::size_t input = 0; input < columnOfInput.size(); ++input) {
        if (columnOfInput[input] >= 0)
            inputOfColumn[static_cast<std::size_t>(columnOfInput[input])] = static_cast<int>(input);
    }
    // clear removes the previous file's items and labels before the table is sized again.
    m_previewTable->clear();
    m_previewTable->setColumnCount(static_cast<int>(header.size()));
    m_previewTable->setRowCount(static_cast<int>(m_preview.rows.size()));
    QStringList headerLabels;
    for (std::size_t column = 0; column < header.size(); ++column) {
        QString label = text(header[column]);
        // A tied column's header gets a second line naming the input it gives.
        if (inputOfColumn[column] >= 0)
            label += QStringLiteral("\n\u2192 ")
                + QString::fromLatin1(inputs[static_cast<std::size_t>(inputOfColumn[column])].valueName);
        headerLabels << label;
    }
    m_previewTable->setHorizontalHeaderLabels(headerLabels);
    QStringList lines;
    // Rows are labelled with their line numbers in the file, as the messages name them.
    for (const long long line : m_preview.lines)
        lines << QStringLiteral("line %1").arg(line);
    m_previewTable->setVerticalHeaderLabels(lines);
    m_cellProblems.clear();
    for (std::size_t row = 0; row < m_preview.rows.size(); ++row) {
        const std::vector<std::string> &cells = m_preview.rows[row];
        // Cells beyond the header are not shown, and a short row leaves its last columns empty;
        // both cases are reported below.
        for (std::size_t column = 0; column < cells.size() && column < header.size(); ++column) {
            auto *item = new QTableWidgetItem(text(cells[column]));
            const int input = inputOfColumn[column];
            if (input >= 0) {
                // The cell is read with the input's rule, the trimmed column name and the file's
                // decimal mark.
                const CellReading reading = readPreviewCell(cells[column], inputs[static_cast<std::size_t>(input)],
                    std::string(trimmedHeader(header[column])), m_preview.decimalMark());
                // An unreadable cell gets a mark, a background and the reason as a tooltip, and
                // the reason is added to the list; a readable cell's tooltip shows the value it is
                // read as.
                if (!reading.readable) {
                    item->setText(QStringLiteral("\u2717 ") + item->text());
                    item->setBackground(kUnreadable);
                    item->setToolTip(text(reading.text));
                    m_cellProblems << QStringLiteral("Line %1, %2").arg(m_preview.lines[row]).arg(text(reading.text));
                } else {
                    item->setToolTip(QStringLiteral("Read as %1").arg(text(reading.text)));
                }
            }
            m_previewTable->setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
        // A row whose field count differs from the header's is listed whatever its cells hold.
        if (cells.size() != header.size())
            m_cellProblems << QStringLiteral("Line %1: the row has %2 fields, the header %3")
                                  .arg(m_preview.lines[row])
                                  .arg(cells.size())
                                  .arg(header.size());
    }
    // The label states either that every cell can be read, or lists every problem found, one per
    // line.
    m_problems->setText(m_cellProblems.isEmpty()
            ? QStringLiteral("Every cell of the first rows can be read.")
            : QStringLiteral("Cells that cannot be read (these rows will show an error):\n")
                + m_cellProblems.join(QLatin1Char('\n')));
}
