// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/files/DocumentFormats.h"

#include <array>

#include "Ecoform/files/FileError.h"
#include "Ecoform/report/NumberText.h"
#include "Ecoform/files/TDocumentReader.h"

namespace Ecoform {

namespace {

using GeneEng::Real6;
using GeneEng::TGeneData;
using GeneEng::TGeneEng;

// Turns an engine into the text of the three documents and reads them back. The parameter block is
// described once, in VisitParameterBlock, and a writing or reading visitor carries it out. The
// full document is that block, a heading and one row per generation; the table has a "1", a
// heading and shorter rows. The series arrays set the column order for writing and reading alike,
// so changing one changes the file format.
constexpr const char *LineEnd = "\r\n";
constexpr int Decimals = 3;

// In the order of AllValuesHeading, whose first column, t, is handled apart: 19 series make 20
// columns.
constexpr std::array AllValuesSeries = {
    TGeneData::nIndex,     TGeneData::mIndex,     TGeneData::kIndex,    TGeneData::vkIndex,
    TGeneData::pIndex,     TGeneData::vpIndex,    TGeneData::bIndex,    TGeneData::vbIndex,
    TGeneData::dmIndex,    TGeneData::dfIndex,    TGeneData::FIndex,    TGeneData::ThetaIndex,
    TGeneData::AlphaIndex, TGeneData::FisIndex,   TGeneData::FitIndex,  TGeneData::FstIndex,
    TGeneData::NeIIndex,   TGeneData::NetIndex,   TGeneData::NeaIndex,
};
constexpr std::array TableSeries = {
    TGeneData::FIndex,   TGeneData::ThetaIndex, TGeneData::AlphaIndex, TGeneData::FisIndex, TGeneData::FitIndex,
    TGeneData::FstIndex, TGeneData::NeIIndex,   TGeneData::NetIndex,   TGeneData::NeaIndex,
};
// Only generation 0 of these goes into the parameter block. The series s is in neither table, so
// the block is the one place that stores it.
constexpr std::array BaseSeries = {
    TGeneData::sIndex, TGeneData::nIndex,  TGeneData::mIndex, TGeneData::kIndex,  TGeneData::vkIndex, TGeneData::pIndex,
    TGeneData::vpIndex, TGeneData::bIndex, TGeneData::vbIndex, TGeneData::dmIndex, TGeneData::dfIndex,
};

constexpr const char *AllValuesHeading = "t\tn\tm\tk\tvk\tp\tvp\tb\tvb\tdm\tdf\tF\tTheta\tAlpha\tFis\tFit\tFst\tNeI\tNet\tNea";
constexpr const char *TableHeading = "t\tF\tTheta\tAlpha\tFis\tFit\tFst\tNeI\tNet\tNea";

// Writes the parameter block one value per line.
class TBlockWriter {
public:
    TBlockWriter(std::string &text, int generations) : m_text(text), m_generations(generations) {}

    void Real(const Real6 &value) { Line(FormatFixed(value, Decimals)); }
    // The result tells VisitParameterBlock whether the dependent lines follow.
    bool Switch(const bool &on)
    {
        Line(on ? "1" : "0");
        return on;
    }
    void Flag(const bool &on) { Switch(on); }
    void Constant(const char *text) { Line(text); }
    // Writes the count the caller gave, not the engine's GenCount.
    void Count(const TGeneEng &) { Line(std::to_string(m_generations)); }

private:
    void Line(const std::string &line) { m_text += line + LineEnd; }

    std::string &m_text;
    int m_generations;
};

// Reads the parameter block: every value is followed by a skip to the start
// of the next line.
class TBlockReader {
public:
    explicit TBlockReader(TDocumentReader &reader) : m_reader(reader) {}

