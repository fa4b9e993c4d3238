// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "StudyTesting.h"
#include "Studies/Sensitivity.h"
#include "Studies/Sweep.h"

namespace {

using Ecoform::TCheck;
using Ecoform::TEdit;
using Studies::TElasticityKind;
using StudyTesting::FormWith;

// Recomputes elasticities from independent runs and compares them with those of the sensitivity
// study. SummaryWith types one value through a sweep of a single point, and the tests apply the
// difference formula to the summaries it returns. ByParameter makes the rows accessible by name,
// as the study orders them by size. The remaining tests go through the cases where a side cannot
// be used as planned: a bound, a step lost in rounding, a value of zero, a refusal and a failing
// run.
const Studies::TStudyControl TwoThreads{2, {}, {}};

// Copies the rows, so the map outlives a result passed in as a temporary.
std::map<std::string, Studies::TElasticity> ByParameter(const Studies::TSensitivityResult &result)
{
    std::map<std::string, Studies::TElasticity> rows;
    for (const auto &row : result.values)
        rows.emplace(row.parameter, row);
    return rows;
}

// The summary of one run of the base form with one text typed, through a sweep.
Studies::TNeValues SummaryWith(const Studies::TStudyForm &form, TEdit edit, const std::string &text)
{
    // One axis with one text and one replicate makes exactly one point, which is why the point at
    // 0 is the wanted run.
    const Studies::TSweepSettings settings{form, {Studies::TSweepAxis{"x", edit, "", {text}}}, 1, {}};
    return Studies::RunSweep(settings, TwoThreads).points.at(0).run.ne;
}

TEST(Sensitivity, ElevenBaseValuesByTheSizeOfTheirNeIElasticity)
{
    std::size_t done = 0, total = 0;
    const Studies::TStudyControl control{2, {}, [&](std::size_t d, std::size_t t) { done = d, total = t; }};
    const auto result = Studies::RunSensitivity({Studies::DefaultStudyForm(), 0.05, 1}, control);
    // The progress ends where the runs do, though the form refused sides.
    std::size_t runs = 1;
    for (const auto &row : result.values)
        runs += !row.minus.empty() + !row.plus.empty();
    EXPECT_LT(runs, 23u);
    EXPECT_EQ(total, runs);
    EXPECT_EQ(done, runs);
    ASSERT_EQ(result.values.size(), 11u);
    for (std::size_t i = 1; i < result.values.size(); ++i)
        EXPECT_TRUE(std::isnan(result.values[i].elasticity[0]) ||
                    std::abs(result.values[i - 1].elasticity[0]) >= std::abs(result.values[i].elasticity[0]))
            << i;

    // The formula over the values the form holds, from runs of those sides.
    const auto rows = ByParameter(result);
    const auto &s = rows.at("s");
    EXPECT_EQ(s.kind, TElasticityKind::Central);
    EXPECT_EQ(s.value, "20.830");
    // 19.7885 and 21.8715 as stored round down.
    EXPECT_EQ(s.minus, "19.788");
    EXPECT_EQ(s.plus, "21.871");
    const auto form = Studies::DefaultStudyForm();
    const auto minus = SummaryWith(form, TEdit::GroupSize, s.minus);
    const auto plus = SummaryWith(form, TEdit::GroupSize, s.plus);
    for (int ne = 0; ne < Studies::NeCount; ++ne)
        EXPECT_NEAR(s.elasticity[ne], (plus[ne] - minus[ne]) / (21.871 - 19.788) * (20.83 / result.base[ne]), 1e-9);

    // Dispersal of the males at its upper bound: the side below alone.
    const auto &dm = rows.at("dm");
    EXPECT_EQ(dm.kind, TElasticityKind::MinusOnly);
    EXPECT_EQ(dm.minus, "0.950");
    EXPECT_EQ(dm.plus, "");
    EXPECT_EQ(dm.message, "plus side 1.05 refused: Not a Valid Number.  Must be >= 0.000 and <= 1.000");
    EXPECT_FALSE(std::isnan(dm.elasticity[0]));
}

TEST(Sensitivity, GridZeroAndRefusedCasesAreMarked)
{
    // df 0.005: both sides hold 0.005; vb 0: the derivative over the grid step.
    const auto form = FormWith({{TEdit::FemaleDispersal, "0.005"}, {TEdit::FemaleMatesVariance, "0.000"}});
    const auto rows = ByParameter(Studies::RunSensitivity({form, 0.05, 1}, TwoThreads));
    const auto &df = rows.at("df");
    EXPECT_EQ(df.kind, TElasticityKind::Grid);
    EXPECT_EQ(df.minus, "0.004");
    EXPECT_EQ(df.plus, "0.006");
    EXPECT_FALSE(std::isnan(df.elasticity[0]));

    const auto &vb = rows.at("vb");
    EXPECT_EQ(vb.kind, TElasticityKind::AtZero);
    EXPECT_EQ(vb.minus, "");
    EXPECT_EQ(vb.plus, "0.001");
    const auto base = SummaryWith(form, TEdit::FemaleMatesVariance, "0.000");
    const auto above = SummaryWith(form, TEdit::FemaleMatesVariance, "0.001");
    // No elasticity at 0, the slope per unit in its own column.
    EXPECT_NEAR(vb.slope[0], (above[0] - base[0]) / 0.001, 1e-9);
    for (double elasticity : vb.elasticity)
        EXPECT_TRUE(std::isnan(elasticity));

    // 60 groups, h = 0.99: 0.6 and 119.4 groups both lie outside the form's range.
    const auto wide = Studies::RunSensitivity({FormWith({{TEdit::GroupSize, "60.000"}}), 0.99, 1}, TwoThreads);
    const auto wideRows = ByParameter(wide);
    const auto &s = wideRows.at("s");
    EXPECT_EQ(s.kind, TElasticityKind::Refused);
    EXPECT_EQ(s.message, "minus side 0.6 and plus side 119.4 refused: Not a Valid Number.  Must be >= 1.000 and <= 100.000");
    EXPECT_EQ(s.minus + s.plus, "");
    EXPECT_TRUE(std::isnan(s.elasticity[0]));
    EXPECT_TRUE(std::isnan(wide.values.back().elasticity[0]));
}

// A slope at 0 is per unit of x, no elasticity to rank with the others:
// however steep, it comes after every elasticity.
TEST(Sensitivity, ValuesAtZeroComeAfterTheElasticities)
{
    const auto result = Studies::RunSensitivity({FormWith({{TEdit::MaleProgenyVariance, "0.000"}}), 0.05, 1}, TwoThreads);
    bool atZero = false;
    for (const auto &row : result.values) {
        if (row.kind == TElasticityKind::AtZero) {
            atZero = true;
        } else if (!std::isnan(row.elasticity[0])) {
            EXPECT_FALSE(atZero) << row.parameter << " after a value at 0";
        }
    }
    const auto rows = ByParameter(result);
    const auto &vp = rows.at("vp");
    EXPECT_EQ(vp.kind, TElasticityKind::AtZero);
    EXPECT_GT(std::abs(vp.slope[0]), std::abs(rows.at("n").elasticity[0]));
    EXPECT_TRUE(std::isnan(vp.elasticity[0]));
}

TEST(Sensitivity, AFailingRunLeavesNoFigureAndSaysWhy)
{
    const auto form = FormWith({{TEdit::CyclePeriod, "0"}}, {TCheck::CyclesCheckBox});
    const auto result = Studies::RunSensitivity({form, 0.05, 1}, TwoThreads);
    for (const auto &row : result.values) {
        // Varying another value leaves the cycle period at 0, so the runs still fail; a side the
        // form does not accept gives Refused instead.
        EXPECT_TRUE(row.kind == TElasticityKind::Failed || row.kind == TElasticityKind::Refused) << row.parameter;
        if (row.kind == TElasticityKind::Failed) {
            EXPECT_EQ(row.message, "Floating point division by zero");
        }
        EXPECT_TRUE(std::isnan(row.elasticity[0]));
    }
}

TEST(Sensitivity, RefusesAStepOutsideZeroToOne)
{
    // Both ends are excluded. NaN needs its own case because it compares false with every bound.
    for (double h : {0.0, 1.0, -0.1, std::nan("")})
        EXPECT_THROW(Studies::RunSensitivity({Studies::DefaultStudyForm(), h, 1}, TwoThreads), Studies::TStudyRefused);
}

} // namespace
