#include "TConsoleUser.h"

#include <utility>

namespace Batch {

void TConsoleUser::ShowRangeMessage(Ecoform::TEdit edit, const std::string &message)
{
    m_messages.push_back(std::string(Ecoform::ControlName(edit)) + ": " + message);
}

void TConsoleUser::ShowError(const std::string &message)
{
    m_messages.push_back(message);
}

std::vector<std::string> TConsoleUser::TakeMessages()
{
    return std::exchange(m_messages, {});
}

} // namespace Batch
