#include "TEcoDocument.h"

namespace Ecoform {

bool TEcoDocument::AskSaveFile()
{
    if (!m_modified)
        return true;
    if (!m_user.AskYesNo(TDocumentUser::TQuestion::Warning, "Save the File " + m_caption))
        return true;
    // A save that fails or is cancelled keeps the window, so nothing is lost.
    return FileSaveItemClick();
}

} // namespace Ecoform
