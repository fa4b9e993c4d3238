#pragma once

#include <string>
#include <vector>

#include "Ecoform/TDocumentUser.h"

namespace Fuzz {

// Nobody at the screen: every message is kept, every question answered No
// and every Save As cancelled.
class TRecordingUser : public Ecoform::TDocumentUser {
public:
    std::vector<std::string> errors;
    std::vector<std::string> rangeMessages;

    void ShowRangeMessage(Ecoform::TEdit, const std::string &message) override { rangeMessages.push_back(message); }
    void ShowError(const std::string &message) override { errors.push_back(message); }
    void FocusEdit(Ecoform::TEdit) override {}
    void SetBusyCursor(bool) override {}
    bool AskYesNo(TQuestion, const std::string &) override { return false; }
    std::optional<TSaveAsAnswer> AskSaveAsName(const std::string &) override { return std::nullopt; }
};

} // namespace Fuzz
