// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultViews.h"

#include "TStudyResults.h"

#include <QSplitter>

namespace StudyWindow {

// Adds one page with a single table for any kind of study; the pointer is handed on to the table,
// so it is not used afterwards.
void ShowSettings(TStudyResults &results, std::shared_ptr<const Studies::TStudyFile> study)
{
    QSplitter *page = results.AddPage("Settings", "Settings", "The study's settings and the form it started from");
    results.AddTable(page, "SettingsTable", Studies::SettingsTable(std::move(study)));
}

} // namespace StudyWindow
