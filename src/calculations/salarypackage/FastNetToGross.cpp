// The search the windows run: the count-up's answer from a few dozen passes.
//
// Between two kinks the exact net is a straight line in the salary, and the
// computed net lies within a known noise bound of it. A chord through the
// computed nets at a piece's ends therefore says where the first salary
// whose net beats the requirement can lie; the literal pass at those few
// salaries decides. Pieces are visited in salary order, so the first salary
// found is the count-up's.

#include "NetToGrossExactLine.h"
#include "NetToGrossKinks.h"
#include "NetToGrossNoise.h"
#include "NetToGrossSearch.h"

#include <algorithm>
#include <cmath>

namespace salarypackage {
namespace {

constexpr double kUnitRoundoff = 0x1p-53;

// A run of candidates longer than this is worth splitting at a power of two:
// the noise bound, and with it the run, shrinks with the salary.
constexpr double kLongRun = 64;

// How many passes go by between two questions to the stop check.
constexpr double kPassesBetweenStopChecks = 65536;

class PieceWalk
{
public:
    PieceWalk(const NetToGrossTerms &terms, double netRequired, const NetToGrossStopCheck &stop)
        : m_terms(terms)
        , m_required(netRequired)
        , m_stop(stop)
    { }

    // Tries every salary from first to last in turn.
    bool tryEach(double first, double last)
    {
        for (double salary = first; salary <= last; salary = salary + 1)
            if (tryAt(salary))
                return true;
        return false;
    }

    // The salaries after the last one tried, up to and including end, when
    // the exact net is a straight line from the last one tried to end.
    bool tryStraightPieceTo(double end)
    {
        const double start = m_lastSalary;
        const double startNet = m_lastNet;
        if (end - start <= 1)
            return tryAt(end);

        const double endNet = netAt(end);
        // The exact nets at the ends lie within the noise of the computed
        // ones, so the exact line lies within it of the chord, and each
        // computed net within twice it; the rest covers the chord's own roundings.
        const double noise = netToGrossNoiseBound(m_terms, end);
        const double margin
            = 2 * noise + 16 * kUnitRoundoff * (std::fabs(startNet) + std::fabs(endNet) + std::fabs(m_required));
        const double rise = (endNet - startNet) / (end - start);

        double first = start + 1;
        double last = end;
        if (rise > 0) {
            // Below from the chord keeps every net at or under the
            // requirement; from to on, every net beats it.
            const double from = start + (m_required - margin - startNet) / rise;
            const double to = start + (m_required + margin - startNet) / rise;
            first = std::max(first, std::floor(from) - 1);
            last = std::min(last, std::ceil(to) + 1);
        } else if (rise < 0) {
            // Above this salary likewise.
            const double to = start + (m_required - margin - startNet) / rise;
            last = std::min(last, std::ceil(to) + 1);
        } else if (!(startNet > m_required - margin)) {
            last = start;
        }
        if (first > last || first > end) {
            m_lastSalary = end;
            m_lastNet = endNet;
            return false;
        }

        if (last - first > kLongRun) {
            // Flat or nearly: try the exact line, then smaller pieces.
            const ExactNetLine line = exactNetLine(m_terms, start + 1, end);
            if (line.Holds)
                return followExactLine(start + 1, end, line.Slope);
            // A value steps into another binade after the hint: the pieces
            // on either side of that step may hold exact lines. The step
            // often comes just before the end (s + allowance reaching a power
            // of two at s = 2^k - 1), which still leaves a piece worth a line.
            if (line.SplitHint > start && line.SplitHint < end) {
                const double afterStep = line.SplitHint + 1;
                return tryStraightPieceTo(line.SplitHint) || tryStraightPieceTo(afterStep)
                    || (afterStep < end && tryStraightPieceTo(end));
            }
            const double split = std::exp2(std::floor(std::log2(end - 1)));
            if (split > start && split < end)
                return tryStraightPieceTo(split) || tryStraightPieceTo(end);
        }
        // Nothing before first can beat the requirement.
        if (tryEach(first, last))
            return true;
        // Past a rising chord's certain point a net always beats the
        // requirement; should it not, the count goes on rather than guess.
        if (rise > 0 && last < end)
            return tryEach(last + 1, end);
        m_lastSalary = end;
        m_lastNet = endNet;
        return false;
    }

