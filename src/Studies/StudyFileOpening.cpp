// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyFileOpening.h"

#include "Ecoform/files/DocumentKind.h"
#include "Ecoform/files/TFileSystem.h"
#include "StudyFileFormat.h"

namespace Studies {

// Tells a study file from other files by its name and first bytes, and reads its whole text up to
// a fixed size.
int ReadStudyText(Ecoform::TFileSystem &files, const std::string &fileName, std::string &text)
{
    return files.ReadAll(fileName, text, LargestStudyFile);
}

bool OpensAsStudy(Ecoform::TFileSystem &files, const std::string &fileName)
{
    // The name is tested first, so other files are not read here.
    if (!Ecoform::NamesStudyTable(fileName))
        return false;
    std::string start;
    return files.ReadStart(fileName, FileFormat::Signature().size(), start) == 0
           && FileFormat::StartsAsStudyFile(start);
}

} // namespace Studies
