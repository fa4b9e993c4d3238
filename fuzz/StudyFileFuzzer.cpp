// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the input as a study file, as File Open and quillmere-study merge
// read one: it is either refused with a one-line reason or read into a
// study whose file reads back into the same bytes; a whole sweep, or a
// whole uncertainty study, merges into itself.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzChecks.h"
#include "Studies/StudyFile.h"
#include "Studies/StudyKinds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    Studies::TStudyFile study;
    try {
        study = Studies::ReadStudyFile(text);
    } catch (const Studies::TStudyFileError &error) {
        const std::string reason = error.what();
        Fuzz::Require(!reason.empty() && reason.find('\n') == std::string::npos,
                      "a refused study file gets a one-line reason", reason);
        return 0;
    }
    const std::string written = Studies::StudyFileText(study);
    try {
        Fuzz::Require(Studies::StudyFileText(Studies::ReadStudyFile(written)) == written, "a written study file reads back to its bytes",
                      written);
    } catch (const Studies::TStudyFileError &error) {
        Fuzz::Require(false, "a written study file reads back", error.what());
    }
    if (const auto *sweep = std::get_if<Studies::TSweepResult>(&study);
        sweep && sweep->points.size() == Studies::SweepPointCount(sweep->settings)) {
        try {
            Fuzz::Require(Studies::MergeSweepShards({written}) == written, "a whole sweep merges into itself");
        } catch (const Studies::TStudyFileError &error) {
            Fuzz::Require(false, "a whole sweep merges", error.what());
        }
    }
    if (const auto *uncertainty = std::get_if<Studies::TUncertaintyResult>(&study);
        uncertainty && uncertainty->settings.shard.count == 1
        && uncertainty->statistics.draws == static_cast<std::size_t>(uncertainty->settings.draws)) {
        try {
            Fuzz::Require(Studies::MergeUncertaintyShards({written}) == written, "a whole uncertainty study merges into itself");
        } catch (const Studies::TStudyFileError &error) {
            Fuzz::Require(false, "a whole uncertainty study merges", error.what());
        }
    }
    return 0;
}
