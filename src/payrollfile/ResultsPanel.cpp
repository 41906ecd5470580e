/*
 * Builds the results panel: a row of filters (the error check box and the name search), the table
 * over ResultsModel, and a line of counts under it. A change to the check box reaches the model at
 * once, while the search text reaches it only after 250 ms without typing. Double-click and Enter
 * both emit workingRequested with a store row, not a table row, because sorting and the filters
 * reorder and thin the table over the store. currentRowChanged fires both when the model resets
 * and when the current row moves. The panel calls updateSummary after its own filter changes;
 * after any other change to the model, the owner must call it.
 */
#include "ResultsPanel.h"

#include "RunProgress.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

ResultsPanel::ResultsPanel(QWidget *parent)
    : QWidget(parent)
    , m_model(new ResultsModel(this))
    , m_errorsOnly(new QCheckBox(QStringLiteral("Only rows with an &error"), this))
    , m_find(new QLineEdit(this))
    , m_view(new QTableView(this))
    , m_summary(new QLabel(this))
{
    m_errorsOnly->setObjectName(QStringLiteral("chkErrorsOnly"));
    m_errorsOnly->setAccessibleName(QStringLiteral("Only rows with an error"));
    m_find->setObjectName(QStringLiteral("txtFindEmployee"));
    m_find->setAccessibleName(QStringLiteral("Find an employee by name"));
    m_find->setPlaceholderText(QStringLiteral("a name, or part of one"));
    m_find->setClearButtonEnabled(true);
    auto *findCaption = new QLabel(QStringLiteral("Find e&mployee:"), this);
    findCaption->setBuddy(m_find);

    m_view->setObjectName(QStringLiteral("tblResults"));
    m_view->setAccessibleName(QStringLiteral("Results, one row per row of the file"));
    m_view->setModel(m_model);
    m_view->setSortingEnabled(true);
    // Starts with no sort column (-1), so the rows keep the store's order until a header is
    // clicked.
    m_view->sortByColumn(-1, Qt::AscendingOrder);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setWordWrap(false);
    // Rows of one height, measured once: a million rows cost nothing to lay out.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Lets eventFilter see Return and Enter before the view handles them.
    m_view->installEventFilter(this);

    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setAccessibleName(QStringLiteral("Rows shown and rows with an error"));

    auto *filters = new QHBoxLayout;
    filters->addWidget(m_errorsOnly);
    filters->addSpacing(16);
    filters->addWidget(findCaption);
    filters->addWidget(m_find, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(filters);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_summary);

    // The summary is refreshed after the model has applied the filter, so the "shown" count is the
    // new one.
    connect(m_errorsOnly, &QCheckBox::toggled, this, [this](bool on) {
        m_model->setErrorsOnly(on);
        updateSummary();
    });
    // The search waits for a pause in the typing: a million rows take a moment.
    auto *findPause = new QTimer(this);
    findPause->setSingleShot(true);
    findPause->setInterval(250);
    // Every change of text restarts the single-shot timer, so the timeout fires only once typing
    // has paused for 250 ms; qOverload<> picks start() without arguments.
    connect(m_find, &QLineEdit::textChanged, findPause, qOverload<>(&QTimer::start));
    connect(findPause, &QTimer::timeout, this, [this] {
        m_model->setNameFilter(m_find->text());
        updateSummary();
    });
    // The table row is mapped through the model to the store row, which is what the handlers of
    // workingRequested work with.
    connect(m_view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit workingRequested(m_model->storeRow(index.row()));
    });
    // A reset changes what the current row shows, even when the index itself does not move.
    connect(m_model, &QAbstractItemModel::modelReset, this, &ResultsPanel::currentRowChanged);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ResultsPanel::currentRowChanged);
}

long long ResultsPanel::currentStoreRow() const
{
    const QModelIndex current = m_view->currentIndex();
    // A current index at or past the model's row count is treated as no row rather than passed to
    // storeRow.
    if (!current.isValid() || current.row() >= m_model->rowCount())
        return -1;
    return static_cast<long long>(m_model->storeRow(current.row()));
}

void ResultsPanel::updateSummary()
{
    // rows counts every row held, whatever the filters hide. With 1 000 rows, 12 of them with an
    // error and "only errors" on, the text reads "1 000 rows, 12 with an error; 12 shown".
    const long long rows = static_cast<long long>(m_model->store().rowCount());
    QString text
        = QStringLiteral("%1 rows, %2 with an error").arg(groupedCount(rows), groupedCount(m_model->errorRows()));
    // The "shown" part is added only when the filters leave fewer rows in the table than the store
    // holds.
    if (m_model->rowCount() != rows)
        text += QStringLiteral("; %1 shown").arg(groupedCount(m_model->rowCount()));
    m_summary->setText(text);
}

bool ResultsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const long long row = currentStoreRow();
            if (row >= 0)
                emit workingRequested(static_cast<std::size_t>(row));
            // Return and Enter are consumed even when no row is current, so the view never handles
            // them itself; every other event passes on.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
