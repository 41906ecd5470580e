/*
 * Wraps a calculator so that each row's results are followed by six rate cells: five marginal
 * rates and one average. The wrapper copies the inner calculator's output columns and appends the
 * rate columns. It lets the inner calculator work the row, then reads the pay model it kept to
 * work out the rates.
 */
#include "RateColumns.h"

#include "PayRates.h"

#include <algorithm>
#include <iterator>

namespace {

using rates::Figure;

const char *const kMarginalColumns[]
    = {"MarginalTaxRate", "MarginalUIFRate", "MarginalLevyRate", "MarginalTakeHomeRate", "MarginalCostRate"};
// The marginal cells are written in AllFigures order, so each column name matches its figure by
// position.
static_assert(std::size(kMarginalColumns) == rates::AllFigures.size());

class RateColumns : public CalculatorAdapter
{
public:
    explicit RateColumns(std::unique_ptr<CalculatorAdapter> inner)
        : m_inner(std::move(inner))
        , m_outputs(m_inner->outputs())
    {
        m_inner->keepPayModels(true);
        for (const char *name : kMarginalColumns)
            m_outputs.push_back({name, {2}});
        m_outputs.push_back({"AverageTaxRate", {2}});
    }

    const char *name() const override { return m_inner->name(); }
    const char *title() const override { return m_inner->title(); }
    const std::vector<InputColumn> &inputs() const override { return m_inner->inputs(); }
    const std::vector<OutputColumn> &outputs() const override { return m_outputs; }
    bool hasRates() const override { return true; }
    std::unique_ptr<CalculatorAdapter> another() const override
    {
        // A copy wraps its own copy of the inner calculator; when the inner calculator gives none,
        // neither does this.
        std::unique_ptr<CalculatorAdapter> inner = m_inner->another();
        return inner ? withRateColumns(std::move(inner)) : nullptr;
    }

    bool calculate(const double *in, const SettingsValues &settings, double *out, std::string *refusal) override
    {
        m_inner->recordWorkingIn(m_working);
        int refusedInput = -1;
        if (!m_inner->calculateRow(in, settings, out, refusal, &refusedInput))
            return refusedInput >= 0 ? refuseFor(refusedInput) : false;
        // The inner results fill the first cells of out, and the rate cells follow them, as in
        // m_outputs.
        double *rateCells = out + m_inner->outputs().size();
        const rates::PayModel *model = m_inner->payModel();
        if (!model) {
            // With no model, all five marginal cells and the average cell are left empty.
            std::fill(rateCells, rateCells + std::size(kMarginalColumns) + 1, NotShown);
            return true;
        }
        const rates::PayRates r = rates::payRatesAtCase(*model);
        std::size_t cell = 0;
        for (Figure figure : rates::AllFigures) {
            // The UIF and levy rates are shown only when the model works them out; every figure
            // also needs r.worked().
            const bool worked = model->hasUifLevy || (figure != Figure::Uif && figure != Figure::Levy);
            rateCells[cell++] = worked && r.worked() ? r.marginalPercent(figure) : NotShown;
        }
        rateCells[cell] = r.averagePercent();
        return true;
    }

private:
    std::unique_ptr<CalculatorAdapter> m_inner;
    std::vector<OutputColumn> m_outputs;
};

} // namespace

std::unique_ptr<CalculatorAdapter> withRateColumns(std::unique_ptr<CalculatorAdapter> calculator)
{
    return std::make_unique<RateColumns>(std::move(calculator));
}
