#pragma once

#include <array>

#include "Ecoform/form/FormControls.h"

namespace Ecoform {
class TEcoDocument;
}

namespace Studies {

// The parameter set a study starts from: the sixteen edit texts and fifteen
// boxes of a document's form, as Run would transfer them (after the exit
// check of the edit that had the focus).
struct TStudyForm {
    Ecoform::TEditTexts texts;
    std::array<bool, Ecoform::CheckCount> checked{};

    friend bool operator==(const TStudyForm &, const TStudyForm &) = default;
};

// The form of a new window (the defaults, every box clear).
TStudyForm DefaultStudyForm();

// The form a document holds now.
TStudyForm StudyFormOf(const Ecoform::TEcoDocument &document);

} // namespace Studies
