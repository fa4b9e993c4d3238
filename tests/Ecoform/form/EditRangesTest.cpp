// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Ecoform/form/Conversions.h"
#include "Ecoform/form/DefaultValues.h"
#include "Ecoform/form/EditRanges.h"
#include "Ecoform/report/NumberText.h"
#include "Ecoform/form/PhiFromEdits.h"

using namespace Ecoform;
using GeneEng::FloatError;

namespace {

// Checks how an edit's text is judged against bounds that depend on the other edits, and how the
// three phi values are computed from the same texts. Each test starts from the default texts,
// overwrites a few and calls CheckRange, RangeOf or PhiFromEdits directly, without a document.
// CheckRange reads leniently and answers with a rewritten text or a message, while PhiFromEdits
// reads strictly and throws. The two meet in the bound on FemaleMatesVariance, which must admit
// the values that keep phi(m) within 1.
TEditTexts Defaults() { return DefaultEditTexts(); }

// One row of the table: the edits to change from the defaults and the expected answer. The list of
// changes must not be empty, because the test takes its last entry.
struct CheckCase {
    const char *name;
    std::vector<std::pair<TEdit, const char *>> changes; // the last is the edit checked
    bool accepted;
    const char *text; // the rewritten text, or the message
};

class ExitCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(ExitCheck, AcceptsAndRewritesOrRejectsWithTheBounds)
{
    // The changes are written straight into the texts, so the earlier ones in a row are never
    // range-checked themselves.
    TEditTexts texts = Defaults();
    for (const auto &[edit, text] : GetParam().changes)
        texts[static_cast<int>(edit)] = text;
    const TRangeCheck check = CheckRange(GetParam().changes.back().first, texts);
    EXPECT_EQ(check.accepted, GetParam().accepted);
    EXPECT_EQ(check.text, GetParam().text);
}

// The bounds follow from the default texts unless a row changes them: Males may not exceed Females
// (2.650), nor MaleProgeny exceed ProgenyNumber (2.000). Letters read as 0, which suits a
// dispersal starting at 0 but not a group size starting at 1. GenerationTime is read as an
// integer, so 100.5 becomes 0 and falls below 3. Messages round their bounds while the comparison
// does not: a cycle scale of 0.248 passes although the message says < 0.248.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitCheck,
    testing::Values(
        CheckCase{"FemalesTwo", {{TEdit::Females, "2"}}, true, "2.000"},
        CheckCase{"VarianceOneDecimal", {{TEdit::StochasticVariance, "12.34"}}, true, "12.3"},
        CheckCase{"StochasticVarianceTooLarge", {{TEdit::StochasticVariance, "100.5"}}, false,
                  "Not a Valid Number.  Must be >= 0.0 and <= 100.0"},
        CheckCase{"NegativeCorrelation", {{TEdit::CorrelationValue, "-0.5"}}, true, "-0.500"},
        CheckCase{"LettersAreZeroDispersal", {{TEdit::MaleDispersal, "abc"}}, true, "0.000"},
        CheckCase{"LettersAreNoGroups", {{TEdit::GroupSize, "abc"}}, false,
                  "Not a Valid Number.  Must be >= 1.000 and <= 100.000"},
        CheckCase{"MoreMalesThanFemales", {{TEdit::Males, "2.7"}}, false,
                  "Not a Valid Number.  Must be >= 1.000 and <= 2.650"},
        CheckCase{"OneFemaleOneMale", {{TEdit::Females, "1.000"}, {TEdit::Males, "1"}}, true, "1.000"},
        CheckCase{"OneFemaleTooManyMales", {{TEdit::Females, "1.000"}, {TEdit::Males, "1.2"}}, false,
                  "Not a Valid Number.  Must be >= 1.000 and <= 1.000"},
        CheckCase{"CycleScaleAtItsBound", {{TEdit::CycleScale, "0.248"}}, true, "0.248"},
        CheckCase{"CycleScaleTooLarge", {{TEdit::CycleScale, "0.249"}}, false,
                  "Not a Valid Number.  Must be > -0.248 and < 0.248"},
        CheckCase{"CycleScaleTooSmall", {{TEdit::CycleScale, "-0.3"}}, false,
                  "Not a Valid Number.  Must be > -0.248 and < 0.248"},
        // (2 - 1.6) * 1.6 falls just below the stored 0.64
        CheckCase{"MaleProgenyVarianceBound", {{TEdit::MaleProgenyVariance, "0.640"}}, false,
                  "Not a Valid Number.  Must be >= 0.000 and < 0.640"},
        CheckCase{"FemaleMatesVarianceBound", {{TEdit::FemaleMatesVariance, "5"}}, false,
                  "Not a Valid Number.  Must be >= 0.000 and < 2.991"},
        CheckCase{"FemaleMatesVarianceUnderBound", {{TEdit::FemaleMatesVariance, "2.99"}}, true, "2.990"},
        CheckCase{"Monogamy",
                  {{TEdit::Males, "2.650"}, {TEdit::FemaleMates, "1"}, {TEdit::FemaleMatesVariance, "0.1"}},
                  false, "Not a Valid Number.  Must be >= 0.000 and < 0.000"},
        CheckCase{"ProgenyVarianceBound", {{TEdit::ProgenyVariance, "6.601"}}, false,
                  "Not a Valid Number.  Must be >= 0.000 and <= 6.600"},
        CheckCase{"MaleProgenyAboveProgeny", {{TEdit::MaleProgeny, "2.1"}}, false,
                  "Not a Valid Number.  Must be >= 1.000 and <= 2.000"},
        CheckCase{"GenerationTimeInteger", {{TEdit::GenerationTime, "100"}}, true, "100"},
        CheckCase{"GenerationTimeFraction", {{TEdit::GenerationTime, "100.5"}}, false,
                  "Not a Valid Number.  Must be >= 3.000 and <= 250.000"},
        CheckCase{"GenerationTimeTwo", {{TEdit::GenerationTime, "2"}}, false,
                  "Not a Valid Number.  Must be >= 3.000 and <= 250.000"},
        CheckCase{"GenerationTimeThree", {{TEdit::GenerationTime, "3"}}, true, "3"}),
    [](const testing::TestParamInfo<CheckCase> &info) { return std::string(info.param.name); });

