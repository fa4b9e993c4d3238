// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <csignal>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "CommandLineDocument.h"
#include "DescriptorOutput.h"
#include "StudyCommandLine.h"
#include "StudyRun.h"
#include "Studies/StudyFileFormat.h"

namespace {

constexpr std::string_view Program = Studies::FileFormat::Program;

volatile std::sig_atomic_t g_signal = 0;

extern "C" void Interrupted(int signal) { g_signal = signal; }

int Main(const std::vector<std::string> &arguments, std::ostream &out)
{
    const Batch::TParsedStudyCommandLine parsed = Batch::ParseStudyCommandLine(arguments);
    if (const auto *error = std::get_if<Batch::TUsageError>(&parsed)) {
        // One line, whatever was wrong: a script's log stays readable.
        std::cerr << Program << ": " << error->message << " (see " << Program << " --help)\n";
        return Batch::Refused;
    }
    if (const auto *information = std::get_if<Batch::TInformation>(&parsed)) {
        if (*information == Batch::TInformation::Help)
            out << FormatHelp(Batch::StudyHelpPage());
        else
            out << Program << " " QUILLMERE_VERSION "\n";
        return Batch::Success;
    }

    // An interrupt stops the study between runs, so that the tables are
    // written whole or not at all; the signal handler only notes it.
    // A signal that the shell had the program ignore (a background job's
    // SIGINT) stays ignored.
    for (const int signal : {SIGINT, SIGTERM})
        if (std::signal(signal, Interrupted) == SIG_IGN)
            std::signal(signal, SIG_IGN);
    std::stop_source stop;
    std::jthread watcher([&stop](std::stop_token done) {
        while (!done.stop_requested() && g_signal == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (g_signal != 0)
            stop.request_stop();
    });
    Ecoform::TPosixFileSystem files;
    const auto progressShown = ::isatty(STDERR_FILENO) ? Batch::TProgressShown::OnTerminal : Batch::TProgressShown::AsLines;
    const int status = Batch::RunStudy(std::get<Batch::TStudyRequest>(parsed), files, out, std::cerr, stop.get_token(),
                                       progressShown);
    watcher.request_stop();
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const int status =
        Batch::RunWithStandardOutput(Program, [&](std::ostream &out) { return Main(arguments, out); });
    // Whoever sent the signal learns that it ended the program.
    if (const int signal = g_signal; signal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return status;
}
