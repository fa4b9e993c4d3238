// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyForm.h"

#include "Ecoform/form/DefaultValues.h"
#include "Ecoform/form/TEcoDocument.h"

namespace Studies {

// Makes the form a study starts from, either the defaults or a copy of what a document shows.
// StudyFormOf goes through edits and boxes by enum value, so a position in the arrays is always
// the control's number.
TStudyForm DefaultStudyForm() { return {Ecoform::DefaultEditTexts(), {}, std::nullopt}; }

TStudyForm StudyFormOf(const Ecoform::TEcoDocument &document)
{
    TStudyForm form;
    for (int edit = 0; edit < Ecoform::EditCount; ++edit)
        form.texts[edit] = document.Text(static_cast<Ecoform::TEdit>(edit));
    for (int check = 0; check < Ecoform::CheckCount; ++check)
        form.checked[check] = document.Checked(static_cast<Ecoform::TCheck>(check));
    if (!document.Enabled(Ecoform::TCommand::BitBtn1))
        form.runRefusal = document.RunDisabledMessage();
    return form;
}

} // namespace Studies
