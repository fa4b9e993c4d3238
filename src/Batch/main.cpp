#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "BatchRun.h"
#include "CommandLine.h"
#include "DescriptorOutput.h"

namespace {

int Main(const std::vector<std::string> &arguments, std::ostream &out)
{
    const Batch::TParsedCommandLine parsed = Batch::ParseCommandLine(arguments);
    if (const auto *error = std::get_if<Batch::TUsageError>(&parsed)) {
        std::cerr << "quillmere-run: " << error->message << "\n" << Batch::UsageText();
        return Batch::Refused;
    }
    if (const auto *information = std::get_if<Batch::TInformation>(&parsed)) {
        if (*information == Batch::TInformation::Help)
            out << Batch::HelpText();
        else
            out << "quillmere-run " QUILLMERE_VERSION "\n";
        return Batch::Success;
    }
    Ecoform::TPosixFileSystem files;
    return Batch::RunBatch(std::get<Batch::TRunRequest>(parsed), files, out, std::cerr);
}

} // namespace

int main(int argc, char **argv)
{
    const bool outputClosed = Batch::ReopenClosedStandardFiles();
    Batch::TDescriptorOutput output(STDOUT_FILENO, outputClosed ? EBADF : 0);
    std::ostream out(&output);
    const int status = Main(std::vector<std::string>(argv + 1, argv + argc), out);
    out.flush();
    if (output.Error() != 0) {
        std::cerr << "quillmere-run: " << Batch::StandardOutputMessage(output.Error()) << '\n';
        return Batch::Failure;
    }
    return status;
}
