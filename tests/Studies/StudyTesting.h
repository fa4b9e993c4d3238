// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Ecoform/form/TEcoDocument.h"
#include "Studies/StudyForm.h"
#include "testsupport/FakeDocumentUser.h"
#include "testsupport/TMemoryFileSystem.h"

namespace StudyTesting {

using Ecoform::TCheck;
using Ecoform::TEdit;

// A window of a freshly started program holding a form.
class FreshProgram {
public:
    explicit FreshProgram(const Studies::TStudyForm &form) : document(user, program, files)
    {
        document.Ecofrom1OnCreate();
        for (int check = 0; check < Ecoform::CheckCount; ++check)
            document.SetChecked(static_cast<TCheck>(check), form.checked[check]);
        for (int edit = 0; edit < Ecoform::EditCount; ++edit)
            document.SetText(static_cast<TEdit>(edit), form.texts[edit]);
        document.sValue1Change(std::nullopt);
    }

    EcoformTesting::FakeDocumentUser user;
    Ecoform::TProgramState program;
    Ecoform::TMemoryFileSystem files;
    Ecoform::TEcoDocument document;
};

// The default form with some texts changed and boxes checked, as a saved
// document would hold them, with Run as their check leaves it.
inline Studies::TStudyForm FormWith(std::initializer_list<std::pair<TEdit, std::string>> texts,
                                    std::initializer_list<TCheck> checked = {})
{
    Studies::TStudyForm form = Studies::DefaultStudyForm();
    for (const auto &[edit, text] : texts)
        form.texts[static_cast<int>(edit)] = text;
    for (TCheck check : checked)
        form.checked[static_cast<int>(check)] = true;
    return Studies::StudyFormOf(FreshProgram(form).document);
}

// One group, no female dispersal and strong noise in both sizes: the runs
// saturate and stop early around generation 210, some before the limit of
// 211 and some at it, so replicates draw different numbers of values.
inline Studies::TStudyForm StoppingForm()
{
    return FormWith({{TEdit::GroupSize, "1.000"},
                     {TEdit::FemaleDispersal, "0.020"},
                     {TEdit::StochasticVariance, "100"},
                     {TEdit::GenerationTime, "211"}},
                    {TCheck::StochasticCheckBox, TCheck::StochasticNCheck, TCheck::StochasticMCheck});
}

// Both variations on several sizes: runs differ from press to press.
inline Studies::TStudyForm VariedForm()
{
    return FormWith({{TEdit::StochasticVariance, "10.0"}, {TEdit::CyclePeriod, "4.000"}, {TEdit::CycleScale, "0.200"}},
                    {TCheck::CyclesCheckBox, TCheck::StochasticCheckBox, TCheck::CycleNCheck, TCheck::StochasticNCheck,
                     TCheck::StochasticMCheck, TCheck::StochasticDFCheck});
}

// A base values file with both sizes varied whose var(b) lies above its
// range: the load empties var(b), the checks after it cannot read the form,
// and Run stays as the last check that could read it left it - enabled,
// with var(b) going over as 0.
inline void LoadRefusedVarianceFile(FreshProgram &program)
{
    program.files.files["varb5.BAS"] = "1\n20.830\n2.650\n1.330\n2.000\n1.440\n1.600\n0.600\n1.670\n5.000\n1.000\n"
                                       "0.020\n0\n1\n0.100\n1\n0.500\n1\n1\n0\n0\n0\n0\n40\n";
    ASSERT_TRUE(program.document.LoadFile("varb5.BAS"));
    ASSERT_EQ(program.document.Text(TEdit::FemaleMatesVariance), "");
    ASSERT_FALSE(program.user.errors.empty());
    ASSERT_TRUE(program.document.Enabled(Ecoform::TCommand::BitBtn1));
}

// NaN stands for NA: equal to itself here.
inline bool SameFigure(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

} // namespace StudyTesting
