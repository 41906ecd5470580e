#pragma once

#include "ResultsModel.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;

// The results table with its two ways to narrow it: only rows with an
// error, and an employee's name. Double-click or Enter on a row asks for
// its working.
class ResultsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ResultsPanel(QWidget *parent = nullptr);

    ResultsModel *model() const { return m_model; }
    QTableView *view() const { return m_view; }
    // The row of the store the current table row shows, or -1.
    long long currentStoreRow() const;
    // Updates the line of counts under the table.
    void updateSummary();

signals:
    void workingRequested(std::size_t storeRow);
    void currentRowChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ResultsModel *m_model;
    QCheckBox *m_errorsOnly;
    QLineEdit *m_find;
    QTableView *m_view;
    QLabel *m_summary;
};
