/*
 * Adapts the Company Motor Vehicle benefit to batch rows. The car's value, who pays for fuel and
 * maintenance, and the months of use are loaded into a reset Module1. companycar::FBCCCALC then
 * computes, and its two amounts come out in whole rand.
 */
#include "BenefitAdapters.h"
#include "CheckColumns.h"

#include "CompanyCarCalculation.h"
#include "Module1.h"
#include "PeriodMessage.h"

namespace {

using checkcolumns::wholeRand;

enum Input { Value, Fuel, Maintenance, Months };

// Word and digit forms map alike: "Employer" and "1" both give 1, and "Employee" and "2" both give
// 2.
const std::vector<FieldChoice> kPaidBy {{"Employer", 1}, {"Employee", 2}, {"1", 1}, {"2", 2}};

class CompanyCarAdapter : public CalculatorAdapter
{
public:
    const char *name() const override { return "company-car"; }
    const char *title() const override { return "Company Motor Vehicle"; }

    const std::vector<InputColumn> &inputs() const override
    {
        static const std::vector<InputColumn> columns {
            {"CompCarValue", {"Car value"}, wholeRand(0, 9999999)},
            {"CompCarFuelPaidBy", {"Fuel costs (Paid by)"}, {FieldRule::Choice, 0, 0, 0, &kPaidBy}, 1},
            {"CompCarMaintPaidBy", {"Maintenance (Paid by)"}, {FieldRule::Choice, 0, 0, 0, &kPaidBy}, 1},
            // Two digits; above 12 the window refuses with its message.
            {"CompCarMonths", {"Period of use"}, wholeRand(0, 99)},
        };
        return columns;
    }

    const std::vector<OutputColumn> &outputs() const override
    {
        static const std::vector<OutputColumn> columns {{"CompCarAmount", 0}, {"CompCarAmount2", 0}};
        return columns;
    }

    bool calculate(const double *in, const SettingsValues &, double *out, std::string *refusal) override
    {
        // Checked before the module is touched: 13 months passes the field's 0-to-99 range but is
        // refused here with the window's period message.
        if (in[Months] > 12) {
            *refusal = periodmessage::text().toStdString();
            return false;
        }
        // Reset each row so no value from the last row carries over.
        m_module.ResetSessionData();
        m_module.CompCarValue = in[Value];
        m_module.CompCarFuelPaidBy = in[Fuel];
        m_module.CompCarMaintPaidBy = in[Maintenance];
        m_module.CompCarMonths = in[Months];
        companycar::FBCCCALC(m_module, m_working);
        out[0] = m_module.CompCarAmount;
        out[1] = m_module.CompCarAmount2;
        return true;
    }

private:
    Module1 m_module;
};

} // namespace

std::unique_ptr<CalculatorAdapter> makeCompanyCarAdapter()
{
    return std::make_unique<CompanyCarAdapter>();
}
