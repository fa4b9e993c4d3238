// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "CommandHelp/HelpPage.h"
#include "CommandHelp/OptionForm.h"
#include "Ecoform/form/QuotedText.h"

namespace Batch {

struct TUsageError {
    std::string message;
};

// The value of the option `name` when arguments[at] is that option: joined
// to it ("--save=FILE"), or the next argument (at moves on to it) unless
// that looks like an option itself, which is more likely a forgotten value
// than a value; otherwise the usage error "NAME needs WHAT". nullopt when
// arguments[at] is another argument.
std::optional<std::variant<std::string, TUsageError>> OptionValue(const std::vector<std::string> &arguments,
                                                                  std::size_t &at, std::string_view name,
                                                                  std::string_view what);

// Whether an argument is an option rather than a value: "-" alone is a name.
bool LooksLikeOption(std::string_view argument);

enum class TInformation { Help, Version };

// "--replicates R": how an option is typed, from its name and what its
// value stands for.
inline std::string OptionForm(std::string_view name, std::string_view value)
{
    return std::string(name) + " " + std::string(value);
}

// The commands that take an option, as bits; a program without commands
// has just one.
using TKindSet = unsigned;
constexpr TKindSet EveryKind = ~0u;

// An option's value as a reader sees it.
struct TOptionValue {
    // The option as typed, without its value: "--check" or "--clear" of one row.
    std::string_view option;
    // Which of the row's forms that is.
    std::size_t form;
    std::string_view needs;
    const std::string &text;

    // "--threads needs a whole number from 1 to 1024, not '0'"
    std::string Refused() const;
};

// nullopt when the value is taken; otherwise what is wrong with it.
using TOptionRefusal = std::optional<std::string>;

// One option of a command-line program: how it is typed and what its help
// says, what its value must be, which commands take it, and how its value
// goes into the request.
template <typename Request>
struct TOptionRow {
    CommandHelp::THelpOption help;
    // What the value must be, as the messages say it ("a FILE"); a row
    // without one is a switch that takes no value.
    std::string needs;
    std::function<TOptionRefusal(Request &, const TOptionValue &)> read;
    TKindSet kinds = EveryKind;
    // --help and --version end the parsing with what they ask for.
    std::optional<TInformation> information = std::nullopt;
    // The file that an option which names an output writes.
    std::optional<std::string> Request::*output = nullptr;
};

// The row of an option that names a file the program writes into field.
template <typename Request>
TOptionRow<Request> OutputRow(CommandHelp::THelpOption help, std::optional<std::string> Request::*field,
                              TKindSet kinds = EveryKind)
{
    const auto read = [field](Request &request, const TOptionValue &value) -> TOptionRefusal {
        if (value.text.empty())
            return value.Refused();
        request.*field = value.text;
        return std::nullopt;
    };
    return {std::move(help), "a FILE", read, kinds, std::nullopt, field};
}

// An output option of a request, and the file it names, if any.
struct TNamedOutput {
    std::string_view option;
    const std::optional<std::string> *file;
};

// A program's options: each is read, checked and described from its one row.
template <typename Request>
class TOptionTable {
public:
    using TRow = TOptionRow<Request>;

    explicit TOptionTable(std::vector<TRow> rows) : m_rows(std::move(rows))
    {
        for (const TRow &row : m_rows)
            m_names.push_back(Names(row));
    }

    // What --help, --version (or -h) asks for, when argument is one of them.
    std::optional<TInformation> InformationOf(std::string_view argument) const
    {
        if (argument == "-h")
            return TInformation::Help;
        for (std::size_t index = 0; index < m_rows.size(); ++index)
            if (m_rows[index].information && m_names[index].front() == argument)
                return m_rows[index].information;
        return std::nullopt;
    }

