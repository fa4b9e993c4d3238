// SPDX-License-Identifier: GPL-3.0-or-later
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "Ecoform/files/DocumentFormats.h"
#include "Ecoform/files/FileError.h"

namespace Ecoform {
namespace {

using GeneEng::Real6;
using GeneEng::TGeneData;
using GeneEng::TGeneEng;

// Tests the text formats of a document, base values, all values and results table, by writing an
// engine's data, reading text into another engine and comparing with stored sample files. A writer
// takes the engine and a generation count; a reader takes the text and fills the engine it is
// given, its GenCount included. Comparisons are exact down to the CRLF line ends. Readers store
// values as they go and throw FileError on bad input, so after a failure the engine keeps what
// came before it.
std::string DataFile(const std::string &name)
{
    // Binary mode keeps the CRLF line ends, which the exact comparisons need. A file that cannot
    // be opened gives empty text and no error here.
    std::ifstream file(std::string(QUILLMERE_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The base values as a transfer of the default form stores them.
void SetDefaultBaseValues(TGeneEng &engine)
{
    // Paired by position with the series indexes below, so both lists must keep the same order and
    // length. Only generation 0 is set.
    const long double defaults[] = {20.83, 2.65, 1.33, 2, 1.44, 1.6, 0.6, 1.67, 0.67, 1, 0.02};
    const int series[] = {TGeneData::sIndex,  TGeneData::nIndex, TGeneData::mIndex,  TGeneData::kIndex,
                          TGeneData::vkIndex, TGeneData::pIndex, TGeneData::vpIndex, TGeneData::bIndex,
                          TGeneData::vbIndex, TGeneData::dmIndex, TGeneData::dfIndex};
    for (int i = 0; i < 11; ++i)
        (*engine.Data)[series[i]][0] = Real6(defaults[i]);
}

// The defaults' base-values file with another generation count.
std::string DefaultsWithCount(const std::string &count)
{
    // The file ends in 14 and CRLF, so cutting 4 characters removes just the count line.
    const std::string file = DataFile("defaults.BAS");
    return file.substr(0, file.size() - 4) + count + "\r\n";
}

// An all-values row of generation t whose 19 values are all value.
std::string AllValuesRow(const std::string &t, const std::string &value)
{
    std::string row = t;
    for (int field = 0; field < 19; ++field)
        row += "\t" + value;
    return row + "\r\n";
}

// Turns all three switches on, so the settings that depend on them are written. The flags are a
// mix of on and off, so one read into its neighbour's place changes the text. The numbers fit in
// three decimals and survive the round trip.
void SetEveryOption(TGeneEng &engine)
{
    engine.CyclesOn = engine.StochasticOn = engine.CorrelatedOn = true;
    engine.CyclePeriod = Real6(4.0L);
    engine.CycleScale = Real6(-0.2L);
    engine.CycleN = engine.CycleB = engine.CycleDF = true;
    engine.StochasticVariance = Real6(0.125L);
    engine.CorrelationValue = Real6(-0.5L);
    engine.StochasticM = engine.StochasticP = engine.StochasticDM = true;
}

TEST(DocumentFormatsTest, BaseValuesOfTheDefaultsAreFifteenLines)
{
    TGeneEng engine;
    SetDefaultBaseValues(engine);
    EXPECT_EQ(BaseValuesText(engine, 14), DataFile("defaults.BAS"));
}

TEST(DocumentFormatsTest, SwitchedOffSettingsAreNeitherWrittenNorRead)
{
    TGeneEng engine;
    SetDefaultBaseValues(engine);
    engine.StochasticOn = true;
    engine.StochasticVariance = Real6(0.1L);
    engine.CorrelationValue = Real6(0.3L);
    engine.StochasticN = engine.StochasticDF = true;
    const std::string file = DataFile("defaults.BAS");
    // The 7 characters cut are the stochastic switch 0 and the count 14 with their line ends. In
    // their place come the switch 1, the variance 0.100, the correlation switch 0 with no value
    // after it, six flags from N to DF and the count 100.
    EXPECT_EQ(BaseValuesText(engine, 100),
              file.substr(0, file.size() - 7) + "1\r\n0.100\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n100\r\n");

    TGeneEng loaded;
    // Values the file does not hold. They must survive the read, because a setting that is
    // switched off has no line to replace it.
    loaded.CorrelationValue = Real6(0.25L);
    loaded.CyclePeriod = Real6(7.0L);
    ReadBaseValues(BaseValuesText(engine, 100), loaded);
    EXPECT_TRUE(loaded.StochasticOn && loaded.StochasticN && loaded.StochasticDF);
    EXPECT_FALSE(loaded.CorrelatedOn || loaded.StochasticM || loaded.StochasticP || loaded.StochasticB
                 || loaded.StochasticDM);
    EXPECT_EQ(loaded.CorrelationValue, Real6(0.25L));
    EXPECT_EQ(loaded.CyclePeriod, Real6(7.0L));
    EXPECT_EQ(loaded.Data->GenCount, 100);
}

TEST(DocumentFormatsTest, WritersAndReadersAgreeLineForLine)
{
    TGeneEng engine;
    SetDefaultBaseValues(engine);
    SetEveryOption(engine);
    // Every value has at most three decimals, such as -10.375 for series 0 at generation 3, so
    // writing loses nothing and the texts can match.
    for (int t = 0; t <= 3; ++t)
        for (int series = 0; series < GeneEng::SeriesCount; ++series)
            (*engine.Data)[series][t] = Real6(series - 0.125L * t - 10);

    using Reader = void (*)(std::string_view, TGeneEng &);
    using Writer = std::string (*)(const TGeneEng &, int);
    const std::pair<Writer, Reader> formats[] = {
        {BaseValuesText, ReadBaseValues}, {AllValuesText, ReadAllValues}, {TableText, ReadTable}};
    for (const auto &[write, read] : formats) {
        const std::string text = write(engine, 3);
        TGeneEng loaded;
        // The reading engine starts from other base values than the writing one, so its text can
        // match only through what the reader stored.
        SetDefaultBaseValues(loaded);
        read(text, loaded);
        EXPECT_EQ(write(loaded, 3), text);
        EXPECT_EQ(loaded.Data->GenCount, 3);
    }
}

TEST(DocumentFormatsTest, AllValuesOfTheDefaultRunLoadBack)
{
    const std::string file = DataFile("defaults.ECO");
    TGeneEng engine;
    ReadAllValues(file, engine);
    EXPECT_EQ(engine.Data->GenCount, 14);
    EXPECT_EQ(engine.Data->s[0], Real6(20.83L));
    EXPECT_EQ(engine.Data->Theta[1], Real6(0.131L));
    EXPECT_EQ(engine.Data->Nea[14], Real6(94.823L));
    EXPECT_EQ(AllValuesText(engine, 14), file);
}

// The leading number of a row decides where it goes, not its position: row 2 comes before row 0
// here. Generation 1 has no row and stays zero, and n[0] shows that a row replaces the value from
// the base block.
TEST(DocumentFormatsTest, AllValuesRowsGoWhereTheirGenerationSays)
{
    const std::string text =
        BaseValuesText(TGeneEng(), 2) + "heading\r\n" + AllValuesRow("2", "19.5") + AllValuesRow("0", "0.5");
    TGeneEng engine;
    ReadAllValues(text, engine);
    EXPECT_EQ(engine.Data->Nea[2], Real6(19.5L));
    EXPECT_EQ(engine.Data->n[0], Real6(0.5L));
    EXPECT_EQ(engine.Data->n[1], Real6());
}

TEST(DocumentFormatsTest, ResultsTableOfTwoLinesIsOneRowOfZeros)
{
    TGeneEng engine;
    // Set to something other than the expected result, so the zeros below prove that the reader
    // wrote them.
    engine.Data->GenCount = 9;
    engine.Data->F[0] = Real6(0.5L);
    ReadTable(DataFile("twolines.TAB"), engine);
    EXPECT_EQ(engine.Data->GenCount, 0);
    EXPECT_EQ(engine.Data->F[0], Real6());
}

TEST(DocumentFormatsTest, WhiteSpaceAfterARowEndsTheTable)
{
    const std::string table = "1\r\nheading\r\n0\t1\t2\t3\t4\t5\t6\t7\t8\t9\r\n1\t1\t2\t3\t4\t5\t6\t7\t8\t9.5\r\n";
    // The character 0x1A ends the text, and whatever follows it is ignored. Its literal is split
    // before the 2 because the compiler would otherwise take that digit into the hex escape.
    for (const std::string tail : {"", " \r\n", "\r\n\t\r\n", "\x1a" "2\t7\r\n", "\r\n\x1a"}) {
        TGeneEng engine;
        ReadTable(table + tail, engine);
        EXPECT_EQ(engine.Data->GenCount, 1) << tail;
        EXPECT_EQ(engine.Data->Nea[1], Real6(9.5L)) << tail;
    }

    const std::string eco = DataFile("defaults.ECO");
    // In the last tail a row for generation 0 follows the end mark. Reading it would replace n[0],
    // which must stay 2.65.
    for (const std::string tail : {"\r\n", " \t", "\x1a\r\n0\t0\r\n"}) {
        TGeneEng engine;
        ReadAllValues(eco + tail, engine);
        EXPECT_EQ(engine.Data->n[0], Real6(2.65L)) << tail;
        EXPECT_EQ(AllValuesText(engine, 14), eco) << tail;
    }
}

TEST(DocumentFormatsTest, RowsBeyondTheSeriesAreRefusedByLine)
{
    std::string table = "1\r\nheading\r\n";
    for (int row = 0; row <= 251; ++row)
        table += std::to_string(row) + "\t0.5\t0\t0\t0\t0\t0\t0\t0\t0\r\n";
    TGeneEng engine;
    try {
        ReadTable(table, engine);
        ADD_FAILURE() << "a table of 252 rows was read";
    } catch (const FileError &error) {
        EXPECT_STREQ(error.what(), "Line 254: a results table holds at most 251 rows");
    }
    // The 251 rows that fit were stored before the refusal, but the count was not yet set.
    EXPECT_EQ(engine.Data->F[250], Real6(0.5L));
    EXPECT_EQ(engine.Data->GenCount, 0);

    const std::string block = BaseValuesText(TGeneEng(), 3) + "heading\r\n" + AllValuesRow("0", "1");
    const std::pair<std::string, std::string> rows[] = {
        {AllValuesRow("251", "9"), "Line 18: generation 251 lies outside 0 to 250"},
        {"\r\n" + AllValuesRow("-1", "9"), "Line 19: generation -1 lies outside 0 to 250"},
    };
    for (const auto &[row, message] : rows) {
        TGeneEng loaded;
        try {
            ReadAllValues(block + row, loaded);
            ADD_FAILURE() << row;
        } catch (const FileError &error) {
            EXPECT_EQ(error.what(), message);
        }
        EXPECT_EQ(loaded.Data->n[0], Real6(1.0L));
    }
}

TEST(DocumentFormatsTest, GenerationCountsBeyondTheSeriesAreRefused)
{
    for (const char *count : {"251", "-3"}) {
        TGeneEng engine;
        EXPECT_THROW(ReadBaseValues(DefaultsWithCount(count), engine), FileError) << count;
    }
    // The same file with a count in range is accepted, so the refusals above come from the count
    // alone.
    TGeneEng engine;
    ReadBaseValues(DefaultsWithCount("1"), engine);
    EXPECT_EQ(engine.Data->GenCount, 1);
}

// There is no rollback: s and n, read ahead of the bad line, stay in the engine. A caller that
// needs the old values after a failure must keep them itself.
TEST(DocumentFormatsTest, ValuesReadBeforeAFailureStayStored)
{
    TGeneEng engine;
    try {
        ReadBaseValues("1\r\n5.5\r\n2.5\r\nabc\r\n", engine);
        ADD_FAILURE() << "text was read as a number";
    } catch (const FileError &error) {
        EXPECT_STREQ(error.what(), "Invalid numeric input");
    }
    EXPECT_EQ(engine.Data->s[0], Real6(5.5L));
    EXPECT_EQ(engine.Data->n[0], Real6(2.5L));
}

TEST(DocumentFormatsTest, ThreeDecimalsAreAllThatIsKept)
{
    TGeneEng engine;
    engine.Data->dm[0] = Real6(4e-4L);
    engine.Data->df[0] = Real6(-2e-4L);
    // 2.0625 is exact in binary and so a true tie at three decimals. It rounds away from zero to
    // 2.063.
    engine.Data->s[0] = Real6(2.0625L);
    const std::string text = BaseValuesText(engine, 0);
    EXPECT_NE(text.find("\r\n2.063\r\n"), std::string::npos);
    // Both values round to zero, yet the negative one keeps its sign in the text.
    EXPECT_NE(text.find("\r\n0.000\r\n-0.000\r\n"), std::string::npos);
    TGeneEng loaded;
    ReadBaseValues(text, loaded);
    EXPECT_EQ(loaded.Data->dm[0], Real6());
}

} // namespace
} // namespace Ecoform
