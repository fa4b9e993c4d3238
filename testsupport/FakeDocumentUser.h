// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The person in front of a document, for tests: every request is recorded,
// Yes/No questions take their answers from a queue (No when it is empty),
// and the Save As dialog answers with saveAsAnswer.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Ecoform/form/TDocumentUser.h"

namespace EcoformTesting {

class FakeDocumentUser : public Ecoform::TDocumentUser {
public:
    struct RangeMessage {
        Ecoform::TEdit edit;
        std::string text;
    };

    std::vector<RangeMessage> rangeMessages;
    std::vector<std::string> errors;
    std::vector<Ecoform::TEdit> focused;
    std::vector<bool> cursors;
    std::vector<std::string> questions;
    std::deque<bool> answers;
    std::optional<TSaveAsAnswer> saveAsAnswer;
    std::function<void()> whileRangeMessageShown;

    void ShowRangeMessage(Ecoform::TEdit edit, const std::string &message) override
    {
        rangeMessages.push_back({edit, message});
        if (whileRangeMessageShown)
            whileRangeMessageShown();
    }
    void ShowError(const std::string &message) override { errors.push_back(message); }
    void FocusEdit(Ecoform::TEdit edit) override { focused.push_back(edit); }
    void SetBusyCursor(bool busy) override { cursors.push_back(busy); }
    bool AskYesNo(TQuestion, const std::string &question) override
    {
        questions.push_back(question);
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<TSaveAsAnswer> AskSaveAsName(const std::string &) override { return saveAsAnswer; }
};

} // namespace EcoformTesting
