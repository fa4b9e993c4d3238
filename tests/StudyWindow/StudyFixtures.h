// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>

#include "Studies/StudyFile.h"
#include "StudyWindow/TStudyRun.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

// Small studies with figures chosen so that each shown cell tells which
// one it came from.
inline Studies::TReplicatesResult ReplicatesFixture(const Studies::TReplicatesSettings &settings)
{
    Studies::TReplicatesResult result;
    result.settings = settings;
    result.varied = true;
    result.census = 200;
    for (int t = 1; t <= 3; ++t) {
        for (int series = 0; series < Studies::SeriesCount; ++series) {
            // The tens digit is t and the units digit the series, so a median of 23.5 can only be
            // series 3 at t = 2. The extra 0.125 gives that cell a mean of 23.625, which none of
            // its quantiles shares.
            const double centre = t * 10 + series + 0.5;
            Studies::TDistribution d;
            d.reached = 4;
            d.mean = centre + 0.125;
            d.sd = 1.5;
            d.min = centre - 3;
            d.q2_5 = centre - 2;
            d.q25 = centre - 1;
            d.median = centre;
            d.q75 = centre + 1;
            d.q97_5 = centre + 2;
            d.max = centre + 3;
            result.generations.push_back({t, static_cast<Studies::TSeries>(series), d});
        }
    }
    for (int i = 0; i < 4; ++i)
        result.replicates.push_back({Studies::TRunStatus::Ok, "", 3, false, {90.0 + i, 80.0 + i, 70.0 + i}});
    // Set by hand, not computed from the replicates above: their NeI runs from 90 to 93, yet the
    // mean here is 100.25. Over the census of 200 the first row's mean and median give 0.50125 and
    // 0.4925.
    result.summaries = {{{100.25, 98.5, 80.125, 120.75}, {90, 91, 85, 95}, {70, 71, 65, 75}}};
    return result;
}

inline Studies::TSweepResult SweepFixture(const Studies::TSweepSettings &settings)
{
    Studies::TSweepResult result;
    result.settings = settings;
    const char *texts[] = {"10.000", "20.000", "-5.000"};
    for (std::size_t i = 0; i < 3; ++i) {
        Studies::TSweepPoint point;
        point.index = i;
        point.texts = {texts[i]};
        // The census grows in step with the sizes: NeI of 10 over 40 and of 20 over 80 both give
        // the ratio 0.25.
        point.census = 40.0 * static_cast<double>(i + 1);
        point.run = {Studies::TRunStatus::Ok, "", 250, false, {10.0 * static_cast<double>(i + 1), 5, 4}};
        result.points.push_back(point);
    }
    // The loop gave the third point figures like the others. They are replaced here by 0
    // generations and no numbers, while its text and census stay.
    result.points[2].run = {Studies::TRunStatus::Refused, "Value must lie between 1.000 and 100.000", 0, false,
                            {NAN, NAN, NAN}};
    return result;
}

inline Studies::TSensitivityResult SensitivityFixture(const Studies::TSensitivitySettings &settings)
{
    Studies::TSensitivityResult result;
    result.settings = settings;
    result.base = {100, 90, 80};
    constexpr double NA = std::numeric_limits<double>::quiet_NaN();
    // The last figures are slopes, and agree with the elasticity times the size over the base
    // value: 1 * 100 / 50 = 2 and 0.98 * 90 / 50 = 1.764.
    result.values.push_back({Ecoform::TEdit::GroupSize, "s", "50.000", "47.500", "52.500", {1, 0.98, 0.5},
                             Studies::TElasticityKind::Central, "", {2, 1.764, 0.8}});
    result.values.push_back({Ecoform::TEdit::Females, "n", "2.000", "1.900", "2.100", {-0.25, 0.125, 0.0625},
                             Studies::TElasticityKind::Central, "", {-12.5, 5.625, 2.5}});
    // At a base value of 0 there is no relative change to measure, so the elasticities are NaN,
    // the low side has no text and only the slopes hold figures.
    result.values.push_back({Ecoform::TEdit::MaleDispersal, "dm", "0.000", "", "0.001", {NA, NA, NA},
                             Studies::TElasticityKind::AtZero, "minus side -0.001 refused: out of range",
                             {-250, 125, 62.5}});
    return result;
}

