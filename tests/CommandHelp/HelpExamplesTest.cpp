// SPDX-License-Identifier: GPL-3.0-or-later
// Every example that a program's help shows is a command line the program
// takes: a user who copies one gets a run, not a usage error.

#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "Batch/CommandLine.h"
#include "Batch/RecordsCommandLine.h"
#include "Batch/StudyCommandLine.h"

namespace {

// The arguments of an example, as the shell hands them over: the words after
// the program's name, up to a redirection or a pipe.
std::vector<std::string> Arguments(const std::string &example)
{
    std::istringstream words(example);
    std::vector<std::string> arguments;
    std::string word;
    words >> word;
    while (words >> word && word != ">" && word != "|")
        arguments.push_back(word);
    return arguments;
}

std::vector<std::string> Examples(const CommandHelp::THelpPage &page)
{
    std::vector<std::string> examples;
    for (const auto *list : {&page.commands, &page.options})
        for (const CommandHelp::THelpOption &entry : *list)
            examples.insert(examples.end(), entry.examples.begin(), entry.examples.end());
    return examples;
}

template <typename Parse>
void ExpectEveryExampleTaken(const CommandHelp::THelpPage &page, Parse parse)
{
    const std::vector<std::string> examples = Examples(page);
    ASSERT_FALSE(examples.empty());
    for (const std::string &example : examples) {
        EXPECT_TRUE(example.starts_with(page.program + " ")) << example;
        const auto parsed = parse(Arguments(example));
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

} // namespace
