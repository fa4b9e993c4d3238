// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManPage.h"

#include "TextWrap.h"

namespace CommandHelp {

namespace {

// What fits beside the manual's indent of options in an 80-column terminal.
constexpr std::size_t ExampleWidth = 60;

// Text as roff reads it literally: backslashes and dashes escaped, and no
// line that roff would take for a request.
std::string Roff(std::string_view text)
{
    std::string result = text.starts_with('.') || text.starts_with('\'') ? "\\&" : "";
    for (const char c : text) {
        if (c == '\\')
            result += "\\e";
        else if (c == '-')
            result += "\\-";
        else
            result += c;
    }
    return result;
}

// A path that may break after any of its slashes: a user's prefix can be
// longer than a line.
std::string RoffPath(std::string_view path)
{
    std::string result;
    for (const char c : Roff(path))
        result += c == '/' ? std::string("/\\:") : std::string(1, c);
    return result;
}

// A synopsis in which a bracketed group is never broken across lines.
std::string RoffSynopsis(std::string_view text)
{
    std::string result;
    int depth = 0;
    for (const char c : Roff(text)) {
        if (c == '[')
            ++depth;
        else if (c == ']' && depth > 0)
            --depth;
        result += c == ' ' && depth > 0 ? std::string("\\ ") : std::string(1, c);
    }
    return result;
}

std::string Upper(std::string_view text)
{
    std::string result(text);
    for (char &c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// An option or a command: its forms, what it does, its examples.
std::string RoffItem(const THelpOption &option)
{
    std::string roff = ".TP\n";
    for (std::size_t i = 0; i < option.forms.size(); ++i)
        roff += std::string(i == 0 ? "" : ".TQ\n") + ".B " + Roff(option.forms[i]) + "\n";
    roff += Roff(option.description) + "\n";
    for (const std::string &example : option.examples) {
        roff += ".RS\n.EX\n";
        const std::vector<std::string> lines = WrapCommand(example, ExampleWidth);
        for (std::size_t i = 0; i < lines.size(); ++i)
            roff += (i == 0 ? "" : "    ") + Roff(lines[i]) + (i + 1 < lines.size() ? " \\e\n" : "\n");
        roff += ".EE\n.RE\n";
    }
    return roff;
}

} // namespace

std::string FormatManPage(const THelpPage &page, std::string_view version, std::string_view date,
                          const TManualLinks &links)
{
    std::string roff = ".TH " + Upper(page.program) + " 1 " + std::string(date) + " "
                       + Quoted("Quillmere " + std::string(version)) + " \"User Commands\"\n";
    // Names such as GroupSize and file paths must stay whole.
    roff += ".nr HY 0\n.nh\n.ad l\n";
    roff += ".SH NAME\n" + Roff(page.program) + " \\- " + Roff(page.summary) + "\n";
    roff += ".SH SYNOPSIS\n";
    for (std::size_t i = 0; i < page.synopsis.size(); ++i)
        roff += std::string(i == 0 ? "" : ".br\n") + ".B " + Roff(page.program) + "\n" + RoffSynopsis(page.synopsis[i])
                + "\n";
    roff += ".SH DESCRIPTION\n";
    for (const std::string &paragraph : page.description)
        roff += ".PP\n" + Roff(paragraph) + "\n";
    if (!page.commands.empty()) {
        roff += ".SH COMMANDS\n";
        for (const THelpOption &command : page.commands)
            roff += RoffItem(command);
    }
    roff += ".SH OPTIONS\n";
    for (const THelpOption &option : page.options)
        roff += RoffItem(option);
    roff += ".SH \"EXIT STATUS\"\n" + Roff(page.exitStatus) + "\n";
    roff += ".SH \"SEE ALSO\"\n";
    for (const std::string &name : links.seeAlso)
        roff += ".BR " + Roff(name) + " (1),\n";
    roff += "the Quillmere User's Guide,\n.IR " + RoffPath(links.guidePath) + " .\n";
    return roff;
}

} // namespace CommandHelp
