// SPDX-License-Identifier: GPL-3.0-or-later
#include "TConsoleUser.h"

#include <utility>

namespace Batch {

// Collects the document's messages in order until TakeMessages hands them over: range messages get
// their edit's name at once, the others the subject the caller gives later.
void TConsoleUser::ShowRangeMessage(Ecoform::TEdit edit, const std::string &message)
{
    m_messages.push_back({true, std::string(Ecoform::ControlName(edit)) + ": " + message});
}

void TConsoleUser::ShowError(const std::string &message)
{
    m_messages.push_back({false, message});
}

std::vector<std::string> TConsoleUser::TakeMessages(std::string_view subject)
{
    std::vector<std::string> messages;
    // The exchange empties the list, so each message is handed over once.
    for (TMessage &message : std::exchange(m_messages, {}))
        messages.push_back(message.named || subject.empty() ? std::move(message.text)
                                                            : std::string(subject) + ": " + message.text);
    return messages;
}

} // namespace Batch
