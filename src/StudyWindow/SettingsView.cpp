// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultViews.h"

#include "Overloaded.h"
#include "StudyNumber.h"
#include "TStudyResults.h"
#include "TStudyTable.h"

#include <QSplitter>

namespace StudyWindow {

namespace {

// The study's own settings, after the form it started from.
void AddStudyRows(TTableData &table, const TStudySettings &settings)
{
    const auto row = [&](const QString &name, const QVariant &value) { table.rows.append({name, value}); };
    // The variant's type decides which rows are added. Each alternative needs a lambda here, or
    // the visit does not compile.
    std::visit(TOverloaded{
                   [&](const Studies::TReplicatesSettings &s) { row("replicates", s.replicates); },
                   [&](const Studies::TSweepSettings &s) {
                       // One row per axis, so the number of rows varies with the sweep.
                       for (const Studies::TSweepAxis &axis : s.axes)
                           row("sweep " + Utf8(axis.name), Utf8(axis.values));
                       row("replicates", s.replicates);
                   },
                   [&](const Studies::TSensitivitySettings &s) {
                       // Shown as the stored fraction, whereas the elasticities page gives it in
                       // per cent: 0.01 here is 1 % there.
                       row("step", s.step);
                       row("replicates", s.replicates);
                   },
                   [&](const Studies::TGroupsSettings &s) {
                       row("target", s.target);
                       row("summary", Utf8(Studies::NeName(s.summary)));
                       row("replicates", s.replicates);
                   },
               },
               settings);
}

} // namespace

// Builds a single table of names and values: the study's own settings first, then the form's
// edits, then its check boxes.
void ShowSettings(TStudyResults &results, const TStudySettings &settings)
{
    // Every kind of settings has a form member, so one generic lambda serves them all. The
    // spelled-out return type keeps it a reference into settings; plain deduction would copy the
    // form.
    const Studies::TStudyForm &form = std::visit([](const auto &s) -> const Studies::TStudyForm & { return s.form; },
                                                 settings);
    TTableData table{{"setting", "value"}, {}};
    AddStudyRows(table, settings);
    // Counting and casting reaches every edit only because the enum's values run from 0 to
    // EditCount - 1 without gaps.
    for (int i = 0; i < Ecoform::EditCount; ++i) {
        const auto edit = static_cast<Ecoform::TEdit>(i);
        table.rows.append({Utf8(Ecoform::ControlName(edit)), Utf8(Ecoform::TextOf(form.texts, edit))});
    }
    // The same number names the box and finds its state in form.checked, so the two must keep the
    // same order.
    for (int i = 0; i < Ecoform::CheckCount; ++i)
        table.rows.append({Utf8(Ecoform::ControlName(static_cast<Ecoform::TCheck>(i))),
                           form.checked[static_cast<std::size_t>(i)] ? "checked" : "clear"});
    QSplitter *page = results.AddPage("Settings", "Settings", "The study's settings and the form it started from");
    results.AddTable(page, "SettingsTable", table);
}

} // namespace StudyWindow
