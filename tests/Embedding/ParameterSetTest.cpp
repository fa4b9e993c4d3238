// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Embedding/ParameterSet.h"
#include "testsupport/TMemoryFileSystem.h"

namespace {

using Embedding::TParameterChange;
using Embedding::TParameterError;
using Embedding::TParameterRecipe;

// Opens parameter sets from a list of changes and checks the resulting form texts, boxes, phi
// values and refusals. Open starts from the defaults, with no document named and an empty file
// system in memory, so a test sees only its own changes. Tests about documents call OpenParameters
// directly with files of their own.
Embedding::TParameterSet Open(std::vector<TParameterChange> changes)
{
    Ecoform::TMemoryFileSystem files;
    return Embedding::OpenParameters({std::nullopt, std::move(changes)}, files);
}

TEST(ParameterSet, DefaultsShowThePhiValuesOfANewWindow)
{
    const auto set = Open({});
    EXPECT_EQ(set.phi[0], "phi(m) = 0.435");
    EXPECT_EQ(set.phi[1], "phi(f) = 0.400");
    EXPECT_EQ(set.phi[2], "phi(w) = 0.975");
    EXPECT_TRUE(set.runEnabled);
    EXPECT_EQ(set.form.texts[0], "20.830");
}

TEST(ParameterSet, NamesAreSymbolsControlNamesOrBoxSymbols)
{
    // The changes mix the three ways of naming: n is the symbol of Females, FemaleDispersal a
    // control name, and stochastic the symbol of a box.
    const auto set = Open({{"n", Embedding::TypedText(3)},
                           {"FemaleDispersal", Embedding::TypedText(0.1)},
                           {"stochastic", true},
                           {"StochasticNCheck", true},
                           {"StochasticVariance", std::string("10")}});
    EXPECT_EQ(set.form.texts[static_cast<int>(Ecoform::TEdit::Females)], "3.000");
    EXPECT_EQ(set.form.texts[static_cast<int>(Ecoform::TEdit::FemaleDispersal)], "0.100");
    // Each edit formats its text with its own number of decimals: 10 becomes 10.0 here, while 3
    // becomes 3.000 in Females.
    EXPECT_EQ(set.form.texts[static_cast<int>(Ecoform::TEdit::StochasticVariance)], "10.0");
    EXPECT_TRUE(set.form.checked[static_cast<int>(Ecoform::TCheck::StochasticCheckBox)]);
    EXPECT_TRUE(set.form.checked[static_cast<int>(Ecoform::TCheck::StochasticNCheck)]);
}

TEST(ParameterSet, EveryBoxHasASymbolThatNamesIt)
{
    // Runs over all boxes by number, so a box added without a symbol that leads back to it fails
    // here.
    for (int check = 0; check < Ecoform::CheckCount; ++check) {
        const auto box = static_cast<Ecoform::TCheck>(check);
        EXPECT_EQ(Ecoform::CheckNamedOrSymbol(Ecoform::CheckSymbol(box)), box);
        EXPECT_EQ(Ecoform::CheckNamedOrSymbol(Ecoform::ControlName(box)), box);
    }
}

TEST(ParameterSet, TheFormsMessageRefusesAValue)
{
    const struct {
        TParameterChange change;
        std::string message;
    } cases[] = {
        {{"s", std::string("200")}, "GroupSize: Not a Valid Number.  Must be >= 1.000 and <= 100.000"},
        {{"vb", std::string("abc")}, "FemaleMatesVariance: 'abc' is not a valid floating point value."},
        {{"GenerationTime", std::string("100.5")}, "GenerationTime: Not a Valid Number.  Must be >= 3.000 and <= 250.000"},
        {{"Weight", std::string("3")}, "no edit or box is named 'Weight'"},
        {{"s", true}, "'s' is an edit: give it a number or a text, not TRUE or FALSE"},
        {{"stochastic", std::string("1")}, "'stochastic' is a box: give it TRUE or FALSE"},
    };
    for (const auto &c : cases) {
        try {
            Open({c.change});
            // Reached only if the value was accepted. ADD_FAILURE does not throw, so the remaining
            // cases still run.
            ADD_FAILURE() << c.message;
        } catch (const TParameterError &error) {
            // Compares contents, as one side is a std::string. Two C strings need EXPECT_STREQ, as
            // used further down.
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(ParameterSet, ASetThatRunRefusesSaysWhy)
{
    // 1.2 is accepted as a value, so no error is thrown. The set opens, but its phi(m) of 7.931
    // and phi(f) of 1.229 lie above 1 and Run stays disabled.
    const auto set = Open({{"n", std::string("1.2")}});
    EXPECT_FALSE(set.runEnabled);
    EXPECT_EQ(set.runRefusal, "Run button disabled: phi(m) = 7.931, phi(f) = 1.229, phi(w) = 0.975");
    EXPECT_EQ(set.phi[0], "phi(m) = 7.931");
}

TEST(ParameterSet, AFileThatCannotBeReadIsNamed)
{
    Ecoform::TMemoryFileSystem files;
    files.files["run.TAB"] = "";
    try {
        Embedding::OpenParameters({"run.TAB", {}}, files);
        ADD_FAILURE();
    } catch (const TParameterError &error) {
        EXPECT_STREQ(error.what(), "'run.TAB' is a results table, which holds no parameters; give a .BAS or .ECO "
                                   "document");
    }
    EXPECT_THROW(
        {
            try {
                Embedding::OpenParameters({"missing.BAS", {}}, files);
            } catch (const TParameterError &error) {
                EXPECT_STREQ(error.what(), "'missing.BAS': File not found");
                // Thrown on after the text is checked, so that EXPECT_THROW sees the type and also
                // fails if nothing was thrown at all.
                throw;
            }
        },
        TParameterError);
}

} // namespace
