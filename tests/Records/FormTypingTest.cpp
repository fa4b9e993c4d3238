// SPDX-License-Identifier: GPL-3.0-or-later
// The estimates typed into a new window's form, as a user types them.
#include <gtest/gtest.h>

#include "Records/FormTyping.h"
#include "testsupport/TMemoryFileSystem.h"

namespace Records {
namespace {

// The default parameter set of a new window, as estimates.
const TValues Defaults = {20.83, 2.65, 1.33, 2.0, 1.44, 1.6, 0.6, 1.67, 0.67, 1.0, 0.02};

TEST(FormTyping, TypedOnTheFormsGrid)
{
    EXPECT_EQ(TypedText(2.7166666666666663), "2.717");
    EXPECT_EQ(TypedText(20), "20.000");
    EXPECT_EQ(TypedText(0.0004), "0.000");
}

TEST(FormTyping, AcceptedSetRunsWithTheFormsPhiValues)
{
    Ecoform::TMemoryFileSystem files;
    const TEstimatesForm form(files, Defaults);
    EXPECT_FALSE(form.Typing().refused);
    EXPECT_TRUE(form.RunEnabled());
    EXPECT_EQ(form.PhiValues(), "phi(m) = 0.435, phi(f) = 0.400, phi(w) = 0.975");
    EXPECT_EQ(form.FormText(0), "20.830");
    EXPECT_FALSE(form.StudyForm().runRefusal);
}

// Typed in the form's order, each value is checked against those before
// it, and the bound of each variance is where its phi reaches 1.
TEST(FormTyping, VarianceBeyondItsPhiBoundIsRefused)
{
    TValues values = Defaults;
    values[8] = 5;
    Ecoform::TMemoryFileSystem files;
    const TEstimatesForm form(files, values);
    EXPECT_EQ(form.Typing().refused, 8u);
    EXPECT_EQ(form.Refusal(), "Not a Valid Number.  Must be >= 0.000 and < 2.991");
}

TEST(FormTyping, RefusedValueGetsTheFormsMessageAndLaterOnesWaitUnchecked)
{
    TValues values = Defaults;
    values[1] = 120; // more females than the form allows
    values[2] = 1.5;
    Ecoform::TMemoryFileSystem files;
    const TEstimatesForm form(files, values);
    EXPECT_EQ(form.Typing().refused, 1u);
    EXPECT_EQ(form.Refusal(), "Not a Valid Number.  Must be >= 1.000 and <= 100.000");
    EXPECT_EQ(form.FormText(1), ""); // as the form leaves a refused edit
    EXPECT_EQ(form.FormText(2), "1.500");
}

TEST(FormTyping, ValueMissingLeavesTheFormsOwn)
{
    TValues values = Defaults;
    values[9] = std::nullopt;
    values[10] = 0.125;
    Ecoform::TMemoryFileSystem files;
    const TEstimatesForm form(files, values);
    EXPECT_EQ(form.Typing().typed[9], "");
    EXPECT_EQ(form.FormText(9), "1.000");
    EXPECT_EQ(form.FormText(10), "0.125");
}

TEST(FormTyping, SavedAsABaseValuesDocument)
{
    TValues values = Defaults;
    values[1] = 2.7166666666666663;
    Ecoform::TMemoryFileSystem files;
    TEstimatesForm form(files, values);
    ASSERT_FALSE(form.SaveBaseValues("field.BAS"));
    // Saved after a run, as a window saves, with the generations it took.
    EXPECT_EQ(files.files.at("field.BAS"), "1\r\n20.830\r\n2.717\r\n1.330\r\n2.000\r\n1.440\r\n1.600\r\n0.600\r\n"
                                           "1.670\r\n0.670\r\n1.000\r\n0.020\r\n0\r\n0\r\n14\r\n");
}

TEST(FormTyping, RefusedFormIsNotSaved)
{
    TValues values = Defaults;
    values[0] = 120;
    Ecoform::TMemoryFileSystem files;
    TEstimatesForm form(files, values);
    EXPECT_EQ(form.SaveBaseValues("field.BAS"), "the form refuses s");
    EXPECT_FALSE(files.files.count("field.BAS"));
}

} // namespace
} // namespace Records
