// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuillmereFiles.h"

#include "Ecoform/files/DocumentKind.h"
#include "Ecoform/files/FileError.h"
#include "Ecoform/form/QuotedText.h"
#include "Studies/StudyFile.h"
#include "Studies/StudyFileError.h"
#include "Studies/StudyFileFormat.h"
#include "StudyTables.h"

namespace Embedding {

namespace {

using Ecoform::DocumentKind;
using Ecoform::QuotedText;

// Reads a file by the kind its name tells, and saves a recipe's parameters as base values.
// ReadQuillmereFile gives named tables for a .tsv name, the tables of a results file, or else a
// parameter set. WriteBaseValues opens the recipe, runs it and saves through the same document,
// turning the document's messages into the error text.
bool EndsInTsv(std::string_view name)
{
    const std::string_view extension = Ecoform::ExtensionOf(name);
    return extension == ".tsv" || extension == ".TSV";
}

TNamedTables ReadTables(const std::string &name, Ecoform::TFileSystem &files)
{
    std::string text;
    if (const int error = files.ReadAll(name, text); error != 0)
        throw TFileAccessError(QuotedText(name) + ": " + Ecoform::MessageForErrno(error));
    std::string studyError;
    // Text that starts as a study file but fails as one is tried as a plain table; if that fails
    // too, the study reader's message is reported instead of the table reader's.
    if (Studies::FileFormat::StartsAsStudyFile(text)) {
        try {
            return StudyFileTables(text);
        } catch (const Studies::TStudyFileError &error) {
            // A study's other tables (per replicate, a curve) are no study
            // file of their own, but tables all the same.
            studyError = error.what();
        }
    }
    try {
        return {{"table", ReadTabSeparated(text)}};
    } catch (const TTableError &error) {
        throw TFileAccessError(QuotedText(name) + ": " + (studyError.empty() ? error.what() : studyError));
    }
}

} // namespace

TQuillmereFile ReadQuillmereFile(const std::string &name, Ecoform::TFileSystem &files)
{
    if (EndsInTsv(name))
        return ReadTables(name, files);
    if (Ecoform::KindOf(name) == DocumentKind::Chart)
        throw TFileAccessError(QuotedText(name) + " is a chart file, not a document");
    const TParameterRecipe recipe{name, {}};
    if (Ecoform::KindOf(name) != DocumentKind::ResultsTable)
        return OpenParameters(recipe, files);
    // The flag lets a results table through, which the constructor refuses by default.
    TOpenedDocument opened(recipe, files, true);
    TRunTables tables = ResultTables(opened.Document(), opened.Program().GenerationsRun);
    tables.warnings = opened.Warnings();
    return tables;
}

void WriteBaseValues(const TParameterRecipe &recipe, const std::string &name, bool replace,
                     Ecoform::TFileSystem &files)
{
    // The name and an existing file are checked first, so a refusal costs no run.
    if (Ecoform::KindOf(name) != DocumentKind::BaseValues)
        throw TFileAccessError(QuotedText(name) + ": a base-values file's name ends in .BAS or .bas");
    if (!replace && files.Exists(name))
        throw TFileAccessError(QuotedText(name) + " exists already and was left as it is");
    TOpenedDocument opened(recipe, files);
    Ecoform::TEcoDocument &document = opened.Document();
    // The file ends with the length of the last run, which a load then
    // types into GenerationTime: the window saves only after a run, and so
    // does quillmere-run --save.
    const Ecoform::TRunResult run = document.EcoForm1OK();
    // Drops the messages up to the end of the run, so that those gathered below come from the save
    // alone.
    opened.TakeMessages();
    if (run.outcome == Ecoform::TRunOutcome::NotStarted)
        throw TParameterError(document.RunDisabledMessage());
    if (run.outcome == Ecoform::TRunOutcome::Failed)
        throw TRunError(run.message);
    // The document was opened from the recipe's file, so it is given the new name before it saves.
    document.SetFileName(name);
    const bool saved = document.FileSaveItemClick();
    std::string message;
    for (const std::string &line : opened.TakeMessages())
        message += (message.empty() ? "" : "\n") + line;
    if (!saved)
        throw TFileAccessError(QuotedText(name) + ": " + message);
}

} // namespace Embedding
