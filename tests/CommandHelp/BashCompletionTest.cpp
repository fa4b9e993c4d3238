// SPDX-License-Identifier: GPL-3.0-or-later
// The bash completion written from a help page, run by bash itself as the
// shell runs it when the user presses Tab.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Batch/CommandLine.h"
#include "Batch/RecordsCommandLine.h"
#include "Batch/StudyCommandLine.h"
#include "CommandHelp/BashCompletion.h"
#include "CommandHelp/HelpPage.h"
#include "Main/DesktopHelp.h"

namespace {

using namespace CommandHelp;
namespace fs = std::filesystem;
using TWords = std::vector<std::string>;

// What bash offers once the user has typed words and pressed Tab.
struct TCase {
    // The first word is the program's name and the last is the one under the cursor, empty when
    // Tab follows a space.
    TWords words;
    // Listed in byte order, because the comparison is element by element with a sorted result:
    // "-odd.BAS" comes before "a.BAS", and "NeI" before "Nea". An empty list means that nothing
    // may be offered.
    TWords offered;
};

// Inside single quotes bash expands nothing, so only a quote itself needs care: it closes the
// string, adds an escaped quote and opens the string again, and it's becomes 'it'\''s'. Empty text
// becomes '', which still counts as a word in COMP_WORDS.
std::string ShellQuoted(const std::string &text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class BashCompletion : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("completion-" + std::to_string(::getpid()));
        // A run that ended before TearDown may have left a folder of this name; removing one that
        // does not exist is no error.
        fs::remove_all(folder);
        fs::create_directories(documents() / "sub");
        // The names try extensions in both cases, a space that would split an unquoted name, and a
        // leading dash that could pass for an option.
        for (const char *name : {"a.BAS", "b.eco", "c.txt", "my run.TAB", "-odd.BAS"})
            std::ofstream(documents() / name) << "x";
    }
    void TearDown() override { fs::remove_all(folder); }
    // Where the user presses Tab, away from the scripts.
    fs::path documents() const { return folder / "documents"; }

    // What bash offers for the last of words, split as bash splits a command
    // line ("--out=x" is "--out", "=", "x"), sorted.
    TWords Offered(const THelpPage &page, const TWords &words) const
    {
        // The temporary stream closes at the end of the statement, so the script is complete on
        // disk before bash reads it.
        std::ofstream(folder / "completion.bash") << FormatBashCompletion(page);
        // Joining every step by && makes the first failure end the chain and become the exit
        // status checked below.
        std::string line = "source " + ShellQuoted((folder / "completion.bash").string()) + " && cd "
                           + ShellQuoted(documents().string()) + " && COMP_WORDS=(";
        for (const std::string &word : words)
            line += ShellQuoted(word) + " ";
        // The cursor is on the last word, so {"quillmere-run", "--ch"} gives COMP_CWORD=1. At
        // least the program's name must be there, or the subtraction wraps around.
        line += ") && COMP_CWORD=" + std::to_string(words.size() - 1) + " && _";
        // Calls the completion function directly: quillmere-run becomes _quillmere_run. The script
        // has to define it under that very name.
        for (const char c : page.program)
            line += c == '-' ? '_' : c;
        // printf repeats its format for each element, one offer to a line, so a name with a space
        // stays whole. With no elements it still prints one empty line.
        line += " && printf '%s\\n' \"${COMPREPLY[@]}\"";
        std::ofstream(folder / "driver.bash") << line << "\n";

        TWords offered;
        // Without the startup files, the user's own bash settings cannot change what is offered.
        FILE *output = ::popen((std::string(BASH) + " --norc --noprofile " + (folder / "driver.bash").string()).c_str(),
                               "r");
        EXPECT_NE(output, nullptr);
        std::string word;
        // An int holds EOF apart from every byte value, which a char could not.
        for (int c; (c = std::fgetc(output)) != EOF;) {
            if (c != '\n') {
                word += static_cast<char>(c);
            } else if (!word.empty()) {
                // Skipping empty lines turns the lone newline of an empty COMPREPLY into an empty
                // list.
                offered.push_back(word);
                word.clear();
            }
        }
        // Zero means that the script loaded and the function itself returned success, which it
        // must do even when it offers nothing.
        EXPECT_EQ(::pclose(output), 0);
        std::sort(offered.begin(), offered.end());
        return offered;
    }

    fs::path folder;
};

