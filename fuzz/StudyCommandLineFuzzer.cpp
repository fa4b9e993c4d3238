// SPDX-License-Identifier: GPL-3.0-or-later
// A command line of quillmere-study, its arguments separated by NUL bytes,
// parsed and run through the program's own entry functions over files kept
// in memory, cut down to a few runs. Whatever the arguments, it answers with
// one of its statuses, one-line messages, and tables only when it is done.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "Batch/CommandLineDocument.h"
#include "Batch/StudyRun.h"
#include "CommandLineInput.h"
#include "Studies/StudyFile.h"
#include "testsupport/TMemoryFileSystem.h"

namespace {

using Fuzz::Require;

// More runs only repeat the same work; a sweep's file names its axes by
// their values as typed, so a larger one is left out rather than cut.
constexpr std::size_t MostPoints = 40;

void CutDown(Batch::TStudyRequest &request)
{
    if (request.study)
        std::visit([](auto &settings) { settings.replicates = std::min(settings.replicates, 3); }, *request.study);
    request.threads = 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Batch::TParsedStudyCommandLine parsed = Batch::ParseStudyCommandLine(Fuzz::NulSeparatedArguments(data, size));
    if (const auto *error = std::get_if<Batch::TUsageError>(&parsed)) {
        Fuzz::RequireUsageLine(error->message);
        return 0;
    }
    auto *request = std::get_if<Batch::TStudyRequest>(&parsed);
    if (!request)
        return 0;
    CutDown(*request);
    std::size_t points = 1;
    const auto *sweep = request->As<Studies::TSweepSettings>();
    for (const Studies::TSweepAxis &axis : sweep ? sweep->axes : std::vector<Studies::TSweepAxis>{})
        points *= axis.texts.size();
    if (points > MostPoints)
        return 0;

    Ecoform::TMemoryFileSystem files;
    files.files["a.BAS"] = "";
    files.files["s1.tsv"] = "# quillmere-study 1.0\n";
    const auto before = files.files;
    std::ostringstream out, err;
    const int status = Batch::RunStudy(*request, files, out, err);

    std::istringstream lines(err.str());
    for (std::string line; std::getline(lines, line);)
        Require(line.size() <= Fuzz::LongestMessage && line.rfind("quillmere-study: ", 0) == 0,
                "every message is one readable line of the program's", line);
    Require(status == Batch::Success || status == Batch::Failure || status == Batch::Refused,
            "the status is 0, 1 or 2", std::to_string(status));
    if (status != Batch::Success) {
        Require(!err.str().empty(), "a study that is not done says why");
        Require(out.str().empty(), "a study that is not done writes no table", out.str());
        Require(files.files == before, "a study that is not done leaves the files as they were");
        return 0;
    }
    // The main table, wherever it went, reads back.
    const std::string table = request->out ? files.files[*request->out] : out.str();
    try {
        Studies::ReadStudyFile(table);
    } catch (const Studies::TStudyFileError &error) {
        Require(false, "a study's table reads back", error.what());
    }
    return 0;
}
