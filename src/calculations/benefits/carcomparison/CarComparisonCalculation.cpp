#include "CarComparisonCalculation.h"

#include "Module1.h"

namespace {

constexpr int kRecord = 3;

double taxAfterRebate(Module1 &module, double annualIncome)
{
    module.AnnualTaxableIncome = annualIncome;
    module.CalcTaxAfterRebate();
    return module.NetAnnualTax;
}

} // namespace

bool calculateCarComparison(Module1 &module, CarComparisonResults &r, working::Working *working)
{
    Q_UNUSED(working);
    const double income = module.PresentTaxableIncome;
    if (income == 0)
        return false;
    r.PresentTax = taxAfterRebate(module, income);
    r.CarTaxable1 = 0.018 * 12 * module.ComparisonCarValue;
    r.CarTaxable2 = 0.04 * 12 * module.ComparisonCarValue;
    r.TaxWithCar1 = taxAfterRebate(module, income + r.CarTaxable1);
    r.TaxWithCar2 = taxAfterRebate(module, income + r.CarTaxable2);

    taxrules::TravelRecord &record = module.TravelInput[kRecord];
    if (record.Method == 0) {
        module.TravelIndex = kRecord;
        module.CalcDeemedCostClaim();
    } else if (record.Method == 1) {
        module.TravelIndex = kRecord;
        // The actual costs do not use the vehicle's value.
        record.VehicleValue = 0;
        module.CalcActualCostClaim();
    }
    r.TaxWithAllowance
        = taxAfterRebate(module, income + module.TravelWork.Allowance - module.TravelResult.TravelDeduction);
    return true;
}
