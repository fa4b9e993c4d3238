// SPDX-License-Identifier: GPL-3.0-or-later
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "Ecoform/form/TEcoDocument.h"
#include "testsupport/FakeDocumentUser.h"
#include "testsupport/TMemoryFileSystem.h"

using namespace Ecoform;
using EcoformTesting::FakeDocumentUser;

namespace {

// Runs whole documents on a fake user and an in-memory file system and compares what they write
// with stored text. Each golden case goes through create, activate, checks, edits and the run in
// that order, then joins the memo and three captions into one string. ReadFile gives an empty
// string for a file it cannot open, so a missing file shows up as a mismatch, since the output
// holds at least three line ends. The last test covers separators set by the caller.
std::string ReadFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct ReportCase {
    const char *name; // the file data/report/<name>.out holds the memo and the three captions
    std::vector<std::pair<TEdit, const char *>> edits;
    std::vector<TCheck> checks;
    TRunOutcome outcome;
    // Empty when no error is expected; it must not be null, since the test reads its first
    // character.
    const char *error;
};

class GoldenReport : public testing::TestWithParam<ReportCase> {};

TEST_P(GoldenReport, RunWritesTheReportAndCaptions)
{
    const ReportCase &c = GetParam();
    FakeDocumentUser user;
    TProgramState program;
    TMemoryFileSystem files;
    TEcoDocument doc(user, program, files);
    doc.Ecofrom1OnCreate();
    doc.FormActivate();
    for (TCheck check : c.checks)
        doc.SetChecked(check, true);
    // Setting the text is not enough: sValue1Change must accept it, and ASSERT_EQ ends the case at
    // the first refusal, before a run on other inputs is compared in vain.
    for (const auto &[edit, text] : c.edits) {
        doc.SetText(edit, text);
        ASSERT_EQ(doc.sValue1Change(edit), TExitCheck::Accepted) << ControlName(edit);
    }

    const TRunResult result = doc.EcoForm1OK();
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.message, c.error);
    // The user must have been told exactly once, in the same words as the result, or not at all
    // when the case expects no error.
    EXPECT_EQ(user.errors, c.error[0] ? std::vector<std::string>{c.error} : std::vector<std::string>{});

    std::string output = doc.DataOutputText();
    for (TSummary summary : {TSummary::NeIharm, TSummary::Netharm, TSummary::Neaharm})
        output += doc.SummaryCaption(summary) + "\n";
    EXPECT_EQ(output, ReadFile(QUILLMERE_TEST_DATA "/" + std::string(c.name) + ".out"));
    // A stopped run counts as a modification too: hand_saturate ends after generation 213 and
    // still has to pass this check.
    EXPECT_TRUE(doc.Modified());
}

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores, besides naming the data file.
INSTANTIATE_TEST_SUITE_P(
    Runs, GoldenReport,
    testing::Values(
        ReportCase{"hand_defaults", {}, {}, TRunOutcome::Completed, ""},
        ReportCase{"hand_nodispersal",
                   {{TEdit::MaleDispersal, "0"}, {TEdit::FemaleDispersal, "0"}},
                   {},
                   TRunOutcome::Completed,
                   ""},
        ReportCase{"hand_nodispersal_limit",
                   {{TEdit::MaleDispersal, "0"}, {TEdit::FemaleDispersal, "0"}, {TEdit::CyclePeriod, "4"},
                    {TEdit::GenerationTime, "40"}},
                   {TCheck::CyclesCheckBox},
                   TRunOutcome::Completed,
                   ""},
        ReportCase{"hand_stoch_corr",
                   {{TEdit::StochasticVariance, "10"}, {TEdit::CorrelationValue, "0.5"}},
                   {TCheck::StochasticCheckBox, TCheck::CorrelatedCheckButton, TCheck::StochasticNCheck,
                    TCheck::StochasticMCheck, TCheck::StochasticPCheck, TCheck::StochasticBCheck,
                    TCheck::StochasticDMCheck, TCheck::StochasticDFCheck},
                   TRunOutcome::Completed,
                   ""},
        // One group: the correlations saturate and Net divides by zero at generation 214.
        ReportCase{"hand_saturate",
                   {{TEdit::GroupSize, "1"}, {TEdit::CyclePeriod, "4"}},
                   {TCheck::CyclesCheckBox},
                   TRunOutcome::Stopped,
                   "Run stopped after generation 213: Floating point division by zero"}),
    [](const testing::TestParamInfo<ReportCase> &info) { return std::string(info.param.name); });

TEST(ReportSeparators, ComeFromTheCaller)
{
    FakeDocumentUser user;
    TProgramState program;
    TMemoryFileSystem files;
    TEcoDocument doc(user, program, files);
    doc.Ecofrom1OnCreate();
    // The first argument groups thousands and the second marks decimals. They are set before the
    // run, whose memo then shows 2019.46 as 2.019,46.
    doc.SetSeparators(".", ",");
    for (const auto &[edit, text] : {std::pair{TEdit::GroupSize, "100"}, std::pair{TEdit::Females, "10"}}) {
        doc.SetText(edit, text);
        doc.sValue1Change(edit);
    }
    doc.EcoForm1OK();
    // A hundred groups of ten females: the sizes pass a thousand, the captions stay ungrouped.
    EXPECT_NE(doc.DataOutputText().find("\n2 \t 0,000 \t 0,030 \t 0,000 \t -0,031 \t 0,000 \t 0,030 \t "
                                        "2.019,46 \t 85,16 \t 2.720,46\n"),
              std::string::npos);
    // The caption keeps the decimal point although the memo has changed to a comma.
    EXPECT_EQ(doc.SummaryCaption(TSummary::NeIharm), "Final NeI = 2114.060");
}

} // namespace
