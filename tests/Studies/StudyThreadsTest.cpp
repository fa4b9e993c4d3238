// SPDX-License-Identifier: GPL-3.0-or-later
#include <stop_token>

#include <gtest/gtest.h>

#include "StudyTesting.h"
#include "Studies/GroupsNeeded.h"
#include "Studies/Sensitivity.h"
#include "Studies/Sweep.h"

namespace {

using Ecoform::TEdit;

// Builds a control with an empty stop token, which can never report a stop, and no progress
// callback, so such a study runs to its end and only the thread count differs between calls.
Studies::TStudyControl Threads(unsigned threads) { return {threads, {}, {}}; }

using StudyTesting::SameFigure;

// Goes through SameFigure since a plain == would call two NaN figures different and fail on
// results that agree.
bool Same(const Studies::TNeValues &a, const Studies::TNeValues &b)
{
    return SameFigure(a[0], b[0]) && SameFigure(a[1], b[1]) && SameFigure(a[2], b[2]);
}

// Figures must match exactly, with no tolerance, so even a different order of adding the same
// numbers could show up here. The size assertion guards the indexing of b; when it fails it leaves
// this function only, and the calling test goes on.
void ExpectSame(const Studies::TSweepResult &a, const Studies::TSweepResult &b)
{
    ASSERT_EQ(a.points.size(), b.points.size());
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        const auto &p = a.points[i];
        const auto &q = b.points[i];
        EXPECT_EQ(p.texts, q.texts);
        EXPECT_EQ(p.run.status, q.run.status);
        EXPECT_EQ(p.run.message, q.run.message);
        EXPECT_EQ(p.run.generations, q.run.generations);
        EXPECT_TRUE(Same(p.run.ne, q.run.ne)) << i;
        for (int ne = 0; ne < Studies::NeCount; ++ne) {
            const auto &s = p.summaries[ne];
            const auto &t = q.summaries[ne];
            EXPECT_TRUE(SameFigure(s.mean, t.mean) && SameFigure(s.median, t.median) && SameFigure(s.q2_5, t.q2_5) &&
                        SameFigure(s.q97_5, t.q97_5))
                << i;
        }
    }
}

// The results on one thread are the reference, and each study is run anew on two and on seven
// threads with the same settings. The sweep crosses five sizes with four dispersals, so 20 points
// are compared.
TEST(StudyThreads, EveryFigureIsTheSameOnOneTwoAndSevenThreads)
{
    const Studies::TStudyForm form = StudyTesting::VariedForm();
    const Studies::TSweepSettings sweep{
        form,
        {Studies::TSweepAxis{"s", TEdit::GroupSize, "", {"0.5", "2", "5", "12.5", "40"}},
         Studies::TSweepAxis{"df", TEdit::FemaleDispersal, "", {"0", "0.1", "0.5", "2"}}},
        3,
        {}};
    const auto sweep1 = Studies::RunSweep(sweep, Threads(1));
    const auto sensitivity1 = Studies::RunSensitivity({form, 0.05, 3}, Threads(1));
    const auto groups1 = Studies::RunGroupsNeeded({form, 60, Studies::TNe::Net, 3}, Threads(1));
    // Without this, searches that all fell short of 60 could agree with each other and the
    // comparison would say nothing about the groups found.
    ASSERT_TRUE(groups1.reached);
    for (unsigned threads : {2u, 7u}) {
        ExpectSame(sweep1, Studies::RunSweep(sweep, Threads(threads)));

        const auto sensitivity = Studies::RunSensitivity({form, 0.05, 3}, Threads(threads));
        EXPECT_TRUE(Same(sensitivity.base, sensitivity1.base));
        ASSERT_EQ(sensitivity.values.size(), sensitivity1.values.size());
        for (std::size_t i = 0; i < sensitivity.values.size(); ++i) {
            EXPECT_EQ(sensitivity.values[i].parameter, sensitivity1.values[i].parameter);
            EXPECT_EQ(sensitivity.values[i].kind, sensitivity1.values[i].kind);
            EXPECT_TRUE(Same(sensitivity.values[i].elasticity, sensitivity1.values[i].elasticity));
        }

        const auto groups = Studies::RunGroupsNeeded({form, 60, Studies::TNe::Net, 3}, Threads(threads));
        // These two are compared by plain equality, so a NaN would fail here, while the curve
        // below accepts NaN against NaN.
        EXPECT_EQ(groups.groups, groups1.groups);
        EXPECT_EQ(groups.ne, groups1.ne);
        ASSERT_EQ(groups.curve.size(), groups1.curve.size());
        for (std::size_t i = 0; i < groups.curve.size(); ++i) {
            EXPECT_EQ(groups.curve[i].groups, groups1.curve[i].groups);
            EXPECT_TRUE(Same(groups.curve[i].ne, groups1.curve[i].ne));
        }
    }
}

} // namespace

namespace {

// A stop requested at the first progress ends every kind of study.
TEST(StudyThreads, EveryStudyStopsWhenAsked)
{
    const Studies::TStudyForm form = StudyTesting::VariedForm();
    // Runs one study on two threads and returns how often it reported progress. The stop source is
    // made afresh in each call because a requested stop can't be taken back. The callback holds
    // references to locals, which is fine as the study ends within this call.
    const auto stopped = [](auto study) {
        std::stop_source stop;
        std::size_t reports = 0;
        const Studies::TStudyControl control{2, stop.get_token(), [&](std::size_t, std::size_t) {
                                                 ++reports;
                                                 stop.request_stop();
                                             }};
        // A study that runs to its end in spite of the request throws nothing and fails here.
        EXPECT_THROW(study(control), Studies::TStudyCancelled);
        return reports;
    };
    // The 5000 equal values are there for their number: much work must remain after the first
    // report, or the sweep could finish before the stop is noticed. The larger counts and the
    // target of 1e9 below serve the other two studies likewise.
    const Studies::TSweepSettings sweep{
        form, {Studies::TSweepAxis{"s", TEdit::GroupSize, "", std::vector<std::string>(5000, "5")}}, 2, {}};
    // At least one report shows that the callback was reached and made the request. More are
    // allowed, since a report may still come after it.
    EXPECT_GE(stopped([&](const Studies::TStudyControl &c) { return Studies::RunSweep(sweep, c); }), 1u);
    EXPECT_GE(stopped([&](const Studies::TStudyControl &c) { return Studies::RunSensitivity({form, 0.05, 50}, c); }),
              1u);
    EXPECT_GE(stopped([&](const Studies::TStudyControl &c) {
                  return Studies::RunGroupsNeeded({form, 1e9, Studies::TNe::NeI, 20}, c);
              }),
              1u);
}

} // namespace
