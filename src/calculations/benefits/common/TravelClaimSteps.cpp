/*
 * Records into a Working the steps behind travel claim figures already worked out in
 * TravelResults, computing nothing new except the scale lookup and one rounding check. Each step
 * names a result, its operation, a sentence and the figures it uses; earlier() points at a step
 * recorded before it, so the order inside recordDeemedCost and recordActualCost matters. Both
 * start with the total distance, work out distances and costs, and end with the cap on the
 * allowance. The deemed method's distance steps follow whichever rule the calculation chose, as
 * held in the Split.
 */
#include "TravelClaimSteps.h"

#include "TravelScale.h"
#include "WorkingSteps.h"

#include <cmath>

namespace travelsteps {

using namespace working;

namespace {

// Closing less opening odometer reading, shown as a whole count of km.
void recordTotalKm(Working &w, const taxrules::TravelRecord &record, const taxrules::TravelResults &r)
{
    StepBuilder("TaTotalKm", r.TaTotalKm)
        .op(Operation::Difference)
        .says(("The distance travelled: the closing less the opening odometer reading."))
        .uses(input(("CloseKm"), record.CloseKm, 0))
        .uses(input(("OpenKm"), record.OpenKm, 0))
        .decimals(0)
        .isCount()
        .into(w);
}

// With no allowance the cap is a rule figure, NoAllowanceCap, rather than the allowance of 0, so
// the minimum does not bring the deduction down to 0.
void recordCap(Working &w, const taxrules::TravelRecord &record, const taxrules::TravelResults &r)
{
    const Figure cap = record.Allowance == 0
        ? rule(("no cap"), taxrules::NoAllowanceCap, ("without an allowance the deduction is not capped"))
        : input(("Allowance"), record.Allowance);
    StepBuilder("TravelDeduction", r.TravelDeduction)
        .op(Operation::Minimum)
        .decimals(0)
        .says(("The deduction, at most the travel allowance."))
        .uses(earlier("ClaimBeforeCap", r.ClaimBeforeCap))
        .uses(cap)
        .into(w);
}

// A distance a year that the scale sets, for the period's days.
Figure kmAYear(const char *name, double km, const char *english, const char *afrikaans)
{
    return rule(name, km, english, 0, afrikaans);
}

// Records a yearly distance scaled to the period: the distance a year times days over the days in
// a full year, e.g. 14 000 km for half a year's days gives 7 000. reason, when given, is shown as
// the figure that chose this rule.
void recordScaleKmForDays(Working &w, const char *name, double amount, const Figure &aYear, const Figure &days,
    const char *sentence, bool cut, const Figure *reason = nullptr)
{
    StepBuilder step(name, amount);
    step.op(Operation::ProductQuotient).says(sentence);
    if (reason)
        step.because(*reason);
    step.uses(aYear).uses(days).uses(constant("days in a full year", taxrules::DaysInFullYear)).isCount();
    if (cut)
        step.cutDownToCents();
    step.into(w);
}

// The private distance as what the total leaves after the business distance.
void recordPrivateKmAsRest(Working &w, double privateKm, const Figure &total, const Figure &business,
    const char *sentence, bool cutDownToCents)
{
    StepBuilder step("TaPrivateKm", privateKm);
    step.op(Operation::Difference).says(sentence).uses(total).uses(business);
    if (cutDownToCents)
        step.cutDownToCents();
    step.decimals(0).isCount().into(w);
}

// The business and private distances of the deemed-cost method, by the
// rule that decided them, each worked from the figures that rule used.
void recordDeemedDistances(
    Working &w, const taxrules::TravelRecord &record, const taxrules::TravelResults &r, const Figure &days)
{
    using taxrules::DistanceRule;
    const taxrules::DistanceSplit &split = r.Split;
    const Figure total = earlier("TaTotalKm", r.TaTotalKm, 0);
    const Figure business = earlier("TaBusinessKm", r.TaBusinessKm, 0);
    const Figure privateAYear = kmAYear("private km a year", taxrules::DeemedPrivateKm,
        "the scale's private distance: 14 000 km a year", "die skaal se privaat afstand: 14 000 km per jaar");
    switch (split.rule) {
    case DistanceRule::LogBook:
        StepBuilder("TaBusinessKm", r.TaBusinessKm)
            .op(Operation::Sum)
            .says("The business distance from the log book.")
            .uses(input("BusinessKm", record.BusinessKm, 0))
            .decimals(0)
            .isCount()
            .into(w);
        recordPrivateKmAsRest(w, r.TaPrivateKm, total, business,
            "The private distance: the total less the log book's business distance.", false);
        return;
    // Example over a full year with a total of 40 000 km: business is 18 000 and private is 22
    // 000.
    case DistanceRule::BusinessCap: {
        const Figure capAYear = kmAYear("business km a year", taxrules::DeemedBusinessCapKm,
            "above 32 000 km a year the business distance is 18 000 km a year",
            "bo 32 000 km per jaar is die besigheidsafstand 18 000 km per jaar");
        StepBuilder("TaBusinessKm", r.TaBusinessKm)
            .op(Operation::ProductQuotient)
            .says("Above 32 000 km in a full year, the business distance is the scale's 18 000 km a year for "
                  "the period's days.")
            .because(total)
            .uses(capAYear)
            .uses(days)
            .uses(constant("days in a full year", taxrules::DaysInFullYear))
            .decimals(0)
            .isCount()
            .into(w);
        recordPrivateKmAsRest(w, r.TaPrivateKm, total, business,
            "The private distance: the total less the business distance, cut down to 2 decimals.", true);
        return;
    }
    // Example for half a year with a total of 20 000 km: upper 16 000, scale private 7 000,
    // business 9 000 and private 11 000.
    case DistanceRule::PartYearAboveUpper: {
        const Figure upperAYear = kmAYear("upper km a year", taxrules::DeemedUpperKm,
            "the scale's upper distance: 32 000 km a year", "die skaal se boonste afstand: 32 000 km per jaar");
        recordScaleKmForDays(w, "ScaleUpperKm", split.upperKm, upperAYear, days,
            "Part of a year: the scale's 32 000 km a year for the period's days; the total is above it.", false,
            &total);
        recordScaleKmForDays(w, "ScalePrivateKm", split.scalePrivateKm, privateAYear, days,
            "The scale's private distance: 14 000 km a year for the period's days.", false);
        StepBuilder("TaBusinessKm", r.TaBusinessKm)
            .op(Operation::Difference)
            .says("The business distance: the scale's upper distance less its private distance, cut down to 2 "
                  "decimals.")
            .uses(earlier("ScaleUpperKm", split.upperKm))
            .uses(earlier("ScalePrivateKm", split.scalePrivateKm))
            .cutDownToCents()
            .decimals(0)
            .isCount()
            .into(w);
        recordPrivateKmAsRest(
            w, r.TaPrivateKm, total, business, "The private distance: the total less the business distance.", false);
        return;
    }
    // The part-year rule records the scaled upper distance first as its reason, then goes on
    // exactly as the full-year scale rule.
    case DistanceRule::PartYearScalePrivate:
    case DistanceRule::ScalePrivate: {
        if (split.rule == DistanceRule::PartYearScalePrivate) {
            const Figure upperAYear = kmAYear("upper km a year", taxrules::DeemedUpperKm,
                "the scale's upper distance: 32 000 km a year", "die skaal se boonste afstand: 32 000 km per jaar");
            recordScaleKmForDays(w, "ScaleUpperKm", split.upperKm, upperAYear, days,
                "Part of a year: the scale's 32 000 km a year for the period's days; the total is not above it.", false,
                &total);
        }
        recordScaleKmForDays(w, "ScalePrivateKm", split.scalePrivateKm, privateAYear, days,
            "The scale's private distance: 14 000 km a year for the period's days, cut down to 2 decimals.", true);
        const Figure scalePrivate = earlier("ScalePrivateKm", split.scalePrivateKm);
        // Example over a full year: a total of 20 000 gives business 6 000 and private 14 000,
        // while a total of 10 000 gives business 0 and private 10 000.
        StepBuilder("TaBusinessKm", r.TaBusinessKm)
            .op(Operation::Difference)
            .says("The business distance: the total less the scale's private distance, not below 0.")
            .uses(total)
            .uses(scalePrivate)
            .notBelowZero()
            .decimals(0)
            .isCount()
            .into(w);
        StepBuilder("TaPrivateKm", r.TaPrivateKm)
            .op(Operation::Minimum)
            .says("The private distance: the scale's, at most the total.")
            .uses(total)
            .uses(scalePrivate)
            .decimals(0)
            .isCount()
            .into(w);
        return;
    }
    }
}

// The scale's fuel and maintenance rates for the vehicle's value, from rand
// to cents per km; either is 0 where the deemed cost leaves it out.
void recordScaleRates(Working &w, const taxrules::TravelRecord &record, const taxrules::TravelResults &r,
    bool includeFuel, bool includeMaintenance)
{
    const taxrules::TravelScale scale = taxrules::travelScaleFor(record.VehicleValue);
    const Figure cents = constant("cents in a rand", 100);
    StepBuilder fuel("ScaleFuelRate", r.ScaleFuelRate);
    if (includeFuel) {
        fuel.op(Operation::Product)
            .says("The scale's fuel cost, in cents per km.")
            .uses(travelBandRule("fuel rand per km", scale.FuelRate, record.VehicleValue, 3))
            .uses(cents);
    } else {
        fuel.says("Fuel is left out of the deemed cost, so its rate is 0.").foldedIf(true);
    }
    fuel.decimals(1).into(w);
    StepBuilder maintenance("ScaleMaintRate", r.ScaleMaintRate);
    if (includeMaintenance) {
        // The rate in rand is a binary fraction a hair off its decimal figure:
        // where it lies below, the cut takes a hundredth of a cent off what
        // the written figures give, and the text says so.
        const double written = std::round(scale.MaintRate * 100 * 1e6) / 1e6;
        const bool cutBitesBelowWritten = r.ScaleMaintRate < std::floor(written * 100 + 1e-9) / 100 - 1e-9;
        maintenance.op(Operation::Product)
            .says(cutBitesBelowWritten
                    ? "The scale's maintenance cost in cents per km, cut down to 2 decimals. The rate in rand is "
                      "held in binary a hair below its written figure, so the cut takes a hundredth of a cent off."
                    : "The scale's maintenance cost in cents per km, cut down to 2 decimals.")
            .uses(travelBandRule("maintenance rand per km", scale.MaintRate, record.VehicleValue, 3))
            .uses(cents)
            .cutDownToCents();
    } else {
        maintenance.says("Maintenance is left out of the deemed cost, so its rate is 0.").foldedIf(true);
    }
    maintenance.decimals(1).into(w);
}
} // namespace

// Records the deemed-cost working in the order its later steps refer back: distances, fixed cost,
// the rates, the cost per km, the claim and the cap.
void recordDeemedCost(Working &w, const taxrules::TravelRecord &record, const taxrules::TravelResults &r,
    const Figure &days, bool includeFuel, bool includeMaintenance)
{
    recordTotalKm(w, record, r);
    recordDeemedDistances(w, record, r, days);
    StepBuilder("ScaleFixedCost", r.ScaleFixedCost)
        .says(("The fixed cost a year for the vehicle's value."))
        .uses(input(("VehicleValue"), record.VehicleValue))
        .uses(travelBandRule("fixed cost", r.ScaleFixedCost, record.VehicleValue, 0))
        .decimals(0)
        .into(w);
    StepBuilder("FixedCostPerKm", r.FixedCostPerKm)
        .says(("The fixed cost over the distance, for the period's share of the year, cut down to a "
               "tenth of a cent, in cents per km."))
        .uses(earlier("ScaleFixedCost", r.ScaleFixedCost, 0))
        .uses(earlier("TaTotalKm", r.TaTotalKm, 0))
        .uses(days)
        .decimals(1)
        .into(w);
    recordScaleRates(w, record, r, includeFuel, includeMaintenance);
    StepBuilder("TotalCostPerKm", r.TotalCostPerKm)
        .op(Operation::Sum)
        .says(("The cost per km: fixed, fuel and maintenance."))
        .uses(earlier("FixedCostPerKm", r.FixedCostPerKm, 1))
        .uses(earlier("ScaleFuelRate", r.ScaleFuelRate, 1))
        .uses(earlier("ScaleMaintRate", r.ScaleMaintRate, 1))
        .decimals(1)
        .into(w);
    StepBuilder("ClaimBeforeCap", r.ClaimBeforeCap)
        .op(Operation::ProductQuotient)
        .says(("The business distance at the cost per km, in rand."))
        .uses(earlier("TaBusinessKm", r.TaBusinessKm, 0))
        .uses(earlier("TotalCostPerKm", r.TotalCostPerKm, 1))
        .uses(constant("cents in a rand", 100))
        .into(w);
    recordCap(w, record, r);
}

// Records the actual-cost working: total costs, distances, the business share of the costs, the
// private rest and the cap.
void recordActualCost(Working &w, const taxrules::TravelRecord &record, const taxrules::TravelResults &r)
{
    StepBuilder("TaTotalCosts", r.TaTotalCosts)
        .op(Operation::Sum)
        .says(("The vehicle's costs: fuel and oil, repairs, insurance, other costs, wear and tear and "
               "lease payments."))
        .uses(input(("FuelOil"), record.FuelOil))
        .uses(input(("Repairs"), record.Repairs))
        .uses(input(("Insurance"), record.Insurance))
        .uses(input(("OtherCosts"), record.OtherCosts))
        .uses(input(("WearTear"), record.WearTear))
        .uses(input(("Lease"), record.Lease))
        .decimals(0)
        .into(w);
    recordTotalKm(w, record, r);
    StepBuilder("TaBusinessKm", r.TaBusinessKm)
        .op(Operation::Sum)
        .says(("The business distance from the log book."))
        .uses(input(("BusinessKm"), record.BusinessKm, 0))
        .decimals(0)
        .isCount()
        .into(w);
    StepBuilder("TaPrivateKm", r.TaPrivateKm)
        .op(Operation::Difference)
        .says(("The private distance: the total less the business distance."))
        .uses(earlier("TaTotalKm", r.TaTotalKm, 0))
        .uses(earlier("TaBusinessKm", r.TaBusinessKm, 0))
        .decimals(0)
        .isCount()
        .into(w);
    StepBuilder claim("ClaimBeforeCap", r.ClaimBeforeCap);
    // The ratio step is recorded only for a total above 1 km; otherwise the claim is shown with
    // just the total as its reason. Example: costs R 50 000, business 12 000 km of 30 000 km give
    // R 20 000.
    if (r.TaTotalKm > 1) {
        claim.op(Operation::ProductQuotient)
            .says(("The costs shared in the ratio of business to total distance."))
            .uses(earlier("TaTotalCosts", r.TaTotalCosts))
            .uses(input(("BusinessKm"), record.BusinessKm, 0))
            .uses(earlier("TaTotalKm", r.TaTotalKm, 0));
    } else {
        claim.says(("With no distance travelled there is nothing to claim."))
            .uses(earlier("TaTotalKm", r.TaTotalKm, 0));
    }
    claim.into(w);
    // Example: R 50 000 of costs less a R 20 000 claim leaves R 30 000 of private use.
    StepBuilder("TaPrivateCosts", r.TaPrivateCosts)
        .op(Operation::Difference)
        .says(("The private use: the costs less the business share, before the cap."))
        .uses(earlier("TaTotalCosts", r.TaTotalCosts))
        .uses(earlier("ClaimBeforeCap", r.ClaimBeforeCap))
        .decimals(0)
        .into(w);
    recordCap(w, record, r);
}

} // namespace travelsteps
