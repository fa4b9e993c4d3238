// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyProgress.h"

#include "StudyNumber.h"

namespace StudyWindow {

QString ProgressText(const TStudySettings &settings, std::size_t done, std::size_t total)
{
    const QString unit = ProgressUnit(KindOf(settings));
    const auto *replicates = std::get_if<Studies::TReplicatesSettings>(&settings);
    const std::size_t perPass = replicates ? static_cast<std::size_t>(replicates->replicates) : 0;
    if (perPass == 0 || total <= perPass || total % perPass != 0)
        return CountText(done) + " of " + CountText(total) + " " + unit;
    // A pass that has just ended shows as ended until the next one runs.
    const std::size_t pass = done == 0 ? 1 : (done - 1) / perPass + 1;
    return QString("%1 of %2 %3 in pass %4 of %5")
        .arg(CountText(done - (pass - 1) * perPass), CountText(perPass), unit, CountText(pass),
             CountText(total / perPass));
}

} // namespace StudyWindow
