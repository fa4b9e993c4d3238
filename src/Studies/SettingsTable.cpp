// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyKinds.h"

namespace Studies {

namespace {

struct TSettingRow {
    std::string setting;
    std::string value;
};

} // namespace

TResultTable SettingsTable(std::shared_ptr<const TStudyFile> result)
{
    const FileFormat::THeader header = KindRow(KindOf(*result)).header(*result);
    auto rows = std::make_shared<std::vector<TSettingRow>>();
    for (const auto &[key, value] : header.settings)
        rows->push_back({key, value});
    for (int i = 0; i < Ecoform::EditCount; ++i) {
        const auto edit = static_cast<Ecoform::TEdit>(i);
        rows->push_back({std::string(Ecoform::ControlName(edit)), Ecoform::TextOf(header.form.texts, edit)});
    }
    for (int i = 0; i < Ecoform::CheckCount; ++i)
        rows->push_back({std::string(Ecoform::ControlName(static_cast<Ecoform::TCheck>(i))),
                         header.form.checked[static_cast<std::size_t>(i)] ? "checked" : "clear"});
    TColumns<TSettingRow> columns = {
        {{"setting", "setting", TCellKind::Text}, [](const TSettingRow &row, std::size_t) { return TCell::Text(row.setting); }},
        {{"value", "value", TCellKind::Text}, [](const TSettingRow &row, std::size_t) { return TCell::Text(row.value); }},
    };
    return MakeResultTable(std::move(columns), rows->size(),
                           [rows](std::size_t i) -> const TSettingRow & { return (*rows)[i]; }, std::move(result));
}

} // namespace Studies
