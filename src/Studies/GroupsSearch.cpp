// SPDX-License-Identifier: GPL-3.0-or-later
#include "GroupsSearch.h"

#include <cmath>
#include <map>

namespace Studies {

namespace {

// Finds the smallest number of groups whose summary reaches a target. SearchGroups evaluates a
// coarse ladder in one batch, takes the first point that reaches the target and bisects the gap
// below it, first by whole groups and then by grid units. TSearch keeps what has been evaluated in
// a map ordered by units, which spares repeated runs and gives Monotone and Curve their ascending
// order.
constexpr double FormGroupsLimit = 100;

class TSearch {
public:
    TSearch(double target, TNe summary, const TEvaluateGroups &evaluate)
        : m_target(target), m_summary(summary), m_evaluate(evaluate)
    {
    }

    void Evaluate(std::span<const TGroupsUnits> groups)
    {
        const std::vector<TNeValues> values = m_evaluate(groups);
        for (std::size_t i = 0; i < groups.size(); ++i)
            m_curve.emplace(groups[i], values[i]);
    }

    double Summary(TGroupsUnits groups)
    {
        if (!m_curve.contains(groups))
            Evaluate(std::span(&groups, 1));
        return At(m_curve.at(groups), m_summary);
    }

    // A NaN summary compares false, so a failed run counts as not reaching the target.
    bool Reaches(TGroupsUnits groups) { return Summary(groups) >= m_target; }

    // The smallest point of (low, high] on the grid of `step` whose summary
    // reaches the target, given that high's does and low's does not.
    TGroupsUnits Bisect(TGroupsUnits low, TGroupsUnits high, TGroupsUnits step)
    {
        while (high - low > step) {
            // Dividing by the step first keeps the middle on the grid: from 20000 to 25000 in
            // steps of 1000 it is 22000. The gap is at least two steps here, so the middle lies
            // strictly between the ends and the loop terminates.
            const TGroupsUnits middle = low + (high - low) / step / 2 * step;
            (Reaches(middle) ? high : low) = middle;
        }
        return high;
    }

    // Equal neighbours are allowed. NaN points are skipped, so the values on both sides of a gap
    // are compared with each other.
    bool Monotone() const
    {
        double last = -INFINITY;
        for (const auto &[groups, values] : m_curve) {
            const double value = At(values, m_summary);
            if (std::isnan(value))
                continue;
            if (value < last)
                return false;
            last = value;
        }
        return true;
    }

    std::vector<TGroupsPoint> Curve() const
    {
        std::vector<TGroupsPoint> curve;
        curve.reserve(m_curve.size());
        for (const auto &[groups, values] : m_curve)
            curve.push_back({static_cast<double>(groups) / UnitsPerGroup, values});
        return curve;
    }

private:
    double m_target;
    TNe m_summary;
    const TEvaluateGroups &m_evaluate;
    std::map<TGroupsUnits, TNeValues> m_curve;
};

} // namespace

std::vector<TGroupsUnits> CoarseGroups()
{
    std::vector<TGroupsUnits> groups;
    for (TGroupsUnits whole = 1; whole < 10; ++whole)
        groups.push_back(whole * UnitsPerGroup);
    // The list stops at 90 because the next decade begins with 10 times ten, so no point occurs
    // twice. The last decade ends at 90000, and MaxGroups is added after the loop.
    constexpr TGroupsUnits tenths[] = {10, 12, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90};
    for (TGroupsUnits decade = 1; decade * 100 <= static_cast<TGroupsUnits>(MaxGroups); decade *= 10)
        for (TGroupsUnits tenth : tenths)
            groups.push_back(tenth * decade * UnitsPerGroup);
    groups.push_back(static_cast<TGroupsUnits>(MaxGroups) * UnitsPerGroup);
    return groups;
}

TGroupsResult SearchGroups(double target, TNe summary, const TEvaluateGroups &evaluate)
{
    TSearch search(target, summary, evaluate);
    const std::vector<TGroupsUnits> coarse = CoarseGroups();
    search.Evaluate(coarse);

    TGroupsResult result;
    std::size_t first = 0;
    while (first < coarse.size() && !search.Reaches(coarse[first]))
        ++first;
    result.reached = first < coarse.size();
    if (result.reached) {
        TGroupsUnits groups = coarse[first];
        // If one group already reaches the target there is no lower point to bisect from, and the
        // answer stays 1.
        if (first > 0) {
            // Whole groups first, so that the smallest whole number and the
            // smallest grid value come from the same crossing.
            const TGroupsUnits whole = search.Bisect(coarse[first - 1], groups, UnitsPerGroup);
            // The first bisection ends with its low end one whole group below its result, and that
            // end does not reach the target, as the second one requires.
            groups = search.Bisect(whole - UnitsPerGroup, whole, 1);
        }
        result.groups = static_cast<double>(groups) / UnitsPerGroup;
        // Rounds up: 12345 units give 13 groups, 12000 give 12.
        result.wholeGroups = static_cast<int>((groups + UnitsPerGroup - 1) / UnitsPerGroup);
        result.ne = search.Summary(groups);
        result.beyondForm = result.groups > FormGroupsLimit;
    }
    // Judged after the bisections, so that their points count as well as the coarse ones.
    result.monotone = search.Monotone();
    if (!result.reached)
        result.note = "not reached";
    if (!result.monotone)
        result.note += std::string(result.note.empty() ? "" : "; ") + "not monotone in s";
    result.curve = search.Curve();
    return result;
}

} // namespace Studies