    // Reads the option at arguments[at], and its value (at moves on to a
    // value of its own), into request; typed gets the option's name. The
    // usage error when it is none of the table's or its value is refused.
    // typed stays valid as long as the table.
    std::optional<TUsageError> Read(const std::vector<std::string> &arguments, std::size_t &at, Request &request,
                                    std::string_view &typed) const
    {
        const std::string &argument = arguments[at];
        for (std::size_t index = 0; index < m_rows.size(); ++index) {
            const TRow &row = m_rows[index];
            if (row.information)
                continue;
            const std::vector<std::string> &names = m_names[index];
            for (std::size_t form = 0; form < names.size(); ++form) {
                const std::string &name = names[form];
                if (row.needs.empty()) {
                    if (argument != name)
                        continue;
                    typed = name;
                    static const std::string none;
                    return Refusal(row.read(request, {name, form, row.needs, none}));
                }
                const auto value = OptionValue(arguments, at, name, row.needs);
                if (!value)
                    continue;
                typed = name;
                if (const auto *error = std::get_if<TUsageError>(&*value))
                    return *error;
                const std::string &text = std::get<std::string>(*value);
                // An output given twice would leave the user to guess which one is written.
                const std::optional<std::string> before = row.output ? request.*row.output : std::nullopt;
                if (auto refusal = Refusal(row.read(request, {name, form, row.needs, text})))
                    return refusal;
                if (before)
                    return TUsageError{"more than one " + name + ": " + Ecoform::QuotedText(*before) + " and "
                                       + Ecoform::QuotedText(text)};
                return std::nullopt;
            }
        }
        return TUsageError{"unknown option " + Ecoform::QuotedText(argument)};
    }

    // Whether a command of kinds takes the option of that name.
    bool Takes(std::string_view option, TKindSet kinds) const
    {
        for (std::size_t index = 0; index < m_rows.size(); ++index)
            for (const std::string &name : m_names[index])
                if (name == option)
                    return (m_rows[index].kinds & kinds) != 0;
        return false;
    }

    // The first of the options given that a command of kinds does not take.
    std::optional<std::string_view> NotTaken(const std::set<std::string_view> &given, TKindSet kinds) const
    {
        for (const std::string_view option : given)
            if (!Takes(option, kinds))
                return option;
        return std::nullopt;
    }

    // The output options in the table's order, with what request names.
    std::vector<TNamedOutput> Outputs(const Request &request) const
    {
        std::vector<TNamedOutput> outputs;
        for (std::size_t index = 0; index < m_rows.size(); ++index)
            if (m_rows[index].output)
                outputs.push_back({m_names[index].front(), &(request.*m_rows[index].output)});
        return outputs;
    }

    // The help of every option, in the table's order.
    std::vector<CommandHelp::THelpOption> Help() const
    {
        std::vector<CommandHelp::THelpOption> help;
        for (const TRow &row : m_rows)
            help.push_back(row.help);
        return help;
    }

private:
    // The option names a row's forms type: "--check BOX" and "--clear BOX" are "--check" and "--clear".
    static std::vector<std::string> Names(const TRow &row)
    {
        std::vector<std::string> names;
        for (const std::string &form : row.help.forms) {
            std::string typed = CommandHelp::SplitOptionForm(form).typed;
            if (typed.ends_with('='))
                typed.pop_back();
            names.push_back(std::move(typed));
        }
        return names;
    }

    static std::optional<TUsageError> Refusal(TOptionRefusal refusal)
    {
        if (!refusal)
            return std::nullopt;
        return TUsageError{std::move(*refusal)};
    }

    std::vector<TRow> m_rows;
    // Each row's option names, one for each of its forms.
    std::vector<std::vector<std::string>> m_names;
};

// The rows of --help and --version, which every program ends its options with.
template <typename Request>
std::vector<TOptionRow<Request>> InformationRows()
{
    return {{{{"--help"}, "show this help", {}}, {}, {}, EveryKind, TInformation::Help},
            {{{"--version"}, "show the version", {}}, {}, {}, EveryKind, TInformation::Version}};
}

} // namespace Batch