inline Studies::TGroupsResult GroupsFixture(const Studies::TGroupsSettings &settings)
{
    Studies::TGroupsResult result;
    result.settings = settings;
    result.reached = true;
    result.groups = 27.412;
    result.wholeGroups = 27;
    result.ne = 500.25;
    result.census = 1613.7;
    result.curve = {{1, {18, 17, 16}}, {27.412, {500.25, 480, 470}}, {100, {1800, 1700, 1600}}};
    return result;
}

// Two draws run and one refused, with the figures over them.
inline Studies::TUncertaintyResult UncertaintyFixture(const Studies::TUncertaintySettings &settings)
{
    Studies::TUncertaintyResult result;
    result.settings = settings;
    // Each draw carries one text per uncertain value, so the number of texts has to follow the
    // settings; default settings work as well as a test's own.
    const std::size_t values = Studies::UncertainValues(settings).size();
    const auto texts = [&](const char *text) { return std::vector<std::string>(values, text); };
    result.runs = {{1, 1, texts("20.000"), Studies::TRunStatus::Ok, "", 250, false, {48, 46, 49, 0.01, 0.02}},
                   {3, 1, texts("22.000"), Studies::TRunStatus::Ok, "", 250, false, {52, 50, 53, 0.01, 0.02}}};
    result.refused = {{2, texts("0.500"), "Not a Valid Number.  Must be >= 1.000 and <= 100.000"}};
    // Computed from the two runs and the one refusal, so the statistics cannot drift from the
    // draws above.
    result.statistics = Studies::DescribeUncertainty(settings, result.runs, result.refused.size());
    return result;
}

// A study that reports some of its points done (half, unless told) and then
// runs until it is stopped, as a long study would.
struct TEndlessStudy {
    // Copies of the runner share this flag, so a test that keeps one copy sees what the copy held
    // by the host did. The pointer also lets the const call operator set it.
    std::shared_ptr<std::atomic<bool>> stopped = std::make_shared<std::atomic<bool>>(false);
    std::size_t done = 5, total = 10;

    Studies::TStudyFile operator()(const StudyWindow::TStudySettings &, const Studies::TStudyControl &control) const
    {
        control.progress(done, total);
        // The sleep keeps the wait from spinning, and a stop is still noticed within about a
        // millisecond.
        while (!control.stop.stop_requested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        *stopped = true;
        // Ends the run without any result; the flag is set first, so a test can tell that the loop
        // was left.
        throw Studies::TStudyCancelled();
    }
};

// Each kind's fixture for its settings.
inline Studies::TStudyFile FixtureStudy(const StudyWindow::TStudySettings &settings, const Studies::TStudyControl &control)
{
    // A control may come without a callback, as the empty ones passed to the studies elsewhere do.
    if (control.progress)
        control.progress(1, 1);
    switch (StudyWindow::KindOf(settings)) {
    case StudyWindow::TStudyKind::Replicates:
        return ReplicatesFixture(std::get<Studies::TReplicatesSettings>(settings));
    case StudyWindow::TStudyKind::Sweep:
        return SweepFixture(std::get<Studies::TSweepSettings>(settings));
    case StudyWindow::TStudyKind::Sensitivity:
        return SensitivityFixture(std::get<Studies::TSensitivitySettings>(settings));
    case StudyWindow::TStudyKind::GroupsNeeded:
        return GroupsFixture(std::get<Studies::TGroupsSettings>(settings));
    // Leaves the switch for the return after it, so that the function returns a value on every
    // path.
    case StudyWindow::TStudyKind::Uncertainty:
        break;
    }
    return UncertaintyFixture(std::get<Studies::TUncertaintySettings>(settings));
}
