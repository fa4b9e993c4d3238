// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpPage.h"

#include "TextWrap.h"

namespace CommandHelp {

namespace {

// Terminals are at least 80 wide; the last column stays free.
constexpr std::size_t LineWidth = 79;
constexpr std::size_t OptionIndent = 2;
// Descriptions wrap to 79 - 21 = 58 characters, so a full line ends at the last column in use.
constexpr std::size_t DescriptionColumn = 21;
constexpr std::size_t ExampleColumn = 23;
// A command line's continuation lines stand out from its first.
constexpr std::size_t ContinuationIndent = 2;

std::string Spaces(std::size_t count)
{
    return std::string(count, ' ');
}

// lines, the first after firstPrefix and the others after indent spaces.
std::string Indented(const std::vector<std::string> &lines, const std::string &firstPrefix, std::size_t indent)
{
    // With no lines the result is empty; firstPrefix is not printed alone.
    std::string result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        result += i == 0 ? firstPrefix : Spaces(indent);
        result += lines[i];
        result += '\n';
    }
    return result;
}

std::string OptionText(const THelpOption &option)
{
    std::string text;
    const std::vector<std::string> lines = WrapWords(option.description, LineWidth - DescriptionColumn);
    // Forms and description lines are paired row by row. The longer list sets the number of rows,
    // so two forms beside a one-line description still both appear.
    const std::size_t rows = std::max(lines.size(), option.forms.size());
    for (std::size_t row = 0; row < rows; ++row) {
        std::string line = Spaces(OptionIndent);
        if (row < option.forms.size())
            line += option.forms[row];
        if (row < lines.size()) {
            // A form too long for its column puts the description below it.
            if (line.size() >= DescriptionColumn) {
                // An 18-character form ends at column 20 and leaves one space before the
                // description. With 19 characters it reaches 21, so the description moves to a new
                // line rather than touching the form.
                line += '\n';
                line += Spaces(DescriptionColumn);
            }
            else
                line += Spaces(DescriptionColumn - line.size());
            line += lines[row];
        }
        text += line + "\n";
    }
    // Wrapping to 79 - 23 - 2 = 54 leaves room for the deeper indent of continuation lines: 25 +
    // 54 = 79.
    for (const std::string &example : option.examples)
        text += Indented(WrapCommand(example, LineWidth - ExampleColumn - ContinuationIndent), Spaces(ExampleColumn),
                         ExampleColumn + ContinuationIndent);
    return text;
}

} // namespace

std::string FormatUsage(const THelpPage &page)
{
    std::string text;
    const std::string first = "Usage: ";
    for (std::size_t i = 0; i < page.synopsis.size(); ++i) {
        // Later entries get seven spaces in place of "Usage: ", which lines up the program names.
        // The wrap width is an unsigned difference, so the prefix must stay shorter than
        // LineWidth.
        const std::string prefix = (i == 0 ? first : Spaces(first.size())) + page.program + " ";
        text += Indented(WrapWords(page.synopsis[i], LineWidth - prefix.size()), prefix, prefix.size());
    }
    return text;
}

std::string FormatHelp(const THelpPage &page)
{
    std::string text = FormatUsage(page);
    for (const std::string &paragraph : page.description) {
        text += '\n';
        text += Indented(WrapWords(paragraph, LineWidth), "", 0);
    }
    // Only a page with commands gets this heading; the options heading is printed for every page.
    if (!page.commands.empty()) {
        text += "\nCommands:\n";
        for (const THelpOption &command : page.commands)
            text += OptionText(command);
    }
    text += "\nOptions:\n";
    for (const THelpOption &option : page.options)
        text += OptionText(option);
    text += '\n';
    text += Indented(WrapWords("Exit status: " + page.exitStatus, LineWidth), "", 0);
    return text;
}

} // namespace CommandHelp
