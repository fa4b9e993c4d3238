// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyFileOpening.h"

#include "Ecoform/files/TFileSystem.h"
#include "StudyFileFormat.h"

namespace Studies {

namespace {

// Decides from a file's name and its first bytes whether it opens as a study. The name is tested
// first, so a file with another ending is not read here at all. The length of the signature also
// sets how many bytes are read, so the two stay in step.
constexpr std::string_view StudyExtension = ".tsv";

// "# quillmere-study ": what the first line holds before the version.
std::string Signature() { return "# " + std::string(FileFormat::Program) + " "; }

bool EndsInStudyExtension(std::string_view name)
{
    // A shorter name would make the subtraction below wrap around.
    if (name.size() < StudyExtension.size())
        return false;
    const std::string_view end = name.substr(name.size() - StudyExtension.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        // Only A to Z are folded, whatever the locale, so ".TSV" and ".Tsv" match as well.
        const char c = end[i] >= 'A' && end[i] <= 'Z' ? static_cast<char>(end[i] - 'A' + 'a') : end[i];
        if (c != StudyExtension[i])
            return false;
    }
    return true;
}

} // namespace

bool StartsAsStudyFile(std::string_view text) { return text.starts_with(Signature()); }

bool OpensAsStudy(Ecoform::TFileSystem &files, const std::string &fileName)
{
    if (!EndsInStudyExtension(fileName))
        return false;
    std::string start;
    return files.ReadStart(fileName, Signature().size(), start) == 0 && StartsAsStudyFile(start);
}

} // namespace Studies
