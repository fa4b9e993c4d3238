// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <string>
#include <vector>

#include "BatchRun.h"
#include "CommandLine.h"
#include "DescriptorOutput.h"

namespace {

// Turns the parsed arguments into an exit status: a usage error or a request for information is
// answered here and returns at once, so only a run request reaches the file system and RunBatch.
int Main(const std::vector<std::string> &arguments, std::ostream &out)
{
    const Batch::TParsedCommandLine parsed = Batch::ParseCommandLine(arguments);
    if (const auto *error = std::get_if<Batch::TUsageError>(&parsed)) {
        std::cerr << Batch::RunProgram << ": " << error->message << "\n" << Batch::UsageText();
        return Batch::Refused;
    }
    if (const auto *information = std::get_if<Batch::TInformation>(&parsed)) {
        if (*information == Batch::TInformation::Help)
            out << Batch::HelpText();
        else
            out << Batch::RunProgram << " " QUILLMERE_VERSION "\n";
        return Batch::Success;
    }
    Ecoform::TPosixFileSystem files;
    // std::get throws when the variant holds another alternative, so both checks above have to
    // return first.
    return Batch::RunBatch(std::get<Batch::TRunRequest>(parsed), files, out, std::cerr);
}

} // namespace

int main(int argc, char **argv)
{
    // Leaves out argv[0], the program's name: an argc of 3 gives two arguments.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return Batch::RunWithStandardOutput(Batch::RunProgram, [&](std::ostream &out) { return Main(arguments, out); });
}
