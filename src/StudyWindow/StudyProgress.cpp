// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyProgress.h"

#include "StudyNumber.h"

#include "Studies/PassProgress.h"

namespace StudyWindow {

// Turns the raw done and total of a running study into the text the user reads, naming the pass
// only where there is more than one.
QString ProgressText(const TStudySettings &settings, std::size_t done, std::size_t total)
{
    const QString unit = ProgressUnit(KindOf(settings));
    const auto *replicates = std::get_if<Studies::TReplicatesSettings>(&settings);
    // A replicates study hands over its replicate count for the split into passes; the other kinds
    // hand over 0.
    const Studies::TPassProgress progress =
        Studies::PassProgress(done, total, replicates ? static_cast<std::size_t>(replicates->replicates) : 0);
    const QString count = CountText(progress.done) + " of " + CountText(progress.total) + " " + unit;
    if (progress.passes == 1)
        return count;
    return count + QString(" in pass %1 of %2").arg(CountText(progress.pass), CountText(progress.passes));
}

} // namespace StudyWindow
