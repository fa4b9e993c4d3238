// SPDX-License-Identifier: GPL-3.0-or-later
// A command line of quillmere-run, its arguments separated by NUL bytes,
// parsed and run through the runner's own entry functions over documents
// kept in memory. Whatever the arguments, the runner answers with one of its
// statuses and the output that status promises.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "Batch/BatchRun.h"
#include "Batch/CommandLine.h"
#include "Ecoform/files/DocumentFormats.h"
#include "CommandLineInput.h"
#include "testsupport/TMemoryFileSystem.h"

namespace {

using Fuzz::Require;

// More runs only repeat the same work.
constexpr int MostRuns = 2;
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // A final LF adds no empty line, and a last line without LF is still returned. An empty text
    // gives no lines at all.
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Documents a command line may name; the defaults, written by the program itself.
void PutDocuments(Ecoform::TMemoryFileSystem &fileSystem)
{
    GeneEng::TGeneEng engine;
    const GeneEng::Real6 defaults[] = {GeneEng::Real6(20.83L), GeneEng::Real6(2.65L), GeneEng::Real6(1.33L),
                                       GeneEng::Real6(2.0L),   GeneEng::Real6(1.44L), GeneEng::Real6(1.6L),
                                       GeneEng::Real6(0.6L),   GeneEng::Real6(1.67L), GeneEng::Real6(0.67L)};
    // The loop relies on the order of defaults matching the series indices 0 to 8. The dm and df
    // series are set by name below.
    for (int series = 0; series < 9; ++series)
        (*engine.Data)[series][0] = defaults[series];
    (*engine.Data)[GeneEng::TGeneData::dmIndex][0] = GeneEng::Real6(1.0L);
    (*engine.Data)[GeneEng::TGeneData::dfIndex][0] = GeneEng::Real6(0.02L);
    fileSystem.files["a.BAS"] = Ecoform::BaseValuesText(engine, 14);
    fileSystem.files["a.ECO"] = Ecoform::AllValuesText(engine, 3);
    fileSystem.files["a.TAB"] = Ecoform::TableText(engine, 3);
    // This name exists but holds no bytes, so a command line can also name an empty file.
    fileSystem.files["a.CHF"] = "";
}

// Checks the status first and then what that status promises about the two outputs. The flag
// savedSomething matters for a refusal alone; the other statuses may go with saved files or
// without.
void RequireAnswer(int status, const std::string &out, const std::string &err, bool savedSomething)
{
    const std::vector<std::string> errors = Lines(err);
    for (const std::string &line : errors)
        Require(line.size() <= Fuzz::LongestMessage, "every message is one readable line", line);
    // The range test relies on Success being the lowest status and StoppedEarly the highest.
    Require(status >= Batch::Success && status <= Batch::StoppedEarly, "the status is 0, 1, 2 or 3",
            std::to_string(status));
    Require(out.empty() || out.back() == '\n', "every line of output ends in LF");
    switch (status) {
    case Batch::Success:
        // No messages at all is fine too. Searching with rfind from position 0 tests whether the
        // line begins with the prefix.
        for (const std::string &line : errors)
            Require(line.rfind("quillmere-run: warning: ", 0) == 0, "a run that succeeds only warns", line);
        break;
    case Batch::Failure:
        Require(!errors.empty(), "a failure says why");
        break;
    case Batch::Refused:
        Require(out.empty(), "a refusal prints nothing on standard output", out);
        Require(err.rfind("quillmere-run: ", 0) == 0, "a refusal says why", err);
        Require(!savedSomething, "a refusal saves nothing");
        break;
    case Batch::StoppedEarly:
        // The text is searched for anywhere in the output, since other messages may come before
        // it.
        Require(err.find("quillmere-run: Run stopped after generation ") != std::string::npos,
                "a run kept after an error says where it stopped", err);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<std::string> arguments = Fuzz::NulSeparatedArguments(data, size);
    Batch::TParsedCommandLine parsed = Batch::ParseCommandLine(arguments);
    if (const auto *error = std::get_if<Batch::TUsageError>(&parsed)) {
        Fuzz::RequireUsageLine(error->message);
        return 0;
    }
    auto *request = std::get_if<Batch::TRunRequest>(&parsed);
    // A command line that is neither a usage error nor a run request leaves nothing to run.
    if (!request)
        return 0;
    // Only the upper end is limited: 1000 runs become 2, while 1 stays 1. It has to happen before
    // RunBatch, or an input could ask for endless work.
    request->runs = std::min(request->runs, MostRuns);

    // Fuzzed names and contents never reach the disk.
    Ecoform::TMemoryFileSystem fileSystem;
    PutDocuments(fileSystem);
    // The copy is taken after the documents are put in place, so that they do not count as saved
    // by the run.
    const auto before = fileSystem.files;

    std::ostringstream out;
    std::ostringstream err;
    const int status = Batch::RunBatch(*request, fileSystem, out, err);
    // The comparison covers names and contents, so a file rewritten with the same bytes does not
    // count as saved.
    RequireAnswer(status, out.str(), err.str(), fileSystem.files != before);
    return 0;
}
