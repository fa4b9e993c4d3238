// SPDX-License-Identifier: GPL-3.0-or-later
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "Ecoform/files/DocumentFormats.h"
#include "Ecoform/form/TEcoDocument.h"
#include "testsupport/FakeDocumentUser.h"
#include "testsupport/TMemoryFileSystem.h"

namespace Ecoform {
namespace {

using EcoformTesting::FakeDocumentUser;
using TStep = TMemoryFileSystem::TStep;

// Runs a document's file commands over files in memory: Save and Save As, the question asked on
// closing, and the loads of base values, all values and tables. Reference files are copied from
// the test data folder into that memory, where they serve as input; some are also the expected
// output, as a run from the form's defaults must save to the same bytes. The fake user supplies
// the prepared answers and records messages and questions. After each command the tests compare
// what the document holds with what the files hold: edits, report, summary, name, caption and
// modified mark.
std::string DataFile(const std::string &name)
{
    // A file that cannot be opened gives an empty string and no error here, so a wrong data folder
    // shows up later, as a failed comparison or a load that finds no values.
    std::ifstream file(std::string(QUILLMERE_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A new window, as File New or File Open makes it, over files in memory.
class DocumentFilesTest : public testing::Test {
protected:
    DocumentFilesTest()
    {
        for (const char *name : {"defaults.BAS", "defaults.ECO", "twolines.TAB", "varb5.BAS"})
            files.files[name] = DataFile(name);
        doc.Ecofrom1OnCreate();
        doc.SetCaption("Breeding Group Data -- 1");
        doc.FormActivate();
    }

    // A failed ASSERT returns from this function only; the test that called it goes on.
    void Run() { ASSERT_EQ(doc.EcoForm1OK().outcome, TRunOutcome::Completed); }

    // Joins the three captions with bars, so that a test can compare them in one string.
    std::string SummaryCaptions() const
    {
        return doc.SummaryCaption(TSummary::NeIharm) + "|" + doc.SummaryCaption(TSummary::Netharm) + "|"
               + doc.SummaryCaption(TSummary::Neaharm);
    }

    TMemoryFileSystem files;
    FakeDocumentUser user;
    // Some tests open a second document with the same program state, so the GenerationsRun set by
    // one load is visible through all of them.
    TProgramState program;
    // Built from the three members above, so it has to be declared after them.
    TEcoDocument doc{user, program, files};
};

TEST_F(DocumentFilesTest, SaveChoosesTheWriterByTheExtension)
{
    Run();
    const auto &engine = doc.GeneEng1();
    // An extension counts in all small or all capital letters: .tab and .TAB give a table, but
    // .Tab falls through to the all-values writer, as do a bare name and .CHF. 14 is the number of
    // generations the default run takes.
    const std::pair<const char *, std::string> cases[] = {
        {"run.tab", TableText(engine, 14)},      {"run.TAB", TableText(engine, 14)},
        {"run.Tab", AllValuesText(engine, 14)},  {"run", AllValuesText(engine, 14)},
        {"run.bas", BaseValuesText(engine, 14)}, {"run.ECO", AllValuesText(engine, 14)},
        {"run.CHF", AllValuesText(engine, 14)},
    };
    for (const auto &[name, text] : cases) {
        // The save before this one cleared the mark, so it is set again to show that this save
        // clears it too.
        doc.SetModified(true);
        doc.SetFileName(name);
        EXPECT_TRUE(doc.FileSaveItemClick()) << name;
        EXPECT_EQ(files.files[name], text) << name;
        EXPECT_FALSE(doc.Modified()) << name;
    }
    EXPECT_EQ(files.files["run.bas"], DataFile("defaults.BAS"));
    EXPECT_EQ(files.files["run.ECO"], DataFile("defaults.ECO"));
}

TEST_F(DocumentFilesTest, SaveAsAddsTheExtensionOfTheChosenTypeToABareName)
{
    Run();
    // The chosen type matters only for a bare name: runs/second.eco keeps its extension and is
    // written with all values although *.BAS was chosen, and *.* adds nothing.
    const struct {
        FakeDocumentUser::TSaveAsAnswer answer;
        const char *written;
        bool baseValues;
    } cases[] = {
        {{"runs/first", "*.BAS"}, "runs/first.BAS", true},
        {{"runs/first", "*.*"}, "runs/first", false},
        {{"runs/second.eco", "*.BAS"}, "runs/second.eco", false},
        {{"runs/third", "*.TAB"}, "runs/third.TAB", false},
    };
    for (const auto &[answer, written, baseValues] : cases) {
        user.saveAsAnswer = answer;
        EXPECT_TRUE(doc.FileSaveAsItemClick()) << written;
        EXPECT_EQ(doc.FileName(), written);
        // Dropping 5 characters removes "runs/": the caption shows the name without its folder.
        EXPECT_EQ(doc.Caption(), std::string(written).substr(5));
        // Checked in both directions: the contents equal the base values where the row says so,
        // and must differ from them elsewhere.
        EXPECT_EQ(files.files.at(written) == BaseValuesText(doc.GeneEng1(), 14), baseValues) << written;
    }
    EXPECT_EQ(files.files.at("runs/third.TAB"), TableText(doc.GeneEng1(), 14));
    EXPECT_TRUE(user.questions.empty());

    // An empty name is an answer, not a cancelled dialog, so it brings an error message, and the
    // name from the last save stays.
    user.saveAsAnswer = {{"", "*.*"}};
    EXPECT_FALSE(doc.FileSaveAsItemClick());
    EXPECT_EQ(user.errors, std::vector<std::string>{"Invalid filename"});
    EXPECT_EQ(doc.FileName(), "runs/third.TAB");
}

TEST_F(DocumentFilesTest, AnsweringNoToReplaceKeepsFileNameCaptionAndFile)
{
    Run();
    files.files["old.ECO"] = "old contents";
    doc.SetFileName("first.ECO");
    user.saveAsAnswer = {{"old.ECO", "*.ECO"}};
    user.answers = {false};
    EXPECT_FALSE(doc.FileSaveAsItemClick());
    EXPECT_EQ(user.questions, std::vector<std::string>{"Replace existing old.ECO"});
    EXPECT_EQ(files.files["old.ECO"], "old contents");
    EXPECT_EQ(doc.FileName(), "first.ECO");
    EXPECT_EQ(doc.Caption(), "Breeding Group Data -- 1");
    EXPECT_TRUE(doc.Modified());
    // Refusing the replacement is an early way out of the save, and the cursor change made at its
    // start must be undone there as well.
    EXPECT_EQ(std::vector<bool>(user.cursors.end() - 2, user.cursors.end()), (std::vector<bool>{true, false}));

    // The Save As answer is still the same, so only the reply to the question decides the outcome
    // this time.
    user.answers = {true};
    EXPECT_TRUE(doc.FileSaveAsItemClick());
    EXPECT_EQ(files.files["old.ECO"], DataFile("defaults.ECO"));
    EXPECT_EQ(doc.Caption(), "old.ECO");
}

TEST_F(DocumentFilesTest, AFailedSaveKeepsTheOldFileAndTheDocumentModified)
{
    Run();
    files.files["run.ECO"] = "old contents";
    // The bare name becomes run.ECO, which exists, so the replace question comes first and needs
    // its yes.
    files.failing = TStep::Write;
    user.saveAsAnswer = {{"run", "*.ECO"}};
    user.answers = {true};
    EXPECT_FALSE(doc.FileSaveAsItemClick());
    EXPECT_EQ(user.errors, std::vector<std::string>{"Disk full"});
    EXPECT_EQ(files.files["run.ECO"], "old contents");
    for (const auto &[name, contents] : files.files)
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    EXPECT_TRUE(doc.Modified());
    // What Save As set stays, so that Save tries the same name again.
    EXPECT_EQ(doc.FileName(), "run.ECO");
    EXPECT_EQ(doc.Caption(), "run.ECO");
}

TEST_F(DocumentFilesTest, TheWindowStaysOpenWhenTheSaveItsCloseAskedForDoesNotComplete)
{
    Run();
    // The document has no file name yet, so yes leads on to Save As. No answer was prepared for
    // that, which the fake treats as a cancel.
    user.answers = {true};
    EXPECT_FALSE(doc.AskSaveFile()); // Save As cancelled
    EXPECT_EQ(user.questions, std::vector<std::string>{"Save the File Breeding Group Data -- 1"});

    // With a name set, yes saves directly, and the fault now strikes at the rename.
    doc.SetFileName("run.ECO");
    files.failing = TStep::Rename;
    user.answers = {true};
    EXPECT_FALSE(doc.AskSaveFile());
    EXPECT_TRUE(doc.Modified());

    files.failing.reset();
    user.answers = {true};
    EXPECT_TRUE(doc.AskSaveFile());
    EXPECT_EQ(files.files["run.ECO"], DataFile("defaults.ECO"));

    // Answering no gives up the changes, so the window may close although the document is
    // modified.
    user.answers = {false};
    doc.SetModified(true);
    EXPECT_TRUE(doc.AskSaveFile());
}

TEST_F(DocumentFilesTest, BaseValuesLoadIntoTheFormWithoutAReport)
{
    // Typed in first so that the 2.650 below can only have come from the file.
    doc.SetText(TEdit::Females, "3.000");
    ASSERT_TRUE(doc.LoadBaseValues("defaults.BAS"));
    EXPECT_EQ(doc.Text(TEdit::Females), "2.650");
    EXPECT_EQ(doc.Text(TEdit::GroupSize), "20.830");
    // The generation count has to arrive in three places: the edit, the program state and the
    // engine's data.
    EXPECT_EQ(doc.Text(TEdit::GenerationTime), "14");
    EXPECT_EQ(program.GenerationsRun, 14);
    EXPECT_EQ(doc.GeneEng1().Data->GenCount, 14);
    EXPECT_EQ(doc.DataOutputText(), "");
    // Base values bring no results, so Save stays disabled after the load.
    EXPECT_FALSE(doc.Enabled(TCommand::FileSaveItem));
    // Filling the edits from a file must not count as a change by the user; otherwise closing the
    // window would ask to save a document just opened.
    EXPECT_FALSE(doc.Modified());
    EXPECT_EQ(doc.FileName(), "defaults.BAS");
    EXPECT_TRUE(user.rangeMessages.empty() && user.errors.empty());
    EXPECT_TRUE(doc.AskSaveFile());
    EXPECT_TRUE(user.questions.empty());
}

TEST_F(DocumentFilesTest, ALoadGoesOnPastARejectedValue)
{
    ASSERT_TRUE(doc.LoadBaseValues("varb5.BAS"));
    ASSERT_EQ(user.rangeMessages.size(), 1u);
    EXPECT_EQ(user.rangeMessages[0].edit, TEdit::FemaleMatesVariance);
    EXPECT_EQ(user.rangeMessages[0].text, "Not a Valid Number.  Must be >= 0.000 and < 2.991");
    // The refused value is cleared from its edit, and that empty text is what the later checks
    // stumble over.
    EXPECT_EQ(doc.Text(TEdit::FemaleMatesVariance), "");
    // Every later check meets the emptied edit, and keeps its text.
    EXPECT_EQ(user.errors.size(), 4u);
    EXPECT_EQ(user.errors.back(), "'' is not a valid floating point value.");
    // A load without a refused value leaves short texts such as 2.650. Here the long form from
    // before the formatting remains.
    EXPECT_EQ(doc.Text(TEdit::MaleDispersal), " 1.00000000000000E+0000");
    EXPECT_EQ(doc.Text(TEdit::CyclePeriod), " 4.00000000000000E+0000");
    // The boxes follow the file.
    EXPECT_TRUE(doc.Checked(TCheck::CyclesCheckBox));
    EXPECT_TRUE(doc.Shown(TShown::CyclePanel));
    EXPECT_TRUE(doc.Checked(TCheck::CycleNCheck) && doc.Checked(TCheck::CycleDFCheck));
    // The boxes the file leaves off matter as much as those it sets: a load that ticked them all
    // would pass the checks above.
    EXPECT_FALSE(doc.Checked(TCheck::CycleMCheck) || doc.Checked(TCheck::StochasticCheckBox));
    EXPECT_TRUE(doc.GeneEng1().CyclesOn);
    EXPECT_EQ(doc.FileName(), "varb5.BAS");
}

TEST_F(DocumentFilesTest, ASavedFormLoadsBackIntoTheSameForm)
{
    doc.SetChecked(TCheck::CyclesCheckBox, true);
    doc.SetChecked(TCheck::StochasticCheckBox, true);
    // Only some of the inner boxes are ticked, so flags written or read in the wrong order would
    // come back on different boxes.
    for (TCheck check : {TCheck::CycleMCheck, TCheck::CycleDMCheck, TCheck::StochasticNCheck, TCheck::StochasticBCheck})
        doc.SetChecked(check, true);
    const std::pair<TEdit, const char *> entries[] = {
        {TEdit::CyclePeriod, "12"}, {TEdit::CycleScale, "-0.2"}, {TEdit::StochasticVariance, "12.5"},
        {TEdit::GenerationTime, "40"}, {TEdit::Females, "3"},
    };
    for (const auto &[edit, text] : entries) {
        doc.SetText(edit, text);
        doc.sValue1Change(edit);
    }
    Run();
    doc.SetFileName("run.BAS");
    ASSERT_TRUE(doc.FileSaveItemClick());

    // A separate user keeps the messages of this load apart from those of the first document.
    FakeDocumentUser otherUser;
    TEcoDocument loaded(otherUser, program, files);
    loaded.Ecofrom1OnCreate();
    loaded.FormActivate();
    ASSERT_TRUE(loaded.LoadBaseValues("run.BAS"));
    // Goes through every edit by its number, so the ones left at their defaults are compared as
    // well as the five set above.
    for (int edit = 0; edit < EditCount; ++edit)
        EXPECT_EQ(loaded.Text(TEdit(edit)), doc.Text(TEdit(edit))) << ControlName(TEdit(edit));
    for (int check = 0; check < CheckCount; ++check)
        EXPECT_EQ(loaded.Checked(TCheck(check)), doc.Checked(TCheck(check))) << ControlName(TCheck(check));
    EXPECT_TRUE(otherUser.rangeMessages.empty() && otherUser.errors.empty());
}

// The summary shown after a load is the one the saved run showed: its final
// sizes when it stopped at equilibrium, its harmonic means otherwise.
TEST_F(DocumentFilesTest, AllValuesLoadWithTheReportAndTheSummaryOfTheSavedRun)
{
    ASSERT_TRUE(doc.LoadAllValues("defaults.ECO"));
    EXPECT_EQ(program.GenerationsRun, 14);
    const std::string &report = doc.DataOutputText();
    EXPECT_EQ(report.substr(0, 3), "\nt ");
    // The row of generation 14 is the last of the run, so finding it shows that the report reaches
    // the end.
    EXPECT_NE(report.find("\n14 \t 0.067 \t 0.209 \t"), std::string::npos);
    EXPECT_EQ(SummaryCaptions(), "Final NeI = 94.823|Final Net = 94.823|Final Nea = 94.823");
    EXPECT_TRUE(doc.Enabled(TCommand::FileSaveItem));
    EXPECT_FALSE(doc.Modified());
    EXPECT_EQ(doc.FileName(), "defaults.ECO");
}

// A run with variation runs to its limit, even where its sizes stand still.
TEST_F(DocumentFilesTest, AllValuesOfARunWithVariationLoadWithItsHarmonicMeans)
{
    doc.SetChecked(TCheck::CyclesCheckBox, true);
    doc.SetText(TEdit::GenerationTime, "20");
    doc.sValue1Change(TEdit::GenerationTime);
    // A scale of 0 keeps cycles switched on while they change nothing: the sizes settle, yet the
    // run still counts as one with variation.
    doc.SetText(TEdit::CycleScale, "0");
    doc.sValue1Change(TEdit::CycleScale);
    Run();
    // The default run stops at equilibrium after 14 generations; this one has to go on to its
    // limit of 20.
    ASSERT_EQ(program.GenerationsRun, 20);
    doc.SetFileName("cycles.ECO");
    ASSERT_TRUE(doc.FileSaveItemClick());

    TEcoDocument loaded(user, program, files);
    loaded.Ecofrom1OnCreate();
    ASSERT_TRUE(loaded.LoadAllValues("cycles.ECO"));
    // Finding the text at position 0 makes this a test of how the caption begins. The word
    // Harmonic is the point; the decimals after 94 are left open.
    EXPECT_EQ(loaded.SummaryCaption(TSummary::NeIharm).rfind("Harmonic NeI = 94.", 0), 0u)
        << loaded.SummaryCaption(TSummary::NeIharm);
}

TEST_F(DocumentFilesTest, ATableLoadsWithoutTouchingTheForm)
{
    doc.SetText(TEdit::Females, "3.000");
    ASSERT_TRUE(doc.LoadTable("twolines.TAB"));
    // A table carries no count of generations, so the program state is left at 0.
    EXPECT_EQ(program.GenerationsRun, 0);
    EXPECT_EQ(doc.Text(TEdit::Females), "3.000");
    // No harmonic means come with a table either, so the captions show zeros.
    EXPECT_EQ(SummaryCaptions(), "Harmonic NeI = 0.000|Harmonic Net = 0.000|Harmonic Nea = 0.000");
    EXPECT_TRUE(doc.Shown(TShown::DataOutput));
    EXPECT_FALSE(doc.Modified());
}

TEST_F(DocumentFilesTest, FileOpenChoosesTheReaderByTheExtension)
{
    files.files["copy.CHF"] = files.files["copy.dat"] = files.files["defaults.ECO"];
    files.files["copy.BAS"] = files.files["defaults.BAS"];
    struct Case {
        const char *name;
        int generations;
        bool report;
    };
    // Base values bring no report; a table brings no generations.
    for (const auto &[name, generations, report] : {Case{"copy.BAS", 14, false}, Case{"twolines.TAB", 0, true},
                                                    Case{"copy.CHF", 14, true}, Case{"copy.dat", 14, true}}) {
        // The state is shared by the windows opened in this loop. Without the reset, the 14 from
        // one load could hide a reader that sets nothing.
        program.GenerationsRun = 0;
        TEcoDocument opened(user, program, files);
        opened.Ecofrom1OnCreate();
        opened.FormActivate();
        ASSERT_TRUE(opened.LoadFile(name)) << name;
        EXPECT_EQ(program.GenerationsRun, generations) << name;
        EXPECT_EQ(!opened.DataOutputText().empty(), report) << name;
        EXPECT_EQ(opened.FileName(), name);
    }
    EXPECT_TRUE(user.errors.empty());
}

TEST_F(DocumentFilesTest, AnEmptyOrBlankFileHoldsNoValues)
{
    for (const char *name : {"empty.BAS", "blank.ECO", "blank.TAB", "ended.BAS"}) {
        files.files["empty.BAS"] = "";
        files.files["blank.ECO"] = files.files["blank.TAB"] = " \r\n\t\r\n";
        // The text ends at Ctrl-Z, so the numbers after it do not count and the file is as good as
        // blank. The literal is split to keep the 1 out of the hexadecimal escape.
        files.files["ended.BAS"] = "\r\n\x1a" "1\r\n2.000\r\n";
        user.errors.clear();
        EXPECT_FALSE(doc.LoadFile(name)) << name;
        // The reader gives 0 for numbers missing at the end, so without this refusal a blank file
        // would load as a document of zeros.
        EXPECT_EQ(user.errors, std::vector<std::string>{"The file holds no values"}) << name;
        EXPECT_EQ(doc.FileName(), "");
        EXPECT_EQ(doc.Text(TEdit::GroupSize), "20.830");
    }
}

TEST_F(DocumentFilesTest, AFailedLoadShowsItsErrorAndStopsThere)
{
    EXPECT_FALSE(doc.LoadAllValues("missing.ECO"));
    // The first two numbers are good and the third word is not, so the load breaks off in the
    // middle of the file.
    files.files["bad.BAS"] = "1\r\n7.5\r\nabc\r\n";
    EXPECT_FALSE(doc.LoadBaseValues("bad.BAS"));
    // The last of the three loads fails while reading a file that exists, with an error chosen
    // here instead of the fake's default.
    files.failing = TStep::ReadAll;
    files.failure = EACCES;
    EXPECT_FALSE(doc.LoadTable("twolines.TAB"));
    EXPECT_EQ(user.errors, (std::vector<std::string>{"File not found", "Invalid numeric input", "File access denied"}));
    // Values go into the engine as they are read and into the form only after a complete read. The
    // 7.5 before the bad word is therefore in the engine, while the edit still shows 20.830.
    EXPECT_EQ(doc.GeneEng1().Data->s[0], GeneEng::Real6(7.5L));
    EXPECT_EQ(doc.Text(TEdit::GroupSize), "20.830");
    EXPECT_EQ(doc.FileName(), "");
    EXPECT_EQ(doc.DataOutputText(), "");
}

} // namespace
} // namespace Ecoform
