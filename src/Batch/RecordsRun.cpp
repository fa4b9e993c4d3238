// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordsRun.h"

#include <functional>
#include <sstream>
#include <vector>

#include "CommandLineDocument.h"
#include "Ecoform/files/FileError.h"
#include "Ecoform/files/SaveFileSafely.h"
#include "Ecoform/form/QuotedText.h"
#include "Records/EstimatesTable.h"
#include "OutputClash.h"
#include "Records/FieldRecords.h"

namespace Batch {

namespace {

using Ecoform::QuotedText;

// Carries one estimate from the checked command to an exit status. Outputs are compared with the
// inputs before anything is read, then the records are imported and warnings about the form are
// given. Every table and the document are made as text in memory before WriteOutputs handles them
// together, so a problem found while making them leaves no output half done. A document the form
// refuses is remembered and reported after the tables are written.
const std::string Prefix = std::string(Records::RecordsProgram) + ": ";
const std::string Version = std::string(Records::RecordsProgram) + " " QUILLMERE_VERSION;

// A table for standard output, or for a file.
struct TOutput {
    // Points into the command, which must outlive the list; an empty optional there means standard
    // output.
    const std::optional<std::string> *file;
    std::string text;
};

// Every file is complete beside its name before any is replaced, and
// standard output is written in between: an output that cannot be written
// leaves every old file as it was.
bool WriteOutputs(const std::vector<TOutput> &outputs, Ecoform::TFileSystem &files, std::ostream &out,
                  std::ostream &err)
{
    std::vector<Ecoform::TPendingSave> pending;
    // Runs parallel to pending: both skip standard output, so pending[i] belongs to names[i] but
    // not always to outputs[i]. With the table on standard output and resamples in a file, the
    // resamples are outputs[1] but pending[0].
    std::vector<const std::string *> names;
    for (const TOutput &output : outputs) {
        if (!*output.file)
            continue;
        try {
            pending.emplace_back(files, **output.file, output.text);
        } catch (const Ecoform::FileError &error) {
            err << Prefix << QuotedText(**output.file) << ": " << error.what() << '\n';
            return false;
        }
        names.push_back(&**output.file);
    }
    for (const TOutput &output : outputs)
        if (!*output.file)
            out << output.text;
    // Brings a failed write to light now; text still in the buffer could otherwise fail after the
    // files had been replaced.
    out.flush();
    // The failed output is reported by whoever owns the stream.
    if (!out)
        return false;
    // Commits go one by one and end at the first failure; files committed before it stay replaced.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        try {
            pending[i].Commit();
        } catch (const Ecoform::FileError &error) {
            err << Prefix << QuotedText(*names[i]) << ": " << error.what() << '\n';
            return false;
        }
    }
    return true;
}

std::string TextOf(const std::function<void(std::ostream &)> &write)
{
    std::ostringstream text;
    write(text);
    return std::move(text).str();
}

} // namespace

int RunRecords(const TRecordsCommand &command, Ecoform::TFileSystem &files, std::ostream &out, std::ostream &err)
{
    if (const auto clash = OutputClash(RecordsOptions().Outputs(command),
                                       {command.request.breeders, command.request.offspring}, files, "the estimate")) {
        err << Prefix << *clash << '\n';
        return Refused;
    }
    auto imported = Records::ImportRecords(command.request, files);
    if (const auto *refusal = std::get_if<Records::TImportRefusal>(&imported)) {
        for (const std::string &message : refusal->messages)
            err << Prefix << message << '\n';
        // A usage refusal shares its status with a clash of outputs; other refused imports, such
        // as bad rows, end as a failure.
        return refusal->kind == Records::TImportRefusal::TKind::Usage ? Refused : Failure;
    }
    const Records::TRecordsImport &records = std::get<Records::TRecordsImport>(imported);
    if (records.skippedRows > 0)
        err << Prefix << Records::BadRowsText(records.skippedRows) << " left out\n";

    const Records::TEstimatesForm &form = *records.form;
    // When set, refused is the index of the parameter in both Parameters and typed. RunEnabled is
    // asked only when every value was taken, so one warning at most is given, and it doesn't
    // change the exit status by itself.
    if (form.Typing().refused)
        err << Prefix << "warning: the form refuses "
            << Ecoform::EditSymbol(Records::Parameters[*form.Typing().refused]) << " = "
            << form.Typing().typed[*form.Typing().refused] << ": " << form.Refusal() << '\n';
    else if (!form.RunEnabled())
        err << Prefix << "warning: " << Records::FormState(form) << '\n';

    std::vector<TOutput> outputs{
        {&command.out, TextOf([&](std::ostream &to) { Records::WriteEstimatesTable(to, records, Version); })}};
    if (command.resamples)
        outputs.push_back(
            {&command.resamples, TextOf([&](std::ostream &to) { Records::WriteResamplesTable(to, records, Version); })});
    // A document the form refuses is not saved, and the tables still are.
    std::optional<std::string> refusal;
    if (command.save) {
        std::string document;
        if (const auto problem = records.form->BaseValuesText(document)) {
            // Tells two cases apart. If the form refused a value or would not run, the problem
            // waits until the tables are out. If the form is in order and the document still can't
            // be made, the run fails here with nothing written.
            const bool runs = !form.Typing().refused && form.RunEnabled();
            if (runs) {
                err << Prefix << QuotedText(*command.save) << ": " << *problem << '\n';
                return Failure;
            }
            refusal = QuotedText(*command.save) + ": not saved: " + *problem;
        } else {
            outputs.push_back({&command.save, std::move(document)});
        }
    }
    if (!WriteOutputs(outputs, files, out, err))
        return Failure;
    // Reached only when the writing succeeded: a failed write returns Failure first, and this
    // message is then not given.
    if (refusal) {
        err << Prefix << *refusal << '\n';
        return Refused;
    }
    return Success;
}

} // namespace Batch
