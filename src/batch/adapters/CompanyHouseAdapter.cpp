/*
 * Adapts the company house calculation to the batch interface. Six inputs are read by position
 * through the Input enum and written into a Module1 that is reset for each row, and one whole-rand
 * amount comes out. A period over 12 months is refused before the module is touched, with the
 * window's own message text. The furnishing and power columns accept either their label or their
 * digit.
 */
#include "BenefitAdapters.h"
#include "CheckColumns.h"

#include "CompanyHouseCalculation.h"
#include "Module1.h"
#include "PeriodMessage.h"

namespace {

using checkcolumns::wholeRand;

// Positions of the values in the in array, in the order inputs() lists its columns, so a column
// added there needs its place here too.
enum Input { Salary, Furnishing, Power, Rooms, Rent, Months };

// Each label and its digit map to the same code, so "Furnished" and "2" both give 2.
const std::vector<FieldChoice> kFurnishing {{"Unfurnished", 1}, {"Furnished", 2}, {"1", 1}, {"2", 2}};
const std::vector<FieldChoice> kPowerPaidBy {{"Self", 1}, {"Employer", 2}, {"1", 1}, {"2", 2}};

class CompanyHouseAdapter : public CalculatorAdapter
{
public:
    const char *name() const override { return "company-house"; }
    const char *title() const override { return "Company House"; }

    const std::vector<InputColumn> &inputs() const override
    {
        static const std::vector<InputColumn> columns {
            {"HouseSalary", {"Salary"}, wholeRand(0, 999999)},
            {"HouseFurnishing", {"Accommodation"}, {FieldRule::Choice, 0, 0, 0, &kFurnishing}, 1},
            {"HousePowerPaidBy", {"Fuel/Power paid for by ..."}, {FieldRule::Choice, 0, 0, 0, &kPowerPaidBy}, 1},
            {"HouseRooms", {"Number of rooms"}, wholeRand(0, 99)},
            {"HouseRent", {"Rent paid (if any)"}, wholeRand(0, 999999)},
            // Two digits; above 12 the window refuses with its message.
            {"HouseMonths", {"Period occupied"}, wholeRand(0, 99)},
        };
        return columns;
    }

    const std::vector<OutputColumn> &outputs() const override
    {
        static const std::vector<OutputColumn> columns {{"HouseAmount", 0}};
        return columns;
    }

    bool calculate(const double *in, const SettingsValues &, double *out, std::string *refusal) override
    {
        // Checked before the reset, so a refused row never writes into the module; 12 passes and
        // 13 is refused.
        if (in[Months] > 12) {
            *refusal = periodmessage::text().toStdString();
            return false;
        }
        // Each row starts from a reset session before its six fields are written.
        m_module.ResetSessionData();
        m_module.HouseSalary = in[Salary];
        m_module.HouseFurnishing = in[Furnishing];
        m_module.HousePowerPaidBy = in[Power];
        m_module.HouseRooms = in[Rooms];
        m_module.HouseRent = in[Rent];
        m_module.HouseMonths = in[Months];
        // Reads the fields set above and leaves its result in HouseAmount, which is read next.
        companyhouse::RACCCALC(m_module, m_working);
        // The window shows 0 in place of a negative amount.
        out[0] = companyhouse::shownAmount(m_module.HouseAmount);
        return true;
    }

private:
    Module1 m_module;
};

} // namespace

std::unique_ptr<CalculatorAdapter> makeCompanyHouseAdapter()
{
    return std::make_unique<CompanyHouseAdapter>();
}
