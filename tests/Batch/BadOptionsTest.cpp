// SPDX-License-Identifier: GPL-3.0-or-later
// quillmere-run with an option whose value is missing, empty, malformed or
// out of range: status 2, one line that says why (and the usage after a
// usage error), nothing on standard output, no run and nothing saved.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct TOutcome {
    int status = -1; // the exit status, or -1 when the runner did not exit by itself
    std::string out;
    std::string err;
};

// Reads in binary, so the comparisons see the exact bytes. A file that can't be opened gives an
// empty string and no error, so an empty result alone doesn't prove that the runner started; the
// exit status has to show that.
std::string Contents(const fs::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the real binary in folder with exactly these arguments.
TOutcome RunRunner(const fs::path &folder, const std::vector<std::string> &arguments)
{
    // The casts are there because execv takes pointers to non-const char. The pointers lead into
    // the caller's strings, so arguments must not change before the child has started. The
    // binary's path is used after the chdir below, so a relative one would be looked up in folder.
    std::vector<char *> argv{const_cast<char *>(QUILLMERE_RUN)};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    // execv finds the end of the list by this null pointer.
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    // The child changes folder first, so the relative names stdout and stderr are created where
    // the parent reads them. It leaves through _exit, which skips the exit handlers and stream
    // buffers copied from the test process. Its 127 differs from the 2 the test expects, so a
    // failed launch can't pass for a refusal.
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0)
            ::_exit(127);
        ::dup2(::open("stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
        ::dup2(::open("stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // The files may be read only after the child has ended, or the output could be incomplete.
    int wait = 0;
    ::waitpid(child, &wait, 0);
    TOutcome outcome;
    // A runner killed by a signal has no exit status and keeps the -1, so a crash is not mistaken
    // for status 2.
    if (WIFEXITED(wait))
        outcome.status = WEXITSTATUS(wait);
    outcome.out = Contents(folder / "stdout");
    outcome.err = Contents(folder / "stderr");
    // The captured output is removed so that whatever remains in folder was left by the runner.
    // The test's last check, that folder is empty, depends on it.
    fs::remove(folder / "stdout");
    fs::remove(folder / "stderr");
    return outcome;
}

struct TBadOption {
    std::vector<std::string> arguments;
    std::string message; // the line after "quillmere-run: "
    bool usage;          // a usage error: the usage text follows
};

// GoogleTest finds this by its name and parameter types and uses it to show a case. The quotes
// make an empty argument visible: --set with an empty value prints as '--set' ''.
void PrintTo(const TBadOption &option, std::ostream *out)
{
    for (const std::string &argument : option.arguments)
        *out << '\'' << argument << "' ";
}

class BadOptionTest : public testing::TestWithParam<TBadOption> {
protected:
    BadOptionTest()
    {
        // mkdtemp writes the name it chose over the X's, so the pattern has to be a writable array
        // and not a string literal. Each test gets a folder of its own, so tests run side by side
        // don't share stdout, stderr or out.ECO.
        char pattern[] = "/tmp/quillmere-options-XXXXXX";
        folder = ::mkdtemp(pattern);
    }
    ~BadOptionTest() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_P(BadOptionTest, IsRefusedWithOneLineAndNothingRuns)
{
    // A save asked for first must not happen either.
    std::vector<std::string> arguments{"--save", "out.ECO"};
    // The case's arguments come second, so a complete --save in a case is the duplicate: b.ECO is
    // reported after out.ECO. A --save without a value is expected to be refused for that instead.
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const TOutcome outcome = RunRunner(folder, arguments);

    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    // The line keeps its newline, so a message that isn't ended by one fails. With no newline at
    // all, npos + 1 wraps to 0 and the first line is empty.
    const std::string firstLine = outcome.err.substr(0, outcome.err.find('\n') + 1);
    EXPECT_EQ(firstLine, "quillmere-run: " + GetParam().message + "\n");
    const std::string rest = outcome.err.substr(firstLine.size());
    // rfind with position 0 matches only at the very start, so the usage must follow the message
    // directly. For the other errors nothing may follow.
    if (GetParam().usage)
        EXPECT_EQ(rest.rfind("Usage: quillmere-run ", 0), 0u) << rest;
    else
        EXPECT_EQ(rest, "");
    EXPECT_TRUE(fs::is_empty(folder)) << "something was saved";
}

// Stands alone when the value is missing. When one was given, the case adds it in quotes, even if
// it is empty: --runs with '' ends in "not ''".
const std::string RunsNeedACount = "--runs needs a whole number from 1 to 1000000";
const std::string SetNeedsAnAssignment = "--set needs NAME=VALUE";
// What follows a value that looks like an option.
const std::string JoinIt = " (--save=VALUE takes a value that starts with -)";

// Mistakes in the command line itself, after which the usage is printed. The counts test both
// sides of the range and its size: 0 and 1000001 lie just outside, 2147483647 is the largest
// 32-bit int and 99999999999 no longer fits one. Of the overlong option, 80 characters are kept,
// the two dashes and 78 of the x's, with dots after the closing quote. Line breaks in user text
// are expected as a backslash and a letter.
INSTANTIATE_TEST_SUITE_P(Usage, BadOptionTest, testing::Values(
    TBadOption{{"--set"}, SetNeedsAnAssignment, true},
    TBadOption{{"--set", ""}, SetNeedsAnAssignment + ", not ''", true},
    TBadOption{{"--set", "Females"}, SetNeedsAnAssignment + ", not 'Females'", true},
    TBadOption{{"--set", "=3"}, "no edit is named ''", true},
    TBadOption{{"--set", "females=3"}, "no edit is named 'females'", true},
    TBadOption{{"--set=females=3"}, "no edit is named 'females'", true},
    TBadOption{{"--check"}, "--check needs the name of a check box", true},
    TBadOption{{"--check", ""}, "--check needs the name of a check box, not ''", true},
    TBadOption{{"--clear", "Cyclic"}, "--clear needs the name of a check box, not 'Cyclic'", true},
    TBadOption{{"--runs"}, RunsNeedACount, true},
    TBadOption{{"--runs", ""}, RunsNeedACount + ", not ''", true},
    TBadOption{{"--runs", "0"}, RunsNeedACount + ", not '0'", true},
    TBadOption{{"--runs=-1"}, RunsNeedACount + ", not '-1'", true},
    TBadOption{{"--runs", "2.5"}, RunsNeedACount + ", not '2.5'", true},
    TBadOption{{"--runs", "3x"}, RunsNeedACount + ", not '3x'", true},
    TBadOption{{"--runs", "1000001"}, RunsNeedACount + ", not '1000001'", true},
    TBadOption{{"--runs", "2147483647"}, RunsNeedACount + ", not '2147483647'", true},
    TBadOption{{"--runs", "99999999999"}, RunsNeedACount + ", not '99999999999'", true},
    TBadOption{{"--save"}, "--save needs a FILE", true},
    TBadOption{{"--save", ""}, "--save needs a FILE", true},
    TBadOption{{"--save="}, "--save needs a FILE", true},
    // A forgotten value is not taken for a name.
    TBadOption{{"--save", "--precise"}, "--save needs a FILE, not the option '--precise'" + JoinIt, true},
    TBadOption{{"--save", "-x.ECO"}, "--save needs a FILE, not the option '-x.ECO'" + JoinIt, true},
    TBadOption{{"--runs", "-1"},
               RunsNeedACount + ", not the option '-1' (--runs=VALUE takes a value that starts with -)", true},
    // Which of two would be meant is a guess.
    TBadOption{{"--save", "b.ECO"}, "more than one --save: 'out.ECO' and 'b.ECO'", true},
    TBadOption{{"--precise", "--tsv"}, "--precise and --tsv print different tables: give one of them", true},
    TBadOption{{"--precise=yes"}, "unknown option '--precise=yes'", true},
    TBadOption{{"--savefile"}, "unknown option '--savefile'", true},
    // User text stays one line of a readable length.
    TBadOption{{"--bogus\nline"}, "unknown option '--bogus\\nline'", true},
    TBadOption{{"--" + std::string(100000, 'x')}, "unknown option '--" + std::string(78, 'x') + "'...", true},
    TBadOption{{"a.BAS", "b\rc.BAS"}, "more than one FILE: 'a.BAS' and 'b\\rc.BAS'", true},
    // Parsed before anything is typed, so the form is never half set.
    TBadOption{{"--set", "n=3", "--set", "k=3", "--runs"}, RunsNeedACount, true}));

// The assignment is well formed but its text gives no usable number, so no usage follows. The
// message names the edit in full even when the short name was typed: n is reported as Females.
// Only the first equals sign divides name from value, so n=3=4 has the value 3=4. 1e400 is written
// correctly but is too large for a double, hence overflow and not an invalid value.
INSTANTIATE_TEST_SUITE_P(NoNumber, BadOptionTest, testing::Values(
    TBadOption{{"--set", "Females="}, "Females: '' is not a valid floating point value.", false},
    TBadOption{{"--set", "n=abc"}, "Females: 'abc' is not a valid floating point value.", false},
    TBadOption{{"--set", "n=2,5"}, "Females: '2,5' is not a valid floating point value.", false},
    TBadOption{{"--set", "n=3=4"}, "Females: '3=4' is not a valid floating point value.", false},
    TBadOption{{"--set", "n=1\n2"}, "Females: '1\\n2' is not a valid floating point value.", false},
    // Edits that the window would read as 0 refuse such texts here too.
    TBadOption{{"--set", "dm="}, "MaleDispersal: '' is not a valid floating point value.", false},
    TBadOption{{"--set", "dm=abc"}, "MaleDispersal: 'abc' is not a valid floating point value.", false},
    TBadOption{{"--set", "df=0.5x"}, "FemaleDispersal: '0.5x' is not a valid floating point value.", false},
    TBadOption{{"--set", "df=nan"}, "FemaleDispersal: 'nan' is not a valid floating point value.", false},
    TBadOption{{"--set", "df=inf"}, "FemaleDispersal: 'inf' is not a valid floating point value.", false},
    TBadOption{{"--set", "CycleScale=0.1.2"}, "CycleScale: '0.1.2' is not a valid floating point value.", false},
    TBadOption{{"--set", "StochasticVariance=ten"},
               "StochasticVariance: 'ten' is not a valid floating point value.", false},
    TBadOption{{"--set", "CorrelationValue=-"}, "CorrelationValue: '-' is not a valid floating point value.", false},
    TBadOption{{"--set", "s=1e400"}, "GroupSize: Floating point overflow", false},
    // A zero that PhiFromEdits divides by.
    TBadOption{{"--set", "n=0"}, "Females: Floating point division by zero", false}));

// These are refused by the edit's limits, and the message tells whether a limit itself is allowed:
// vp=0.640 is refused because its range ends with < 0.640. GenerationTime answers with its range
// even for an empty text, and for 100.5, which lies between 3 and 250.
INSTANTIATE_TEST_SUITE_P(OutOfRange, BadOptionTest, testing::Values(
    TBadOption{{"--set", "GroupSize=0"}, "GroupSize: Not a Valid Number.  Must be >= 1.000 and <= 100.000", false},
    TBadOption{{"--set", "Females=200"}, "Females: Not a Valid Number.  Must be >= 1.000 and <= 100.000", false},
    TBadOption{{"--set", "m=3"}, "Males: Not a Valid Number.  Must be >= 1.000 and <= 2.650", false},
    TBadOption{{"--set", "dm=1.5"}, "MaleDispersal: Not a Valid Number.  Must be >= 0.000 and <= 1.000", false},
    TBadOption{{"--set", "df=-0.1"}, "FemaleDispersal: Not a Valid Number.  Must be >= 0.000 and <= 1.000", false},
    TBadOption{{"--set", "vp=0.640"}, "MaleProgenyVariance: Not a Valid Number.  Must be >= 0.000 and < 0.640", false},
    TBadOption{{"--set", "vb=5"}, "FemaleMatesVariance: Not a Valid Number.  Must be >= 0.000 and < 2.991", false},
    TBadOption{{"--set", "CycleScale=0.3"}, "CycleScale: Not a Valid Number.  Must be > -0.248 and < 0.248", false},
    TBadOption{{"--set", "StochasticVariance=101"},
               "StochasticVariance: Not a Valid Number.  Must be >= 0.0 and <= 100.0", false},
    TBadOption{{"--set", "CorrelationValue=0.6"},
               "CorrelationValue: Not a Valid Number.  Must be >= -0.500 and <= 0.500", false},
    TBadOption{{"--set", "GenerationTime="}, "GenerationTime: Not a Valid Number.  Must be >= 3.000 and <= 250.000", false},
    TBadOption{{"--set", "GenerationTime=2"}, "GenerationTime: Not a Valid Number.  Must be >= 3.000 and <= 250.000", false},
    TBadOption{{"--set", "GenerationTime=100.5"},
               "GenerationTime: Not a Valid Number.  Must be >= 3.000 and <= 250.000", false},
    TBadOption{{"--set", "GenerationTime=40000"},
               "GenerationTime: Not a Valid Number.  Must be >= 3.000 and <= 250.000", false}));

} // namespace
