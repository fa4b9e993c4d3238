// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Ecoform/form/TDocumentUser.h"

namespace Batch {

// The document's user on a console: nobody answers, so the messages the
// window would show are kept for the runner to print, as errors or as
// warnings depending on what caused them.
class TConsoleUser : public Ecoform::TDocumentUser {
public:
    void ShowRangeMessage(Ecoform::TEdit edit, const std::string &message) override;
    void ShowError(const std::string &message) override;
    void FocusEdit(Ecoform::TEdit) override {}
    void SetBusyCursor(bool) override {}
    bool AskYesNo(TQuestion, const std::string &) override { return false; }
    std::optional<TSaveAsAnswer> AskSaveAsName(const std::string &) override { return std::nullopt; }

    // The messages shown since the last call. A range message starts with
    // its edit's name; the others start with subject, when there is one: the
    // file or the edit they are about.
    std::vector<std::string> TakeMessages(std::string_view subject = {});

private:
    struct TMessage {
        bool named; // starts with its edit's name
        std::string text;
    };
    std::vector<TMessage> m_messages;
};

} // namespace Batch