    double foundSalary() const { return m_lastSalary; }
    bool stopped() const { return m_stopped; }

private:
    // Every computed net from first to end lies exactly on a line: after
    // first, one that falls or stays never beats the requirement; one that
    // rises is halved down to its first salary above it.
    bool followExactLine(double first, double end, double slope)
    {
        if (tryAt(first))
            return true;
        const double endNet = netAt(end);
        if (!(slope > 0) || !(endNet > m_required)) {
            m_lastSalary = end;
            m_lastNet = endNet;
            return false;
        }
        double below = first;
        double above = end;
        while (above - below > 1) {
            const double middle = std::floor(below + (above - below) / 2);
            if (netAt(middle) > m_required)
                above = middle;
            else
                below = middle;
        }
        return tryAt(above);
    }

    double netAt(double salary) const { return netToGrossPass(m_terms, salary).ComputedNet; }

    // A stop ends the walk as a find would; stopped() tells them apart.
    bool tryAt(double salary)
    {
        m_passes = m_passes + 1;
        if (m_stop && m_passes >= m_nextStopCheck) {
            m_nextStopCheck = m_passes + kPassesBetweenStopChecks;
            if (m_stop(m_passes)) {
                m_stopped = true;
                return true;
            }
        }
        m_lastSalary = salary;
        m_lastNet = netAt(salary);
        return m_lastNet > m_required;
    }

    const NetToGrossTerms &m_terms;
    const double m_required;
    const NetToGrossStopCheck &m_stop;
    double m_passes = 0;
    double m_nextStopCheck = kPassesBetweenStopChecks;
    bool m_stopped = false;
    double m_lastSalary = 0;
    double m_lastNet = 0;
};

// The first salary whose net could beat the requirement at all. Tax, UIF
// and the medical deductions only take away, so the net never exceeds the
// salary less pension and provident plus the travel allowance; below the
// salary where that line (with the rounding noise) reaches the requirement,
// nothing can. Returns more than the bound when no salary can.
double firstSalaryWorthTrying(const NetToGrossTerms &t, double netRequired)
{
    const double pensionShare = t.EmployeePensionPercent > 0 ? t.EmployeePensionPercent / 100 : 0;
    const double providentShare = t.EmployeeProvidentPercent > 0 ? t.EmployeeProvidentPercent / 100 : 0;
    const double rise = 1 - pensionShare - providentShare;
    const double base = t.TravelAllowance - std::min(t.MedicalDeduction, 0.0);
    const double margin = netToGrossNoiseBound(t, NetToGrossSalaryBound)
        + 64 * kUnitRoundoff * (NetToGrossSalaryBound + std::fabs(netRequired) + std::fabs(base));
    if (!(rise > 0))
        return base + rise * 1 + margin > netRequired ? 1 : NetToGrossSalaryBound + 1;
    const double from = std::floor((netRequired - margin - base) / rise) - 1;
    return std::max(from, 1.0);
}

} // namespace

NetToGrossSearchResult searchNetToGross(const NetToGrossTerms &terms, double netSalaryRequired)
{
    return searchNetToGrossUntil(terms, netSalaryRequired, {});
}

NetToGrossSearchResult searchNetToGrossUntil(
    const NetToGrossTerms &terms, double netSalaryRequired, const NetToGrossStopCheck &stop)
{
    PieceWalk walk(terms, netSalaryRequired, stop);
    const double start = firstSalaryWorthTrying(terms, netSalaryRequired);
    bool found = false;
    if (start <= NetToGrossSalaryBound) {
        found = walk.tryEach(start, start);
        for (const SalaryRange &run : netToGrossKinkRanges(terms, NetToGrossSalaryBound)) {
            if (found)
                break;
            if (run.Last <= start)
                continue;
            if (run.First <= start)
                found = walk.tryEach(start + 1, run.Last);
            else
                found = walk.tryStraightPieceTo(run.First) || walk.tryEach(run.First + 1, run.Last);
        }
    }

    NetToGrossSearchResult result;
    if (walk.stopped()) {
        result.Stopped = true;
        return result;
    }
    result.Found = found;
    result.Pass = netToGrossPass(terms, found ? walk.foundSalary() : NetToGrossSalaryBound);
    return result;
}

} // namespace salarypackage
