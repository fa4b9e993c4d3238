// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionTable.h"

#include "Ecoform/form/QuotedText.h"

namespace Batch {

// Tells options from values and finds the value that belongs to an option, for the table that
// reads a command line. LooksLikeOption also decides whether the next argument may serve as a
// value, so "--save -" takes "-" but "--save -x" is an error.
bool LooksLikeOption(std::string_view argument)
{
    return argument.size() > 1 && argument[0] == '-';
}

std::optional<std::variant<std::string, TUsageError>> OptionValue(const std::vector<std::string> &arguments,
                                                                  std::size_t &at, std::string_view name,
                                                                  std::string_view what)
{
    const std::string_view argument = arguments[at];
    if (argument.substr(0, name.size()) != name)
        return std::nullopt;
    if (argument.size() > name.size()) {
        // A longer word that merely begins with name, such as "--runsX" for "--runs", is a
        // different argument.
        if (argument[name.size()] != '=')
            return std::nullopt;
        return std::string(argument.substr(name.size() + 1));
    }
    const std::string needs = std::string(name) + " needs " + std::string(what);
    if (at + 1 >= arguments.size())
        return TUsageError{needs};
    const std::string &next = arguments[at + 1];
    if (LooksLikeOption(next))
        return TUsageError{needs + ", not the option " + Ecoform::QuotedText(next) + " (" + std::string(name)
                           + "=VALUE takes a value that starts with -)"};
    // Moving at tells the caller that this argument is used up; otherwise it would be read again
    // as a FILE.
    return arguments[++at];
}

std::string TOptionValue::Refused() const
{
    return std::string(option) + " needs " + std::string(needs) + ", not " + Ecoform::QuotedText(text);
}

} // namespace Batch
