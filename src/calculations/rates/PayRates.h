#pragma once

#include "PayModel.h"

#include <array>

// The marginal and average rates at a case: the window's calculation at the
// case and once more one step (R 100) of the main amount above it. The
// marginal rate of a figure is its change over the step, as a share of the
// step; the average rate is the tax as a share of the income.
namespace rates {

// The figures a marginal rate is given for, in the order they are shown.
enum class Figure { Tax, Uif, Levy, TakeHome, CostToCompany };
constexpr std::array<Figure, 5> AllFigures {
    Figure::Tax, Figure::Uif, Figure::Levy, Figure::TakeHome, Figure::CostToCompany};

double figureOf(const PayPoint &point, Figure figure);
QString figureName(Figure figure, bool afrikaans = false);

// The step of the main amount the marginal rates are worked over.
constexpr double RateStep = 100;

struct PayRates
{
    PayPoint atCase;
    PayPoint above; // one step above the case
    double step = RateStep;

    // Both calculations gave an answer.
    bool worked() const { return atCase.worked && above.worked; }
    // The change of a figure over the step, in rand.
    double change(Figure figure) const { return figureOf(above, figure) - figureOf(atCase, figure); }
    // That change as a percentage of the step.
    double marginalPercent(Figure figure) const { return change(figure) / step * 100; }
    // The tax as a percentage of the income; 0 when there is no income.
    double averagePercent() const { return atCase.income != 0 ? atCase.tax / atCase.income * 100 : 0; }
};

PayRates payRatesAt(const PayModel &model, double amount, double step = RateStep);
inline PayRates payRatesAtCase(const PayModel &model)
{
    return payRatesAt(model, model.caseAmount);
}

} // namespace rates
