// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <string>
#include <vector>

#include "CommandLineDocument.h"
#include "DescriptorOutput.h"
#include "RecordsCommandLine.h"
#include "Records/EstimatesTable.h"
#include "RecordsRun.h"

namespace {

// Help and version text go to out but a usage error to std::cerr, so a pipe reading the output
// does not get the complaint.
int Main(const std::vector<std::string> &arguments, std::ostream &out)
{
    const Batch::TParsedRecordsCommandLine parsed = Batch::ParseRecordsCommandLine(arguments);
    if (const auto *error = std::get_if<Batch::TUsageError>(&parsed)) {
        std::cerr << Records::RecordsProgram << ": " << error->message << " (see " << Records::RecordsProgram << " --help)\n";
        return Batch::Refused;
    }
    if (const auto *information = std::get_if<Batch::TInformation>(&parsed)) {
        // Every value other than Help prints the version; a further kind of information would need
        // its own branch.
        if (*information == Batch::TInformation::Help)
            out << FormatHelp(Batch::RecordsHelpPage());
        else
            out << Records::RecordsProgram << " " QUILLMERE_VERSION "\n";
        return Batch::Success;
    }
    Ecoform::TPosixFileSystem files;
    // An alternative added to the variant without a check above would make this std::get throw.
    return Batch::RunRecords(std::get<Batch::TRecordsCommand>(parsed), files, out, std::cerr);
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The lambda can hold arguments by reference because they live until main returns.
    return Batch::RunWithStandardOutput(Records::RecordsProgram, [&](std::ostream &out) { return Main(arguments, out); });
}
