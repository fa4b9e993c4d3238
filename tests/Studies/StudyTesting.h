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

// The default form with some texts changed and boxes checked, as a saved
// document would hold them.
inline Studies::TStudyForm FormWith(std::initializer_list<std::pair<TEdit, std::string>> texts,
                                    std::initializer_list<TCheck> checked = {})
{
    Studies::TStudyForm form = Studies::DefaultStudyForm();
    for (const auto &[edit, text] : texts)
        form.texts[static_cast<int>(edit)] = text;
    for (TCheck check : checked)
        form.checked[static_cast<int>(check)] = true;
    return form;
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

// NaN stands for NA: equal to itself here.
inline bool SameFigure(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

} // namespace StudyTesting
