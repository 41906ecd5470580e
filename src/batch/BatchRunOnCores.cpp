// The run on every core: this thread reads the rows and takes their cells,
// workers calculate them and make their lines, and this thread writes the
// lines in the file's order. What a row gives is exactly what the run one
// row at a time gives: the same calculator, made again for each worker.
#include "BatchRun.h"

#include "LinePipeline.h"

#include <memory>

namespace {

// What one worker calculates with, reused from row to row.
struct WorkerCalculation
{
    std::unique_ptr<CalculatorAdapter> calculator;
    working::Working working;
    std::vector<double> results;
    std::string refusal;
};

} // namespace

bool BatchRun::runOnCores(
    RowSink &output, LineMaker &lines, const StopFlag *stop, const Progress &progress, BatchResult &result)
{
    const unsigned workers = m_lineWorkers;
    if (workers == 0)
        return false;
    std::vector<WorkerCalculation> calculations(workers);
    for (WorkerCalculation &calculation : calculations) {
        calculation.calculator = m_calculator.another();
        if (!calculation.calculator)
            return false;
        calculation.calculator->recordWorkingIn(m_detail > 0 ? &calculation.working : nullptr);
        calculation.results.resize(m_calculator.outputs().size());
    }
    const std::vector<InputColumn> &inputs = m_calculator.inputs();

    LinePipeline pipeline(
        [&](PendingRow &row, unsigned worker, std::string &line) {
            WorkerCalculation &calculation = calculations[worker];
            if (row.readable) {
                calculation.working.clear();
                calculation.refusal.clear();
                int refusedInput = -1;
                row.calculated = calculation.calculator->calculateRow(row.inputs.data(), row.settings,
                    calculation.results.data(), &calculation.refusal, &refusedInput);
                if (!row.calculated) {
                    row.error = calculation.refusal;
                    placeError(row.error, row.line,
                        refusedInput >= 0 ? m_columns.nameOfInput(static_cast<std::size_t>(refusedInput), inputs)
                                          : std::string());
                }
            }
            RowRecord record;
            record.line = row.line;
            record.cells = &row.cells;
            record.inputs = row.inputs.data();
            record.inputsRead = row.inputsRead;
            record.calculated = row.calculated;
            record.results = calculation.results.data();
            record.error = row.error;
            record.working = m_detail > 0 ? &calculation.working : nullptr;
            record.origins = &row.origins;
            lines.make(record, line);
        },
        [&](const PendingRow *rows, std::size_t count, std::string_view text) {
            lines.write(text, count);
            for (std::size_t r = 0; r < count; ++r) {
                ++result.rows;
                if (!rows[r].calculated)
                    ++result.failedRows;
                if (progress && result.rows % ProgressEvery == 0)
                    progress(result.rows);
            }
        },
        workers);

    // Whatever is finished goes out before the reader may wait for input.
    m_reader.setBeforeRead([&] {
        pipeline.finish();
        output.flush();
    });
    while (!output.failed()) {
        const std::vector<std::string_view> *next = nextRow(stop, result);
        if (!next)
            break;
        const std::vector<std::string_view> &fields = *next;
        RowRecord seen;
        seen.line = m_reader.line();
        seen.cells = &fields;
        if (!lines.accept(seen)) {
            ++result.rows; // read, as the run one row at a time counts it
            break;
        }
        m_amountColumns.count(fields);
        PendingRow &row = pipeline.next();
        row.line = m_reader.line();
        row.keepCells(fields);
        row.readable = readInputs(fields);
        row.calculated = false;
        row.inputs.assign(m_inputs.begin(), m_inputs.end());
        row.inputsRead = m_inputsRead;
        row.settings = m_settings;
        row.origins = m_origins;
        row.error = m_rowError;
        pipeline.add();
    }
    pipeline.finish();
    endRun(output, result);
    return true;
}
