// SPDX-License-Identifier: GPL-3.0-or-later
// Every example that a program's help shows is a command line the program
// takes: a user who copies one gets a run, not a usage error. The synopsis
// shows each command with the options it takes.

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "Batch/CommandLine.h"
#include "Batch/RecordsCommandLine.h"
#include "Batch/StudyCommandLine.h"
#include "CommandHelp/OptionForm.h"

namespace {

// The arguments of an example, as the shell hands them over: the words after
// the program's name, up to a redirection or a pipe, single quotes removed
// from what they keep together.
std::vector<std::string> Arguments(const std::string &example)
{
    // Splits in two passes: first into words with the quotes resolved, then cut down to the
    // program's own arguments.
    std::vector<std::string> words;
    std::string word;
    // inWord is kept apart from the text of word so that '' still yields an argument, an empty
    // one.
    bool inWord = false, quoted = false;
    for (const char c : example) {
        if (c == '\'') {
            // The quote mark is dropped and only switches the state, so 'my run.TAB' becomes one
            // word. Double quotes and backslashes are ordinary characters here.
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            // In a run of spaces only the first ends a word; the others add nothing.
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no space after it to end it.
    if (inWord)
        words.push_back(word);
    std::vector<std::string> arguments;
    // Index 0 is the program's name. A redirection counts only as a word of its own: "tool 3 >
    // out" gives just "3".
    for (std::size_t i = 1; i < words.size() && words[i] != ">" && words[i] != "|"; ++i)
        arguments.push_back(words[i]);
    return arguments;
}

// Commands and options both carry examples; a page without commands simply adds none from that
// list.
std::vector<std::string> Examples(const CommandHelp::THelpPage &page)
{
    std::vector<std::string> examples;
    for (const auto *list : {&page.commands, &page.options})
        for (const CommandHelp::THelpOption &entry : *list)
            examples.insert(examples.end(), entry.examples.begin(), entry.examples.end());
    return examples;
}

// Each parser returns a variant of its own type, with TUsageError among the alternatives. Copying
// the error into an optional gives the callers one type for all the programs.
template <typename Parsed>
std::optional<Batch::TUsageError> UsageErrorOf(const Parsed &parsed)
{
    if (const auto *error = std::get_if<Batch::TUsageError>(&parsed))
        return *error;
    return std::nullopt;
}

template <typename Parse>
void ExpectEveryExampleTaken(const CommandHelp::THelpPage &page, Parse parse)
{
    const std::vector<std::string> examples = Examples(page);
    // Without this check a page that lost its examples would pass, as the loop would have nothing
    // to do.
    ASSERT_FALSE(examples.empty());
    for (const std::string &example : examples) {
        // Arguments drops the first word unseen, so the program's name has to be checked here.
        EXPECT_TRUE(example.starts_with(page.program + " ")) << example;
        const auto parsed = parse(Arguments(example));
        // A failure that does not stop the test, so one run reports every example that is refused.
        if (const auto *error = std::get_if<Batch::TUsageError>(&parsed))
            ADD_FAILURE() << example << ": " << error->message;
    }
}

TEST(HelpExamples, TheRunnerTakesEveryExampleOfItsHelp)
{
    ExpectEveryExampleTaken(Batch::RunHelpPage(), Batch::ParseCommandLine);
}

TEST(HelpExamples, TheStudyRunnerTakesEveryExampleOfItsHelp)
{
    ExpectEveryExampleTaken(Batch::StudyHelpPage(), Batch::ParseStudyCommandLine);
}

TEST(HelpExamples, TheRecordsProgramTakesEveryExampleOfItsHelp)
{
    ExpectEveryExampleTaken(Batch::RecordsHelpPage(), Batch::ParseRecordsCommandLine);
}

// The command lines that the guides show in their examples: each line of a
// <pre> block that starts with a program's name, a backslash joining it to
// the next. Synopses, with their [optional] parts, are no examples.
std::vector<std::string> GuideCommands(const std::string &guide)
{
    // A guide that cannot be opened reads as empty text, which the expectation below reports by
    // name.
    std::ifstream file(std::string(HELP_DIR) + "/" + guide, std::ios::binary);
    const std::string html((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(html.empty()) << guide;
    std::vector<std::string> commands;
    // [^] matches newlines too, which a dot does not, and the lazy *? ends each block at its own
    // closing tag and not at the last one in the guide.
    static const std::regex block("<pre[^>]*>([^]*?)</pre>");
    for (auto each = std::sregex_iterator(html.begin(), html.end(), block); each != std::sregex_iterator(); ++each) {
        std::string text = std::regex_replace((*each)[1].str(), std::regex("<[^>]*>"), "");
        // A backslash, the newline and the indent after it shrink to one space, so a command
        // spread over several lines is read as one.
        text = std::regex_replace(text, std::regex("\\\\\n *"), " ");
        // The ampersand comes last, so that "&amp;lt;" ends as the text "&lt;" and is not decoded
        // twice.
        for (const auto &[entity, character] :
             {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""}, std::pair{"&amp;", "&"}})
            text = std::regex_replace(text, std::regex(entity), character);
        std::istringstream lines(text);
        // Output shown in a block is passed over, as it does not begin with "quillmere-".
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("quillmere-") && line.find('[') == std::string::npos)
                commands.push_back(line);
    }
    return commands;
}

TEST(HelpExamples, TheProgramsTakeEveryCommandTheGuidesShow)
{
    std::size_t taken = 0;
    for (const std::string guide : {"UsersGuide.html", "StudyGuide.html"})
        for (const std::string &command : GuideCommands(guide)) {
            const std::vector<std::string> arguments = Arguments(command);
            std::optional<Batch::TUsageError> error;
            // The space after each name means that a command needs arguments to reach its parser.
            // A bare quillmere-run is accepted unparsed; any other name is reported.
            if (command.starts_with("quillmere-run "))
                error = UsageErrorOf(Batch::ParseCommandLine(arguments));
            else if (command.starts_with("quillmere-study "))
                error = UsageErrorOf(Batch::ParseStudyCommandLine(arguments));
            else if (command.starts_with("quillmere-records "))
                error = UsageErrorOf(Batch::ParseRecordsCommandLine(arguments));
            else if (command != "quillmere-run")
                ADD_FAILURE() << guide << ": no such program: " << command;
            if (error)
                ADD_FAILURE() << guide << ": " << command << ": " << error->message;
            ++taken;
        }
    // Guards the extraction itself: if the markup changed and no commands were found, the loops
    // above would pass without testing anything.
    EXPECT_GT(taken, 10u);
}

// The options a synopsis line shows, --help and --version aside.
std::set<std::string> OptionsShown(const std::string &synopsis)
{
    // A name ends at the first character that is neither a small letter nor a dash, so "[--runs
    // N]" gives "--runs". The set folds repeated mentions into one.
    static const std::regex option("--[a-z][a-z-]*");
    std::set<std::string> shown;
    for (auto each = std::sregex_iterator(synopsis.begin(), synopsis.end(), option); each != std::sregex_iterator();
         ++each)
        if (each->str() != "--help" && each->str() != "--version")
            shown.insert(each->str());
    return shown;
}

// Takes the names from the page and keeps those the parser's table accepts for the given kinds.
// Each form counts by itself, so "--check BOX" and "--clear BOX" give two names.
template <typename Request>
std::set<std::string> OptionsTaken(const CommandHelp::THelpPage &page, const Batch::TOptionTable<Request> &table,
                                   Batch::TKindSet kinds)
{
    std::set<std::string> taken;
    for (const CommandHelp::THelpOption &option : page.options)
        for (const std::string &form : option.forms) {
            const std::string name = CommandHelp::SplitOptionForm(form).typed;
            if (name != "--help" && name != "--version" && table.Takes(name, kinds))
                taken.insert(name);
        }
    return taken;
}

TEST(HelpExamples, TheSynopsisShowsEveryOptionOfEachCommand)
{
    const CommandHelp::THelpPage run = Batch::RunHelpPage();
    EXPECT_EQ(OptionsShown(run.synopsis.front()), OptionsTaken(run, Batch::RunOptions(), Batch::EveryKind));

    const CommandHelp::THelpPage records = Batch::RecordsHelpPage();
    EXPECT_EQ(OptionsShown(records.synopsis.front()), OptionsTaken(records, Batch::RecordsOptions(), Batch::EveryKind));

    const CommandHelp::THelpPage study = Batch::StudyHelpPage();
    std::vector<std::pair<std::string, Batch::TKindSet>> commands;
    for (const Studies::TStudyKindRow &kind : Studies::StudyKinds())
        commands.emplace_back(kind.word, Batch::KindBit(kind.kind));
    // merge is no row of StudyKinds, so it is added by hand, after the studies, in the order the
    // synopsis must follow.
    commands.emplace_back("merge", Batch::MergeBit);
    // One line for each command and one more, which the loop does not look at. It has to stop the
    // test here, since the loop indexes the synopsis by command.
    ASSERT_EQ(study.synopsis.size(), std::size(commands) + 1);
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        const auto &[word, kinds] = commands[i];
        // Stops at a line out of order, as comparing its options with those of another command
        // would say nothing.
        ASSERT_TRUE(study.synopsis[i].starts_with(word + " ")) << study.synopsis[i];
        EXPECT_EQ(OptionsShown(study.synopsis[i]), OptionsTaken(study, Batch::StudyOptions(), kinds)) << word;
    }
}

// An option that only some studies take says which at the start of its
// description, "(replicates, uncertainty) ...": a reader of one command's
// help must not miss an option it takes, nor try one it refuses.
TEST(HelpExamples, AnOptionOfSomeStudiesNamesExactlyTheStudiesThatTakeIt)
{
    const CommandHelp::THelpPage study = Batch::StudyHelpPage();
    for (const CommandHelp::THelpOption &option : study.options) {
        const std::string name = CommandHelp::SplitOptionForm(option.forms.front()).typed;
        if (name == "--help" || name == "--version")
            continue;
        std::set<std::string> taking;
        // Stays true only if no study refuses the option; such an option must name no studies at
        // all.
        bool everyStudy = true;
        for (const Studies::TStudyKindRow &kind : Studies::StudyKinds()) {
            if (Batch::StudyOptions().Takes(name, Batch::KindBit(kind.kind)))
                taking.insert(std::string(kind.word));
            else
                everyStudy = false;
        }
        std::set<std::string> named;
        if (option.description.starts_with('(')) {
            // The text between the parentheses: for "(replicates, uncertainty) ..." the closing
            // one is at 24, so 23 characters are taken from position 1.
            std::istringstream words(option.description.substr(1, option.description.find(')') - 1));
            // Skipping white space before each read drops the blank after a comma, so "
            // uncertainty" matches the study's word.
            for (std::string word; std::getline(words >> std::ws, word, ',');)
                named.insert(word);
        }
        // Comparing whole sets catches both a study left out and one named that refuses the
        // option.
        EXPECT_EQ(named, everyStudy ? std::set<std::string>{} : taking) << name;
    }
}

} // namespace