// Every var(b) for which phi(m) stays within 1 is accepted, among them the
// default-adjacent values that a bound built on the rounded phi(m) refused.
TEST(FemaleMatesVarianceBound, AcceptsEveryValueWhosePhiIsAProbability)
{
    // Counting in whole thousandths keeps the steps exact. The last text, 2.990, lies just under
    // the bound that messages show as 2.991.
    for (int thousandths = 0; thousandths <= 2990; thousandths += 10) {
        TEditTexts texts = Defaults();
        texts[static_cast<int>(TEdit::FemaleMatesVariance)] = FormatFixed(thousandths / 1000.0L, 3);
        // This asks for the uncapped phi(m). With true as the second argument the value would be
        // cut to 1 and the condition would prove nothing.
        ASSERT_LE(PhiFromEdits(texts, false).phim, 1);
        EXPECT_TRUE(CheckRange(TEdit::FemaleMatesVariance, texts).accepted)
            << texts[static_cast<int>(TEdit::FemaleMatesVariance)];
    }
}

TEST(CycleScaleRange, MalesZeroIsAFloatingPointError)
{
    TEditTexts texts = Defaults();
    texts[static_cast<int>(TEdit::Males)] = "0";
    // No cycle scale is being judged here: working out the bounds already fails when Males is 0.
    EXPECT_THROW(RangeOf(TEdit::CycleScale, texts), FloatError);
}

TEST(PhiFromEdits, DefaultsAndTooFewFemales)
{
    TEditTexts texts = Defaults();
    // Three decimals are compared, as the form shows them, so the test does not depend on the last
    // bits of a Real6.
    const auto shown = [](const TPhi &phi) {
        return FormatFixed(phi.phim, 3) + " " + FormatFixed(phi.phif, 3) + " " + FormatFixed(phi.phiw, 3);
    };
    EXPECT_EQ(shown(PhiFromEdits(texts, false)), "0.435 0.400 0.975");
    texts[static_cast<int>(TEdit::Females)] = "1.2";
    // With 1.2 females phi(m) and phi(f) exceed 1. The flag decides whether they come back as
    // computed or cut to 1, and phi(w) is the same either way.
    EXPECT_EQ(shown(PhiFromEdits(texts, false)), "7.931 1.229 0.975");
    EXPECT_EQ(shown(PhiFromEdits(texts, true)), "1.000 1.000 0.975");
}

TEST(PhiFromEdits, ReadsStrictlyInItsOrder)
{
    TEditTexts texts = Defaults();
    // Two edits hold unreadable texts, so the message tells which was read first. It must be the
    // one for Males, not the one naming 'later'.
    texts[static_cast<int>(TEdit::FemaleMatesVariance)] = "later";
    texts[static_cast<int>(TEdit::Males)] = "";
    try {
        PhiFromEdits(texts, true);
        FAIL();
    } catch (const ConversionError &error) {
        EXPECT_STREQ(error.what(), "'' is not a valid floating point value.");
    }
}

TEST(PhiFromEdits, ZeroDenominatorsAreFloatingPointErrors)
{
    // Capping is switched on to show that it does not hide a division by zero. Fresh defaults in
    // each round leave just one zero among the texts.
    for (TEdit edit : {TEdit::Females, TEdit::ProgenyNumber, TEdit::MaleProgeny}) {
        TEditTexts texts = Defaults();
        texts[static_cast<int>(edit)] = "0";
        EXPECT_THROW(PhiFromEdits(texts, true), FloatError);
    }
}

} // namespace
