// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyKinds.h"

namespace Studies {

namespace {

// Lists the settings behind a study result of any kind as a table of text: first the lines of the
// study's own header, then the form's edits, then its check boxes. The header comes through the
// row of the result's kind, so nothing here depends on a particular study.
struct TSettingRow {
    std::string setting; // for people: the form's words for a control
    std::string value;
    std::string name; // its '#' line's key: a control's name, as --set and --check take it
};

} // namespace

TResultTable SettingsTable(std::shared_ptr<const TStudyFile> result)
{
    const FileFormat::THeader header = KindRow(KindOf(*result)).header(*result);
    // Shared, because the row getter given to the table keeps using the rows after this function
    // has returned.
    auto rows = std::make_shared<std::vector<TSettingRow>>();
    // A header setting has no separate caption, so its key fills both the setting and the name
    // column.
    for (const auto &[key, value] : header.settings)
        rows->push_back({key, value, key});
    for (int i = 0; i < Ecoform::EditCount; ++i) {
        const auto edit = static_cast<Ecoform::TEdit>(i);
        rows->push_back({Ecoform::CaptionOf(Ecoform::WordsOf(edit)), Ecoform::TextOf(header.form.texts, edit),
                         std::string(Ecoform::ControlName(edit))});
    }
    for (int i = 0; i < Ecoform::CheckCount; ++i) {
        const auto check = static_cast<Ecoform::TCheck>(i);
        rows->push_back({Ecoform::CaptionOf(Ecoform::WordsOf(check)),
                         std::string(FileFormat::BoxText(header.form.checked[static_cast<std::size_t>(i)])),
                         std::string(Ecoform::ControlName(check))});
    }
    // The inner lambda copies the member pointer, since it outlives the call that made it.
    const auto text = [](std::string TSettingRow::*field) {
        return [field](const TSettingRow &row, std::size_t) { return TCell::Text(row.*field); };
    };
    TColumns<TSettingRow> columns = {
        {{"setting", "setting", TCellKind::Text}, text(&TSettingRow::setting)},
        {{"value", "value", TCellKind::Text}, text(&TSettingRow::value)},
        {{"name", "name", TCellKind::Text}, text(&TSettingRow::name)},
    };
    return MakeResultTable(std::move(columns), rows->size(),
                           [rows](std::size_t i) -> const TSettingRow & { return (*rows)[i]; }, std::move(result));
}

} // namespace Studies
