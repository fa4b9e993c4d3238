// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordsTables.h"

#include <sstream>

#include "QuillmereFiles.h"
#include "Records/EstimatesTable.h"

namespace Embedding {

namespace {

// Adjacent string literals join at compile time, so QUILLMERE_VERSION must be a string literal.
const std::string Program = std::string(Records::RecordsProgram) + " " QUILLMERE_VERSION;

// Runs the writer into memory and parses its text back, so the cells are those of the written
// table, rounded and spelled as the writer does it.
template <typename Writer>
TDataTable TableOf(const Records::TRecordsImport &import, Writer write)
{
    std::ostringstream text;
    write(text, import, Program);
    return ReadTabSeparated(text.view());
}

// A break goes in only once text holds something, so "a" and "b" give "a\nb" with none at the end,
// and an empty list gives an empty string.
std::string Lines(const std::vector<std::string> &messages)
{
    std::string text;
    for (const std::string &message : messages)
        text += (text.empty() ? "" : "\n") + message;
    return text;
}

} // namespace

TRecordsTables RecordsEstimates(const Records::TRecordsRequest &request, bool withResamples,
                                Ecoform::TFileSystem &files)
{
    // Checked before the import, so a bad count is reported without any file being read.
    if (request.resamples < 0 || request.resamples > Records::MostResamples)
        throw TParameterError("resamples must be a whole number from 0 to " + std::to_string(Records::MostResamples)
                              + ", not " + std::to_string(request.resamples));
    auto imported = Records::ImportRecords(request, files);
    if (const auto *refusal = std::get_if<Records::TImportRefusal>(&imported)) {
        // Only a Usage refusal blames the request; every other kind is reported as a file error.
        if (refusal->kind == Records::TImportRefusal::TKind::Usage)
            throw TParameterError(Lines(refusal->messages));
        throw TFileAccessError(Lines(refusal->messages));
    }
    const Records::TRecordsImport &records = std::get<Records::TRecordsImport>(imported);
    TRecordsTables result;
    result.tables.emplace_back("estimates", TableOf(records, Records::WriteEstimatesTable));
    if (withResamples)
        result.tables.emplace_back("resamples", TableOf(records, Records::WriteResamplesTable));
    if (records.skippedRows > 0)
        result.warnings.push_back(Records::BadRowsText(records.skippedRows) + " left out");

    const Records::TEstimatesForm &form = *records.form;
    // A refused value ends the work early but is no error: the tables are returned with the
    // warning, and parameters stays empty.
    if (const auto refused = form.Typing().refused) {
        result.warnings.push_back("the form refuses " + std::string(Ecoform::EditSymbol(Records::Parameters[*refused]))
                                  + " = " + form.Typing().typed[*refused] + ": " + form.Refusal());
        return result;
    }
    // Run being disabled only warns; the recipe is still built below.
    if (!form.RunEnabled())
        result.warnings.push_back(Records::FormState(form));
    TParameterRecipe recipe;
    // Fields with nothing typed are passed over, so they add no change to the recipe.
    for (std::size_t i = 0; i < Records::ParameterCount; ++i)
        if (const std::string &typed = form.Typing().typed[i]; !typed.empty())
            recipe.changes.push_back({std::string(Ecoform::EditSymbol(Records::Parameters[i])), typed});
    result.parameters = std::move(recipe);
    return result;
}

} // namespace Embedding