    void Real(Real6 &value)
    {
        value = m_reader.ReadReal();
        m_reader.SkipLine();
    }
    // Returns the value just read, so the file and not the engine's earlier state decides which
    // optional lines are expected.
    bool Switch(bool &on)
    {
        on = m_reader.ReadFlag();
        m_reader.SkipLine();
        return on;
    }
    void Flag(bool &on) { Switch(on); }
    void Constant(const char *)
    {
        // The number is read to get past it; its value is not compared with the writer's.
        m_reader.ReadInteger();
        m_reader.SkipLine();
    }
    void Count(TGeneEng &engine)
    {
        // Asked for before the number is read, so that the error can name the number's own line.
        const int line = m_reader.NextNumberLine();
        const long count = m_reader.ReadInteger();
        // The tables hold generations 0 .. count, and a series no more.
        if (count < 0 || count > GeneEng::MaxGeneration)
            throw FileError::GenerationOutOfRange(line, count);
        m_reader.SkipLine();
        engine.Data->GenCount = static_cast<std::int16_t>(count);
    }

private:
    TDocumentReader &m_reader;
};

// One description of the parameter block serves the writer and the reader,
// so that they agree line for line. Engine is TGeneEng, const for writing.
template <typename Visitor, typename Engine>
void VisitParameterBlock(Visitor &visitor, Engine &engine)
{
    // With both switches off the block has 15 lines: this one, 11 base values, two switches and
    // the count. Cycles add 8 lines, stochastic variation 8, and correlation one more, so the
    // longest block has 32.
    visitor.Constant("1");
    for (const int series : BaseSeries)
        visitor.Real((*engine.Data)[series][0]);
    // When the switch is off these lines are absent, and a reader leaves the engine's cycle fields
    // as they were.
    if (visitor.Switch(engine.CyclesOn)) {
        visitor.Real(engine.CyclePeriod);
        visitor.Real(engine.CycleScale);
        for (auto *flag : {&engine.CycleN, &engine.CycleM, &engine.CycleP, &engine.CycleB, &engine.CycleDM,
                           &engine.CycleDF})
            visitor.Flag(*flag);
    }
    if (visitor.Switch(engine.StochasticOn)) {
        visitor.Real(engine.StochasticVariance);
        // This switch is nested, so its line exists only when StochasticOn is set.
        if (visitor.Switch(engine.CorrelatedOn))
            visitor.Real(engine.CorrelationValue);
        for (auto *flag : {&engine.StochasticN, &engine.StochasticM, &engine.StochasticP, &engine.StochasticB,
                           &engine.StochasticDM, &engine.StochasticDF})
            visitor.Flag(*flag);
    }
    // The count comes last, so a count out of range is found after the values above it are stored.
    visitor.Count(engine);
}

template <std::size_t Count>
void WriteRows(std::string &text, const TGeneData &data, int generations,
               const std::array<TGeneData::Index, Count> &series)
{
    // Both ends are included: generations = 2 writes rows 0, 1 and 2.
    for (int t = 0; t <= generations; ++t) {
        text += std::to_string(t);
        for (const int index : series)
            text += '\t' + FormatFixed(data[index][t], Decimals);
        text += LineEnd;
    }
}

template <std::size_t Count>
void ReadRow(TDocumentReader &reader, TGeneData &data, int t, const std::array<TGeneData::Index, Count> &series)
{
    // The caller has already read the row's t, so reading starts at the first series.
    for (const int index : series)
        data[index][t] = reader.ReadReal();
    reader.SkipLine();
}

void ReadParameterBlock(TDocumentReader &reader, TGeneEng &engine)
{
    TBlockReader visitor(reader);
    VisitParameterBlock(visitor, engine);
}

} // namespace

std::string BaseValuesText(const TGeneEng &engine, int generations)
{
    std::string text;
    TBlockWriter visitor(text, generations);
    VisitParameterBlock(visitor, engine);
    return text;
}

std::string AllValuesText(const TGeneEng &engine, int generations)
{
    // The document begins exactly as a base values file does, which lets both readers share
    // ReadParameterBlock.
    std::string text = BaseValuesText(engine, generations) + AllValuesHeading + LineEnd;
    WriteRows(text, *engine.Data, generations, AllValuesSeries);
    return text;
}

std::string TableText(const TGeneEng &engine, int generations)
{
    std::string text = std::string("1") + LineEnd + TableHeading + LineEnd;
    WriteRows(text, *engine.Data, generations, TableSeries);
    return text;
}

void ReadBaseValues(std::string_view text, TGeneEng &engine)
{
    // Reading stops after the count's line; text beyond it is not looked at.
    TDocumentReader reader(text);
    ReadParameterBlock(reader, engine);
}

// The rows go where their t says; white space after a row ends the table.
void ReadAllValues(std::string_view text, TGeneEng &engine)
{
    TDocumentReader reader(text);
    ReadParameterBlock(reader, engine);
    // Passes over the heading; the block's last line has already been skipped.
    reader.SkipLine();
    // The body runs before the test, so at least one row is expected.
    do {
        const int line = reader.NextNumberLine();
        const long t = reader.ReadInteger();
        // t becomes an index into the tables, so it is checked before the row is stored. GenCount
        // stays as the parameter block set it, however many rows follow.
        if (t < 0 || t > GeneEng::MaxGeneration)
            throw FileError::GenerationOutOfRange(line, t);
        ReadRow(reader, *engine.Data, static_cast<int>(t), AllValuesSeries);
    } while (!reader.OnlyWhiteSpaceLeft());
}

// The rows go in their order, whatever their t says.
void ReadTable(std::string_view text, TGeneEng &engine)
{
    TDocumentReader reader(text);
    // Passes the leading "1" and the rest of its line, then the heading.
    reader.ReadInteger();
    reader.SkipLine();
    reader.SkipLine();
    int row = 0;
    do {
        // Checked before the row is read, so a surplus row is not written past the tables' end.
        if (row > GeneEng::MaxGeneration)
            throw FileError::TooManyRows(reader.NextNumberLine());
        reader.ReadInteger();
        ReadRow(reader, *engine.Data, row, TableSeries);
        ++row;
    } while (!reader.OnlyWhiteSpaceLeft());
    // Rows count from generation 0, so three rows give 2. A failure above leaves GenCount
    // unchanged.
    engine.Data->GenCount = static_cast<std::int16_t>(row - 1);
}

} // namespace Ecoform
