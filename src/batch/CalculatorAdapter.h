#pragma once

#include "FieldParsing.h"
#include "PayModel.h"
#include "SettingsValues.h"
#include "ShownFigure.h"
#include "Working.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// One input of a calculator as a column of a batch file: named by the value
// the window holds it in, or by one of the window's captions for the field.
struct InputColumn
{
    const char *valueName;
    std::vector<const char *> captions;
    FieldRule rule;
    double defaultValue = 0; // what the window shows at opening
    // Set for the Setup panel's values: an empty cell or a missing column
    // takes the value from Settings.mdb instead of a default.
    double SettingsValues::*setting = nullptr;
};

// One result the window shows, written as the window shows it but without
// grouping (a plain number a spreadsheet reads).
struct OutputColumn
{
    const char *valueName;
    figures::FigureFormat format;
};

// The result a window leaves empty or does not show for this calculation
// (the other layout's results, a line it hides): an empty cell.
constexpr double NotShown = __builtin_nan("");

// What the batch knows of one calculator: its inputs with the window's
// ranges and defaults, its results in the window's order, and the call into
// the same calculation function the window's Calculate makes.
class CalculatorAdapter
{
public:
    virtual ~CalculatorAdapter() = default;

    // The name on the command line, e.g. "annual".
    virtual const char *name() const = 0;
    virtual const char *title() const = 0;
    virtual const std::vector<InputColumn> &inputs() const = 0;
    virtual const std::vector<OutputColumn> &outputs() const = 0;

    // inputs holds one value per input column, in the order of inputs()
    // (dates as day numbers); settings holds the Setup panel's values. Fills
    // one result per output column and returns true, or returns false with
    // the window's message for input it refuses in *refusal.
    virtual bool calculate(const double *inputs, const SettingsValues &settings, double *results, std::string *refusal)
        = 0;

    // calculate(), and after a refusal the input it is about (an index into
    // inputs()) in *refusedInput, or -1 when it is about the row as a whole.
    bool calculateRow(
        const double *inputs, const SettingsValues &settings, double *results, std::string *refusal, int *refusedInput)
    {
        m_refusedInput = -1;
        m_payModel.reset();
        const bool calculated = calculate(inputs, settings, results, refusal);
        *refusedInput = m_refusedInput;
        return calculated;
    }

    // A new calculator that works as this one does, for another thread (a
    // calculator keeps state from row to row); null where none can be made.
    virtual std::unique_ptr<CalculatorAdapter> another() const;
    // With a Working, every calculate() records its steps there (the caller
    // clears it between rows); without one nothing is recorded.
    void recordWorkingIn(working::Working *working) { m_working = working; }

    // --rates: the checks and packages keep the model of each calculated
    // row's pay, from which the rate columns are worked.
    virtual bool hasRates() const { return false; }
    void keepPayModels(bool keep) { m_payModelsKept = keep; }
    const rates::PayModel *payModel() const { return m_payModel ? &*m_payModel : nullptr; }

protected:
    // Names the input a refusal of calculate() is about; returns false.
    bool refuseFor(int input)
    {
        m_refusedInput = input;
        return false;
    }

    // Called by calculate() with the values it hands the calculation,
    // before it runs; costs nothing unless --rates asked for the models.
    template <typename... Values> void keepPayModelOf(const Values &...values)
    {
        if (m_payModelsKept)
            m_payModel = rates::payModelOf(values...);
    }

    working::Working *m_working = nullptr;

private:
    bool m_payModelsKept = false;
    std::optional<rates::PayModel> m_payModel;
    int m_refusedInput = -1;
};

// The calculators the batch runs, by their command-line names.
std::vector<std::string> calculatorNames();
std::unique_ptr<CalculatorAdapter> makeCalculator(const std::string &name);
// The value name of the input a calculator's file must give (the checks'
// Salary, the net or the package, the car's value, the house's salary).
const char *mainInputOf(const std::string &name);
