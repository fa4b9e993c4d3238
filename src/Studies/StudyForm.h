// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

#include "Ecoform/form/FormControls.h"

namespace Ecoform {
class TEcoDocument;
}

namespace Studies {

// The parameter set a study starts from: the sixteen edit texts and fifteen
// boxes of a document's form, as Run would transfer them (after the exit
// check of the edit that had the focus), and whether Run would start.
struct TStudyForm {
    Ecoform::TEditTexts texts;
    std::array<bool, Ecoform::CheckCount> checked{};
    // Why Run would not start on this form - its "Run button disabled: ..."
    // - or nothing when it would. The texts cannot tell it: a value a load
    // refused leaves its edit empty, which no later check can read, and Run
    // then stands as the last check that could left it.
    std::optional<std::string> runRefusal;

    friend bool operator==(const TStudyForm &, const TStudyForm &) = default;
};

// The form of a new window (the defaults, every box clear).
TStudyForm DefaultStudyForm();

// The form a document holds now, with its Run button as it stands.
TStudyForm StudyFormOf(const Ecoform::TEcoDocument &document);

} // namespace Studies
