#pragma once

#include "FileColumnTies.h"
#include "FilePreview.h"

#include <QWidget>

class QLabel;
class QTableWidget;

// The columns of a payroll file with the input each gives (a drop-down per
// column to change it), and the first rows as they will be read: a cell that
// cannot be read is marked, with its reason.
class TiesPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TiesPanel(QWidget *parent = nullptr);

    // Shows the file's columns tied as the batch reads them.
    void showFile(const FilePreview &preview, const CalculatorAdapter &calculator);
    void clear();

    const FileColumnTies &ties() const { return m_ties; }
    // Ties a column by hand, as the drop-down does.
    void tieByHand(std::size_t column, int input);

    // Cells of the first rows that cannot be read, one line each.
    QStringList cellProblems() const { return m_cellProblems; }

signals:
    void tiesChanged();

private:
    void fillTies();
    void fillPreview();

    const CalculatorAdapter *m_calculator = nullptr;
    FilePreview m_preview;
    FileColumnTies m_ties;
    QStringList m_cellProblems;
    QTableWidget *m_tiesTable;
    QTableWidget *m_previewTable;
    QLabel *m_problems;
};