TEST_F(BashCompletion, RunnerOffersItsOptionsAndTheFormsNames)
{
    const THelpPage page = Batch::RunHelpPage();
    // Names after --set end in "=" because a value follows, while those after --clear stand alone.
    // The argument of --runs is not completed, and --save offers c.txt, which the plain operand
    // leaves out.
    for (const TCase &c : {
             TCase{{"quillmere-run", "--ch"}, {"--check"}},
             TCase{{"quillmere-run", "--s"}, {"--save", "--set"}},
             TCase{{"quillmere-run", "--set", "Fe"},
                   {"FemaleDispersal=", "FemaleMates=", "FemaleMatesVariance=", "Females="}},
             TCase{{"quillmere-run", "--set", "d"}, {"df=", "dm="}},
             TCase{{"quillmere-run", "--clear", "StochasticD"}, {"StochasticDFCheck", "StochasticDMCheck"}},
             TCase{{"quillmere-run", "--runs", ""}, {}},
             // Documents by their extension in either case, and folders to walk down.
             TCase{{"quillmere-run", ""}, {"-odd.BAS", "a.BAS", "b.eco", "my run.TAB", "sub"}},
             TCase{{"quillmere-run", "--save", ""}, {"-odd.BAS", "a.BAS", "b.eco", "c.txt", "my run.TAB", "sub"}},
             // After -- a word that starts with - is a file, not an option.
             TCase{{"quillmere-run", "--", "-"}, {"-odd.BAS"}},
             TCase{{"quillmere-run", "--", "--s"}, {}},
         }) {
        std::string typed;
        for (const std::string &word : c.words)
            typed += word + " ";
        EXPECT_EQ(Offered(page, c.words), c.offered) << typed;
    }
}

TEST_F(BashCompletion, StudyOffersItsCommandsFirstAndThenWhatEachTakes)
{
    const THelpPage page = Batch::StudyHelpPage();
    // The number that replicates needs comes first, so nothing is offered until it is typed; after
    // it come options and documents, here without "my run.TAB".
    for (const TCase &c : {
             TCase{{"quillmere-study", ""}, {"groups", "merge", "replicates", "sensitivity", "sweep", "uncertainty"}},
             TCase{{"quillmere-study", "s"}, {"sensitivity", "sweep"}},
             TCase{{"quillmere-study", "sweep", "Fe"},
                   {"FemaleDispersal=", "FemaleMates=", "FemaleMatesVariance=", "Females="}},
             TCase{{"quillmere-study", "replicates", ""}, {}},
             TCase{{"quillmere-study", "groups", "50", "--summary", ""}, {"NeI", "Nea", "Net"}},
             TCase{{"quillmere-study", "replicates", "9", "--per"}, {"--per-replicate"}},
             TCase{{"quillmere-study", "replicates", "9", ""}, {"-odd.BAS", "a.BAS", "b.eco", "sub"}},
         }) {
        std::string typed;
        for (const std::string &word : c.words)
            typed += word + " ";
        EXPECT_EQ(Offered(page, c.words), c.offered) << typed;
    }
}

TEST_F(BashCompletion, RecordsOffersItsCommandThenTablesThenDocumentsToSave)
{
    const THelpPage page = Batch::RecordsHelpPage();
    // The tables read by estimate and the documents written by --save filter differently: c.txt
    // for the first, the .BAS files for the second. Options are still offered after several
    // operands.
    for (const TCase &c : {
             TCase{{"quillmere-records", ""}, {"estimate"}},
             TCase{{"quillmere-records", "estimate", ""}, {"c.txt", "sub"}},
             TCase{{"quillmere-records", "estimate", "c.txt", "--save", ""}, {"-odd.BAS", "a.BAS", "sub"}},
             TCase{{"quillmere-records", "estimate", "c.txt", "c.txt", "--sk"}, {"--skip-bad-rows"}},
         }) {
        std::string typed;
        for (const std::string &word : c.words)
            typed += word + " ";
        EXPECT_EQ(Offered(page, c.words), c.offered) << typed;
    }
}

// The desktop program opens study files as well as its documents.
TEST_F(BashCompletion, DesktopProgramOffersItsDocumentsAndStudies)
{
    // Added here and not in SetUp, since the lists of the other tests name every file that
    // matches.
    std::ofstream(documents() / "sweep.tsv") << "x";
    std::ofstream(documents() / "groups.TSV") << "x";
    const THelpPage page = Main::DesktopHelpPage();
    EXPECT_EQ(Offered(page, {"quillmere", ""}),
              (TWords{"-odd.BAS", "a.BAS", "b.eco", "groups.TSV", "my run.TAB", "sub", "sweep.tsv"}));
    EXPECT_NE(FormatHelp(page).find(".tsv (a study"), std::string::npos) << FormatHelp(page);
}

TEST_F(BashCompletion, OptionJoinedToItsArgumentByEquals)
{
    // A page made by hand, with one option joined to its argument, one without an argument, and no
    // operands described.
    const THelpPage page{"tool", "", {}, {}, {{{"--out=FILE"}, "", {}, {{}, true, {}}}, {{"--open"}, "", {}}}, ""};
    // With "=" under the cursor the argument is still empty, so every file matches; with "c"
    // there, the option stands two words back.
    for (const TCase &c : {
             TCase{{"tool", "--ou"}, {"--out="}},
             TCase{{"tool", "--o"}, {"--open", "--out="}},
             TCase{{"tool", "--out", "="}, {"-odd.BAS", "a.BAS", "b.eco", "c.txt", "my run.TAB", "sub"}},
             TCase{{"tool", "--out", "=", "c"}, {"c.txt"}},
             // Operands complete nothing when the page names nothing for them.
             TCase{{"tool", ""}, {}},
         }) {
        EXPECT_EQ(Offered(page, c.words), c.offered) << c.words.back();
    }
}

} // namespace
