// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionForm.h"

namespace CommandHelp {

TOptionForm SplitOptionForm(std::string_view form)
{
    // The first space or '=' ends the option's name; "--set NAME=VALUE" keeps
    // its '=' in the argument.
    const std::size_t end = form.find_first_of(" =");
    if (end == std::string_view::npos)
        return {std::string(form), {}, false};
    if (form[end] == ' ')
        return {std::string(form.substr(0, end)), std::string(form.substr(end + 1)), true};
    return {std::string(form.substr(0, end + 1)), std::string(form.substr(end + 1)), false};
}

} // namespace CommandHelp
