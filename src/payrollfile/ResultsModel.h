#pragma once

#include "CalculatorAdapter.h"
#include "ResultStore.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <memory>
#include <vector>

// The results of a payroll file as a table: the file's columns as read, the
// results as the calculator's window shows them, and the error column. It
// reads straight from the compact ResultStore (no item per cell); sorting,
// "only rows with an error" and the name search reorder or thin out a list
// of row numbers over it.
class ResultsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ResultsModel(QObject *parent = nullptr);

    // Empties the table for a run of calculator over a file with header.
    // columnOfInput: per input of the calculator, the file's column or -1;
    // mark: the file's decimal mark, for sorting amounts as numbers.
    void start(const CalculatorAdapter &calculator, const std::vector<std::string> &header,
        const std::vector<int> &columnOfInput, DecimalMark mark);
    // Rows as the run hands them on; they show at once (at the foot while
    // a sort is in force).
    void append(std::unique_ptr<ResultChunk> chunk);

    const ResultStore &store() const { return m_store; }
    const std::vector<std::string> &header() const { return m_header; }
    // The row of the store a table row shows.
    std::size_t storeRow(int row) const { return m_view[static_cast<std::size_t>(row)]; }
    int errorColumn() const { return static_cast<int>(m_header.size() + m_outputs.size()); }
    long long errorRows() const { return m_errorRows; }

    void setErrorsOnly(bool errorsOnly);
    // Shows only rows whose name columns (the file's text columns) hold
    // every word of words, in any case; empty shows every row.
    void setNameFilter(const QString &words);
    bool errorsOnly() const { return m_errorsOnly; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    bool shown(std::size_t storeRow) const;
    void rebuildView();
    QString displayText(std::size_t storeRow, int column) const;

    ResultStore m_store;
    std::vector<std::string> m_header;
    std::vector<OutputColumn> m_outputs;
    std::vector<const InputColumn *> m_inputOfColumn; // per file column, or null
    std::vector<int> m_nameColumns; // the file's text columns, searched by name
    DecimalMark m_mark = DecimalMark::Point;
    std::vector<std::uint32_t> m_view;
    long long m_errorRows = 0;
    bool m_errorsOnly = false;
    std::vector<std::string> m_nameWords; // lower case
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
