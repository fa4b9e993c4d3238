// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordsRun.h"

#include <functional>
#include <sstream>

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

const std::string Prefix = std::string(Records::RecordsProgram) + ": ";
const std::string Version = std::string(Records::RecordsProgram) + " " QUILLMERE_VERSION;

// Standard output when no file is named; a file appears whole or not at all.
bool WriteOutput(const std::optional<std::string> &file, Ecoform::TFileSystem &files, std::ostream &out,
                 std::ostream &err, const std::function<void(std::ostream &)> &write)
{
    if (!file) {
        write(out);
        out.flush();
        return true;
    }
    std::ostringstream text;
    write(text);
    try {
        Ecoform::SaveFileSafely(files, *file, text.view());
    } catch (const Ecoform::FileError &error) {
        err << Prefix << QuotedText(*file) << ": " << error.what() << '\n';
        return false;
    }
    return true;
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
        return refusal->kind == Records::TImportRefusal::TKind::Usage ? Refused : Failure;
    }
    const Records::TRecordsImport &records = std::get<Records::TRecordsImport>(imported);
    if (records.skippedRows > 0)
        err << Prefix << Records::BadRowsText(records.skippedRows) << " left out\n";

    const Records::TEstimatesForm &form = *records.form;
    if (form.Typing().refused)
        err << Prefix << "warning: the form refuses "
            << Ecoform::EditSymbol(Records::Parameters[*form.Typing().refused]) << " = "
            << form.Typing().typed[*form.Typing().refused] << ": " << form.Refusal() << '\n';
    else if (!form.RunEnabled())
        err << Prefix << "warning: " << Records::FormState(form) << '\n';

    if (!WriteOutput(command.out, files, out, err,
                     [&](std::ostream &to) { Records::WriteEstimatesTable(to, records, Version); }))
        return Failure;
    if (command.resamples
        && !WriteOutput(command.resamples, files, out, err,
                        [&](std::ostream &to) { Records::WriteResamplesTable(to, records, Version); }))
        return Failure;
    if (command.save) {
        const bool runs = !form.Typing().refused && form.RunEnabled();
        if (const auto problem = records.form->SaveBaseValues(*command.save)) {
            err << Prefix << QuotedText(*command.save) << ": " << (runs ? "" : "not saved: ") << *problem << '\n';
            return runs ? Failure : Refused;
        }
    }
    return Success;
}

} // namespace Batch
