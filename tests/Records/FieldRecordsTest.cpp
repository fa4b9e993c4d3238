// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the two tables: their forms, and every rule a row can break.
#include <gtest/gtest.h>

#include "Records/FieldRecords.h"
#include "RecordsTesting.h"

namespace Records {
namespace {

const std::string Breeders = "season,group,id,sex\n2021,G1,F1,F\n2021,G1,M1,M\n2021,G2,F2,F\n2021,G2,M2,M\n";
const std::string Offspring = "season,mother,father\n2021,F1,M1\n";

// Breeders with the same records as Breeders, in other forms a field worker may keep them.
TEST(FieldRecords, TableFormsReadAlike)
{
    // The forms keep the four breeders in the order of Breeders, because the comparison below goes
    // by index.
    const std::string forms[] = {
        // TSV, columns in another order, names in capitals, a comment, a blank line, CRLF, a BOM.
        "\xEF\xBB\xBF# census\r\nSex\tID\tGroup\tSeason\r\n\r\nF\tF1\tG1\t2021\r\nmale\tM1\tG1\t2021\r\n"
        "female\tF2\tG2\t2021\r\nM\tM2\tG2\t2021\r\n",
        // CSV with quoted fields, spaces and an optional column left empty.
        "season, group, id, sex, natal_group\n\"2021\",\"G1\",\"F1\",F,\n2021, G1 ,M1 , m ,\n"
        "2021,\"G2\",\"F2\",\"F\",\"\"\n2021,G2,M2,M,\n",
    };
    // The reference goes through the same reader, so the test compares one form with another; the
    // check that it has no bad rows keeps two equally failed readings from passing as alike.
    const TFieldRecords expected = ReadFieldRecords(Breeders, "b", Offspring, "o");
    ASSERT_TRUE(expected.badRows.empty());
    for (const std::string &form : forms) {
        const TFieldRecords records = ReadFieldRecords(form, "b", Offspring, "o");
        // The message is built only when the assertion fails, so at(0) is not reached on an empty
        // list.
        ASSERT_TRUE(records.badRows.empty()) << BadRowMessage(records.badRows.at(0));
        ASSERT_EQ(records.breeders.size(), expected.breeders.size());
        for (std::size_t i = 0; i < records.breeders.size(); ++i) {
            EXPECT_EQ(records.breeders[i].id, expected.breeders[i].id);
            EXPECT_EQ(records.breeders[i].group, expected.breeders[i].group);
            EXPECT_EQ(records.breeders[i].sex, expected.breeders[i].sex);
            // The first form has no such column, the second has it empty, once bare and once as a
            // pair of quotes: both must read as no value, not as an empty name.
            EXPECT_FALSE(records.breeders[i].natalGroup);
        }
    }
}

TEST(FieldRecords, QuotedFieldKeepsCommasAndQuotes)
{
    // A doubled quote inside a quoted field stands for one quote, so the field "F ""1""" reads as
    // F "1". The offspring table is a header alone, which is a table without rows and no error.
    const TFieldRecords records =
        ReadFieldRecords("season,group,id,sex\n2021,\"North, upper\",\"F \"\"1\"\"\",F\n2021,\"North, upper\",M1,M\n",
                         "b", "season,mother\n", "o");
    ASSERT_TRUE(records.badRows.empty());
    EXPECT_EQ(records.breeders[0].group, "North, upper");
    EXPECT_EQ(records.breeders[0].id, "F \"1\"");
}

struct TBrokenCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char *name;
    std::string breeders;
    std::string offspring;
    std::string message; // the first bad row's
};

class BrokenFiles : public testing::TestWithParam<TBrokenCase> {};

// Each file is refused with its line and reason, and nothing is imported.
TEST_P(BrokenFiles, RefusedWithLineAndReason)
{
    const TBrokenCase &broken = GetParam();
    auto result = ImportTexts(broken.breeders, broken.offspring);
    // Asserted first, since std::get on the other alternative would throw instead of failing with
    // a readable result.
    ASSERT_TRUE(std::holds_alternative<TImportRefusal>(result));
    const TImportRefusal &refusal = std::get<TImportRefusal>(result);
    // The same kind covers a single broken row and a file without a usable header.
    EXPECT_EQ(refusal.kind, TImportRefusal::TKind::BadRows);
    EXPECT_EQ(refusal.messages.at(0), broken.message);
}

INSTANTIATE_TEST_SUITE_P(
    Records, BrokenFiles,
    testing::Values(
        TBrokenCase{"UnknownMother", Breeders, Offspring + "2021,F9,M1\n",
                    "offspring.csv:3: mother 'F9' is no breeder of season '2021'"},
        TBrokenCase{"MotherOfAnotherSeason", Breeders, Offspring + "2022,F1,M1\n",
                    "offspring.csv:3: mother 'F1' is no breeder of season '2022'"},
        TBrokenCase{"MaleMother", Breeders, Offspring + "2021,M1,M2\n", "offspring.csv:3: mother 'M1' is a male"},
        TBrokenCase{"FatherInNoGroup", Breeders, Offspring + "2021,F1,M7\n",
                    "offspring.csv:3: father 'M7' is in no group of season '2021'"},
        TBrokenCase{"FemaleFather", Breeders, Offspring + "2021,F1,F2\n", "offspring.csv:3: father 'F2' is a female"},
        TBrokenCase{"NoMother", Breeders, Offspring + "2021,,M1\n", "offspring.csv:3: no mother"},
        TBrokenCase{"OffspringTwice", Breeders, "season,id,mother\n2021,O1,F1\n2021,O1,F2\n",
                    "offspring.csv:3: offspring 'O1' of season '2021' is counted already, on line 2"},
        TBrokenCase{"BreederTwiceInASeason", Breeders + "2021,G2,F1,F\n", Offspring,
                    "breeders.csv:6: id 'F1' is a breeder of season '2021' already, on line 2"},
        TBrokenCase{"SexUnknown", Breeders + "2021,G2,X1,U\n", Offspring,
                    "breeders.csv:6: sex 'U' is neither F nor M (female, male)"},
        TBrokenCase{"NoGroup", "season,group,id,sex\n2021,,F1,F\n", "season,mother\n", "breeders.csv:2: no group"},
        TBrokenCase{"MissingColumn", "season,group,id\n2021,G1,F1\n", Offspring,
                    "breeders.csv:1: the header names no column 'sex'"},
        TBrokenCase{"MissingColumnAfterComments", Breeders, "# parentage\nseason,father\n2021,M1\n",
                    "offspring.csv:2: the header names no column 'mother'"},
        TBrokenCase{"ColumnTwice", "season,group,id,sex,Sex\n", Offspring,
                    "breeders.csv:1: the header names the column 'Sex' twice"},
        TBrokenCase{"TooFewFields", Breeders + "2021,G3\n", Offspring,
                    "breeders.csv:6: 2 fields where the header names 4 columns"},
        TBrokenCase{"QuoteNotClosed", Breeders + "2021,\"G3,F3,F\n", Offspring,
                    "breeders.csv:6: a quoted field is not closed on its line"},
        TBrokenCase{"NotUtf8", Breeders + "2021,G\xE9,F3,F\n", Offspring, "breeders.csv:6: not UTF-8 text"},
        TBrokenCase{"NoTable", "# only a comment\n\n", Offspring,
                    "breeders.csv:2: no header line: the file holds no table"},
        TBrokenCase{"Empty", "", Offspring, "breeders.csv:1: no header line: the file holds no table"},
        TBrokenCase{"ControlCharactersQuoted", Breeders, Offspring + "2021,F\x1b[2J,M1\n",
                    "offspring.csv:3: mother 'F\\x1b[2J' is no breeder of season '2021'"}),
    [](const testing::TestParamInfo<TBrokenCase> &info) { return std::string(info.param.name); });

TEST(FieldRecords, BadRowsBeyondTheLimitAreCounted)
{
    std::string offspring = Offspring;
    for (int i = 0; i < 25; ++i)
        offspring += "2021,F9,M1\n";
    auto result = ImportTexts(Breeders, offspring);
    const TImportRefusal &refusal = std::get<TImportRefusal>(result);
    // The rows named, one line for the number left over and one closing line. With 25 bad rows the
    // expected 5 more means a limit of 20, so a change of MostBadRowsNamed changes that text too.
    ASSERT_EQ(refusal.messages.size(), MostBadRowsNamed + 2);
    EXPECT_EQ(refusal.messages[0], "offspring.csv:3: mother 'F9' is no breeder of season '2021'");
    EXPECT_EQ(refusal.messages[MostBadRowsNamed], "and 5 bad rows more");
    EXPECT_EQ(refusal.messages.back(), "nothing imported: 25 bad rows (--skip-bad-rows leaves them out)");
}

TEST(FieldRecords, SkippingBadRowsSaysHowManyWereLeftOut)
{
    TRecordsRequest request;
    request.skipBadRows = true;
    request.resamples = 0;
    // One bad row in each file; the good offspring left are of F1 with M1 and of F2 with M2.
    auto result = ImportTexts(Breeders + "2021,G3,X1,U\n", Offspring + "2021,F9,M1\n2021,F2,M2\n", request);
    const TRecordsImport &import = std::get<TRecordsImport>(result);
    // Counts the rows left out of both files together.
    EXPECT_EQ(import.skippedRows, 2u);
    // Two matings with a known father remain, F1-M1 and F2-M2, so the good row after the bad one
    // was still read.
    EXPECT_EQ(RowOf(import, "p", "2021").observations, 2);
}

TEST(FieldRecords, AFileRefusedWholeIsNotSkipped)
{
    TRecordsRequest request;
    request.skipBadRows = true;
    auto result = ImportTexts("season,group,id\n2021,G1,F1\n", Offspring, request);
    // The whole list is compared below, so a further message about mother F1 would fail the test.
    const TImportRefusal &refusal = std::get<TImportRefusal>(result);
    // The offspring cannot be checked against breeders that were not read.
    EXPECT_EQ(refusal.messages, std::vector<std::string>{"breeders.csv:1: the header names no column 'sex'"});
}

TEST(FieldRecords, UnreadableFileIsNamed)
{
    // A file system of its own, left empty, because ImportTexts would put both tables in place.
    Ecoform::TMemoryFileSystem files;
    TRecordsRequest request;
    request.breeders = "missing.csv";
    request.offspring = "missing.csv";
    // Taken by value: the result is a temporary, and a reference into it would dangle after this
    // line.
    const TImportRefusal refusal = std::get<TImportRefusal>(ImportRecords(request, files));
    EXPECT_EQ(refusal.kind, TImportRefusal::TKind::Unreadable);
    EXPECT_EQ(refusal.messages.at(0), "'missing.csv': File not found");
}

} // namespace
} // namespace Records
