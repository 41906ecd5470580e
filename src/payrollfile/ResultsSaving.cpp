/*
 * Saves the held results as CSV or as a workbook by replaying each stored row through the batch's
 * own RowSink writers, in file order. Both paths write under OutputFile's temporary name and then
 * either commit it or discard it. For CSV, the SHA-256 and byte count come from a HashingSink
 * while the file is written. A workbook is written by XlsxSink itself, so it is hashed by reading
 * it back with hashFile after the commit.
 */
#include "ResultsSaving.h"

#include "CsvRowSink.h"
#include "HashingStreams.h"
#include "OutputFile.h"
#include "XlsxSink.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

// The header holds pointers into run and its calculator, so it is good only while run lives.
RowHeader headerOf(const SavedRun &run)
{
    RowHeader header;
    header.calculatorName = run.calculator->name();
    header.headers = &run.header;
    header.inputOfColumn = &run.inputOfColumn;
    header.inputs = &run.calculator->inputs();
    header.outputs = &run.calculator->outputs();
    header.inputHadByteOrderMark = run.byteOrderMark;
    header.inputSeparator = run.separator;
    header.inputDecimalMark = run.decimalMark;
    return header;
}

// Hands every held row, in the order of the file, to a batch writer.
void replayRows(const SavedRun &run, RowSink &sink)
{
    const ResultStore &store = *run.store;
    std::vector<std::string_view> cells;
    sink.begin(headerOf(run));
    // The loop stops at the sink's first failure; flush still runs once afterwards.
    for (std::size_t row = 0; row < store.rowCount() && !sink.failed(); ++row) {
        store.cells(row, &cells);
        RowRecord record;
        record.line = store.line(row);
        record.cells = &cells;
        record.results = store.results(row);
        // A row counts as calculated when it has results, or when the calculator gives no results
        // per row and the row has no error. With resultsPerRow 0 and no error, results is null but
        // calculated is true.
        record.calculated = record.results != nullptr || (store.resultsPerRow() == 0 && !store.hasError(row));
        record.error = store.error(row);
        sink.row(record);
    }
    sink.flush();
}

bool saveWorkbook(
    const SavedRun &run, const std::string &path, std::string *error, RunRecord::File *written, const RunRecord *record)
{
    OutputFile file;
    if (!file.open(path, error))
        return false;
    // The workbook writer works on the temporary path, so the real name is touched only by commit.
    XlsxSink sink(file.temporaryPath());
    replayRows(run, sink);
    if (record) {
        // The workbook holds its own record; no file can hold its own hash.
        RunRecord inWorkbook = *record;
        // The record gets an empty hash and 0 bytes, and the row count written so far, because the
        // workbook is still being written.
        inWorkbook.output = {path, "this workbook", 0, sink.rowsWritten()};
        sink.addRecordSheet(runRecordFields(inWorkbook));
    }
    // Any failure, of a row or of closing, leaves the existing file at path as it was.
    if (sink.failed() || !sink.close()) {
        *error = sink.failure();
        file.discard();
        return false;
    }
    if (!file.commit(error))
        return false;
    if (written) {
        *written = {path, {}, 0, sink.rowsWritten()};
        // The hash is read back from the committed file; a failure here returns false even though
        // the file has been saved.
        if (!hashFile(path, &written->sha256, &written->bytes, error))
            return false;
    }
    return true;
}

} // namespace

bool saveResults(const SavedRun &run, SaveFormat format, const std::string &path, std::string *error,
    RunRecord::File *written, const RunRecord *record)
{
    if (format == SaveFormat::Workbook)
        return saveWorkbook(run, path, error, written, record);
    OutputFile file;
    if (!file.open(path, error))
        return false;
    // Bytes go through the hashing stream to the temporary file's descriptor; hashing is done only
    // when written is given.
    FdSink fileSink(file.fd());
    HashingSink hashing(fileSink, written != nullptr);
    CsvRowSink sink(hashing, CsvRowSink::Options {});
    replayRows(run, sink);
    if (sink.failed()) {
        *error = sink.failure();
        file.discard();
        return false;
    }
    if (!file.commit(error))
        return false;
    if (written)
        *written = {path, hashing.sha256(), hashing.bytes(), sink.rowsWritten()};
    return true;
}

std::string provenancePathFor(const std::string &resultsPath)
{
    return resultsPath + ".provenance.json";
}

// The whole file is read into the hash, and its size is taken once it has been read.
bool hashFile(const std::string &path, std::string *sha256, long long *bytes, std::string *error)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString().toStdString();
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) {
        *error = file.errorString().toStdString();
        return false;
    }
    *sha256 = hash.result().toHex().toStdString();
    *bytes = file.size();
    return true;
}
