#include <iostream>
#include <string>
#include <vector>

#include "BatchRun.h"
#include "CommandLine.h"

int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const Batch::TParsedCommandLine parsed = Batch::ParseCommandLine(arguments);

    if (const auto *error = std::get_if<Batch::TUsageError>(&parsed)) {
        std::cerr << "quillmere-run: " << error->message << "\n" << Batch::UsageText();
        return Batch::Refused;
    }
    if (const auto *information = std::get_if<Batch::TInformation>(&parsed)) {
        if (*information == Batch::TInformation::Help)
            std::cout << Batch::HelpText();
        else
            std::cout << "quillmere-run " QUILLMERE_VERSION "\n";
        return Batch::Success;
    }
    Ecoform::TPosixFileSystem files;
    return Batch::RunBatch(std::get<Batch::TRunRequest>(parsed), files, std::cout, std::cerr);
}
