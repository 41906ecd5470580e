#include "WorkingOutput.h"

#include "ShownFigure.h"
#include "StepOrders.h"
#include "WorkingText.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

WorkingColumns::WorkingColumns(const std::string &calculator, const std::vector<OutputColumn> &outputs)
{
    for (const char *name : working::stepOrderOf(calculator)) {
        bool isResult = false;
        for (const OutputColumn &output : outputs)
            isResult = isResult || std::string_view(output.valueName) == name;
        if (isResult)
            continue;
        m_column.emplace(name, m_names.size());
        m_names.push_back(name);
    }
    m_cells.resize(m_names.size());
}

void WorkingColumns::write(CsvWriter &output, const working::Working *working)
{
    std::fill(m_cells.begin(), m_cells.end(), nullptr);
    if (working) {
        for (const working::Step &step : working->steps()) {
            const auto found = m_column.find(step.valueName);
            if (found != m_column.end())
                m_cells[found->second] = &step;
        }
    }
    char text[figures::FigureTextCapacity];
    for (const working::Step *step : m_cells) {
        const std::size_t length = step ? figures::writeFigure(step->amount, {step->decimals}, text) : 0;
        output.plainField(std::string_view(text, length));
    }
}

std::string jsonLine(const JsonRow &row)
{
    QJsonObject object;
    object.insert(QStringLiteral("format_version"), JsonLinesFormatVersion);
    QJsonObject inputs;
    for (std::size_t c = 0; c < row.headers->size(); ++c) {
        const std::string_view cell = c < row.fields->size() ? (*row.fields)[c] : std::string_view();
        inputs.insert(QString::fromStdString((*row.headers)[c]),
            QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size())));
    }
    object.insert(QStringLiteral("inputs"), inputs);
    QJsonObject results;
    for (std::size_t o = 0; o < row.outputs->size(); ++o) {
        const OutputColumn &column = (*row.outputs)[o];
        const double value = row.calculated ? row.results[o] : NotShown;
        // The number the CSV file shows; none where the window shows none.
        const double shown = figures::shownValue(value, column.format);
        results.insert(QLatin1String(column.valueName), std::isfinite(shown) ? QJsonValue(shown) : QJsonValue());
    }
    object.insert(QStringLiteral("results"), results);
    object.insert(
        QStringLiteral("error"), row.calculated ? QJsonValue() : QJsonValue(QString::fromStdString(*row.error)));
    if (row.detail >= 1) {
        object.insert(
            QStringLiteral("steps"), row.working && row.calculated ? working::workingJson(*row.working) : QJsonArray());
    }
    if (row.detail >= 2) {
        object.insert(QLatin1String(WorkingTextColumn),
            row.working && row.calculated ? working::workingText(*row.working, false) : QString());
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}
