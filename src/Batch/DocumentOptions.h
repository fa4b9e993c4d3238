// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "CommandHelp/HelpPage.h"
#include "Ecoform/form/FormControls.h"
#include "OptionTable.h"

namespace Batch {

// A --set: the text typed into an edit, which is then left.
struct TSetEdit {
    Ecoform::TEdit edit;
    std::string text;
};

// A --check or --clear.
struct TSetCheck {
    Ecoform::TCheck check;
    bool checked;
};

// Applied in the order given.
using TFormChange = std::variant<TSetEdit, TSetCheck>;

// The change the value of the option that types into an edit, or of the one
// that checks or clears a box, makes; or what is wrong with it.
std::variant<TFormChange, std::string> EditChangeOf(const TOptionValue &value);
std::variant<TFormChange, std::string> CheckChangeOf(const TOptionValue &value);

// The help of those options; the names they take come from the form's own
// table, and their examples go on from commandLine, a valid call of the
// program ("quillmere-run", or a study command with its number).
std::vector<CommandHelp::THelpOption> FormChangeOptions(std::string_view commandLine);

// The options that change a document's form, shared by every program that
// drives a document from its command line: each change goes, in the order
// given, into the request's changes.
template <typename Request>
std::vector<TOptionRow<Request>> FormChangeRows(std::string_view commandLine, TKindSet kinds)
{
    const auto reader = [](auto changeOf) {
        return [changeOf](Request &request, const TOptionValue &value) -> TOptionRefusal {
            auto change = changeOf(value);
            if (auto *refusal = std::get_if<std::string>(&change))
                return std::move(*refusal);
            request.changes.push_back(std::get<TFormChange>(change));
            return std::nullopt;
        };
    };
    std::vector<CommandHelp::THelpOption> help = FormChangeOptions(commandLine);
    return {{std::move(help[0]), "NAME=VALUE", reader(EditChangeOf), kinds},
            {std::move(help[1]), "the name of a check box", reader(CheckChangeOf), kinds}};
}

} // namespace Batch
