// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputClash.h"

#include <vector>

#include "Ecoform/form/QuotedText.h"

namespace Batch {

// Guards a run against writing over a file it reads or writing one file twice, by asking the file
// system whether two names are the same file. The study overload gathers the shard files and the
// two optional inputs into one list and passes it to the general overload, which returns a message
// for the first clash it meets.
std::optional<std::string> OutputClash(const TStudyRequest &request, Ecoform::TFileSystem &files)
{
    std::vector<std::string> inputs = request.shardFiles;
    if (request.file)
        inputs.push_back(*request.file);
    if (request.recordsResamples)
        inputs.push_back(*request.recordsResamples);
    return OutputClash(StudyOptions().Outputs(request), inputs, files, "the study");
}

std::optional<std::string> OutputClash(const std::vector<TNamedOutput> &outputs,
                                       const std::vector<std::string> &inputs, Ecoform::TFileSystem &files,
                                       std::string_view reader)
{
    using Ecoform::QuotedText;
    // Inputs come before pairs of outputs, so a name that clashes both ways is reported as writing
    // over an input.
    for (const auto &[option, name] : outputs)
        for (const std::string &input : inputs)
            if (*name && files.SameFile(**name, input))
                return std::string(option) + " would write over " + QuotedText(input) + ", which " + std::string(reader)
                       + " reads";
    for (std::size_t i = 0; i < outputs.size(); ++i)
        for (std::size_t j = i + 1; j < outputs.size(); ++j)
            if (*outputs[i].file && *outputs[j].file && files.SameFile(**outputs[i].file, **outputs[j].file))
                return std::string(outputs[i].option) + " and " + std::string(outputs[j].option) + " name the same file "
                       + QuotedText(**outputs[i].file);
    return std::nullopt;
}

} // namespace Batch
