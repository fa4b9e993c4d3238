// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultViews.h"

namespace StudyWindow {

namespace {

using TView = void (*)(TStudyResults &results, const std::shared_ptr<const Studies::TStudyFile> &study);

// The view of a kind, given the part of the study that is its result.
template <typename Result, void (*Show)(TStudyResults &, std::shared_ptr<const Result>)>
void Shown(TStudyResults &results, const std::shared_ptr<const Studies::TStudyFile> &study)
{
    Show(results, std::shared_ptr<const Result>(study, &std::get<Result>(*study)));
}

// In the order of TStudyKind.
constexpr TView Views[] = {
    Shown<Studies::TReplicatesResult, ShowReplicates>,
    Shown<Studies::TSweepResult, ShowSweep>,
    Shown<Studies::TSensitivityResult, ShowSensitivity>,
    Shown<Studies::TGroupsResult, ShowGroupsNeeded>,
    Shown<Studies::TUncertaintyResult, ShowUncertainty>,
};
static_assert(std::size(Views) == std::variant_size_v<Studies::TStudyFile>);

} // namespace

void ShowStudy(TStudyResults &results, const std::shared_ptr<const Studies::TStudyFile> &study)
{
    Views[study->index()](results, study);
    ShowSettings(results, study);
}

} // namespace StudyWindow
