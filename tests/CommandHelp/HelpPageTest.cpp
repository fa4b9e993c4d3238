// SPDX-License-Identifier: GPL-3.0-or-later
// The --help text and the manual page written from one help table.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandHelp/HelpPage.h"
#include "CommandHelp/ManPage.h"
#include "CommandHelp/OptionForm.h"

namespace {

using namespace CommandHelp;

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

bool HasLine(const std::string &text, const std::string &wanted)
{
    for (const std::string &line : Lines(text))
        if (line == wanted)
            return true;
    return false;
}

THelpPage Fixture()
{
    return {
        "tool",
        "try things",
        {"[--alpha] [--long-option-name VALUE]... [--beta=FILE] [FILE] and more words to make it wrap", "--help"},
        {"Does things.", ".starts with a dot and has a \\ backslash"},
        {
            {{"--alpha"}, "a short one", {}},
            {{"--long-option-name VALUE"},
             "a description long enough that it has to be wrapped over more than one line of the help text",
             {"tool --alpha --long-option-name first --long-option-name second --long-option-name third --beta=x"}},
            {{"--check BOX", "--clear BOX"}, "two forms", {}},
        },
        "0 done; 2 bad usage.",
    };
}

TEST(HelpText, FitsEightyColumnsAndKeepsGroupsWhole)
{
    const std::string help = FormatHelp(Fixture());
    for (const std::string &line : Lines(help)) {
        EXPECT_LE(line.size(), 79u) << line;
        // A bracketed group, or an option of an example and its argument,
        // is never cut at the end of a line.
        EXPECT_FALSE(line.ends_with("[--long-option-name")) << line;
        EXPECT_FALSE(line.ends_with(" --long-option-name")) << line;
    }
    EXPECT_TRUE(help.starts_with("Usage: tool [--alpha]"));
    EXPECT_TRUE(HasLine(help, "       tool --help"));
    EXPECT_TRUE(HasLine(help, "  --alpha            a short one"));
    // A form wider than its column puts the description on the next line.
    EXPECT_TRUE(HasLine(help, "  --long-option-name VALUE"));
    EXPECT_TRUE(HasLine(help, "  --check BOX        two forms"));
    EXPECT_TRUE(HasLine(help, "  --clear BOX"));
    EXPECT_NE(help.find("\nExit status: 0 done; 2 bad usage.\n"), std::string::npos);
}

TEST(HelpText, ExampleContinuesIndentedUnderItsFirstLine)
{
    const std::vector<std::string> lines = Lines(FormatHelp(Fixture()));
    std::size_t first = 0;
    while (first < lines.size() && !lines[first].starts_with(std::string(23, ' ') + "tool --alpha"))
        ++first;
    ASSERT_LT(first + 1, lines.size());
    EXPECT_TRUE(lines[first + 1].starts_with(std::string(25, ' ') + "--long-option-name ")) << lines[first + 1];
}

TEST(ManPage, EscapesWhatRoffWouldReadAsMarkup)
{
    const std::string page = FormatManPage(Fixture(), "1.0", "2026-12-22", {{"other-tool"}, "/usr/share/guide.html"});
    EXPECT_TRUE(page.starts_with(".TH TOOL 1 2026-12-22 \"Quillmere 1.0\" \"User Commands\"\n"));
    EXPECT_TRUE(HasLine(page, "tool \\- try things"));
    // A leading dot would be a request; a backslash an escape.
    EXPECT_TRUE(HasLine(page, "\\&.starts with a dot and has a \\e backslash"));
    // The synopsis breaks between groups only.
    EXPECT_NE(page.find("[\\-\\-long\\-option\\-name\\ VALUE]..."), std::string::npos);
    // Each form of an option heads its item.
    EXPECT_NE(page.find(".TP\n.B \\-\\-check BOX\n.TQ\n.B \\-\\-clear BOX\ntwo forms\n"), std::string::npos);
    // A long example goes on after a backslash, as a shell reads it.
    EXPECT_NE(page.find(".EX\ntool \\-\\-alpha"), std::string::npos);
    EXPECT_NE(page.find(" \\e\n    \\-\\-long\\-option\\-name"), std::string::npos);
    EXPECT_TRUE(HasLine(page, ".BR other\\-tool (1),"));
    // A path may break after a slash.
    EXPECT_TRUE(HasLine(page, ".IR /\\:usr/\\:share/\\:guide.html ."));
}

TEST(OptionForm, SplitsTheNameFromItsArgument)
{
    struct TCase {
        const char *form;
        const char *typed;
        const char *argument;
        bool separate;
    };
    for (const TCase &c : {
             TCase{"--help", "--help", "", false},
             TCase{"--runs N", "--runs", "N", true},
             TCase{"--set NAME=VALUE", "--set", "NAME=VALUE", true},
             TCase{"--save=FILE", "--save=", "FILE", false},
         }) {
        const TOptionForm split = SplitOptionForm(c.form);
        EXPECT_EQ(split.typed, c.typed) << c.form;
        EXPECT_EQ(split.argument, c.argument) << c.form;
        EXPECT_EQ(split.separate, c.separate) << c.form;
    }
}

} // namespace

namespace {

// A program whose first argument is a command lists its commands before its
// options, in the help and in the manual.
TEST(HelpText, CommandsComeBeforeTheOptions)
{
    CommandHelp::THelpPage page = Fixture();
    page.commands = {{{"run N"}, "run N times", {"tool run 3"}}};
    const std::string help = FormatHelp(page);
    EXPECT_LT(help.find("\nCommands:\n  run N              run N times\n"), help.find("\nOptions:\n"));
    EXPECT_EQ(FormatHelp(Fixture()).find("Commands:"), std::string::npos);
    const std::string manual = FormatManPage(page, "1.0", "2026-12-22", {{}, "/guide.html"});
    EXPECT_LT(manual.find(".SH COMMANDS\n.TP\n.B run N\nrun N times\n.RS\n.EX\ntool run 3\n"), manual.find(".SH OPTIONS"));
}

} // namespace
