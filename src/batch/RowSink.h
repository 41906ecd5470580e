#pragma once

#include "CalculatorAdapter.h"
#include "Working.h"
#include "WorkingText.h"

#include <string>
#include <string_view>
#include <vector>

// What a batch run hands its output: the header once, then each row as it
// was read, taken and calculated. The CSV, JSON lines and workbook writers
// are sinks, and so is any window that shows the rows as they come.

struct RowHeader
{
    const char *calculatorName = "";
    const std::vector<std::string> *headers = nullptr; // the file's header cells as written
    // Per file column: the input it feeds (an index into inputs), or -1.
    const std::vector<int> *inputOfColumn = nullptr;
    const std::vector<InputColumn> *inputs = nullptr;
    const std::vector<OutputColumn> *outputs = nullptr;
    int detail = 0; // --detail: 0 no working, 1 intermediate values, 2 also its text
    bool inputHadByteOrderMark = false;
    char inputSeparator = ','; // ',', ';' or a tab
    char inputDecimalMark = '.'; // '.' or ','
};

struct RowRecord
{
    long long line = 0; // the line of the file the row starts on, from 1
    const std::vector<std::string_view> *cells = nullptr; // as read; may be fewer or more than the header's
    // The inputs as the calculation took them (dates as day numbers, empty
    // cells as their defaults or settings), in the order of the inputs.
    // Only the first inputsRead are valid: reading stops at a cell it refuses.
    const double *inputs = nullptr;
    std::size_t inputsRead = 0;
    bool calculated = false;
    // One per output column when calculated; NotShown where the window shows none.
    const double *results = nullptr;
    std::string_view error; // empty when calculated
    const working::Working *working = nullptr; // the row's working when recorded (detail > 0); mind calculated
    // Which settings the row's own columns gave, so its working names them.
    const working::SettingOrigins *origins = nullptr;
};

// A sink whose every row is one line made from the row alone, and that is
// worth making on several cores: the run then calculates the rows and makes
// their lines on worker threads, and writes the lines in order.
class LineMaker
{
public:
    virtual ~LineMaker() = default;
    // On the run's thread, in order, with the row's line and cells only:
    // false refuses the row, and the sink has failed.
    virtual bool accept(const RowRecord &row) = 0;
    // On any thread, several at once: appends the row's line, with its
    // end, to lines.
    virtual void make(const RowRecord &row, std::string &lines) const = 0;
    // On the run's thread, in order: count whole lines, one after another.
    virtual void write(std::string_view lines, std::size_t count) = 0;
};

class RowSink
{
public:
    virtual ~RowSink() = default;

    virtual void begin(const RowHeader &header) = 0;
    virtual void row(const RowRecord &row) = 0;
    // Passes on every whole row written so far, e.g. before the run waits
    // for more input. False once the output has failed.
    virtual bool flush() = 0;
    // True once a write has failed; the run stops at the next row.
    virtual bool failed() const = 0;
    virtual std::string failure() const = 0;
    // Rows the output has taken for good (a failed output holds no more).
    virtual long long rowsWritten() const = 0;
    // Set after begin() when the rows may be made into lines apart.
    virtual LineMaker *lineMaker() { return nullptr; }
};
