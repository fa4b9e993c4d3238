// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreciseTable.h"

#include <array>
#include <cstdio>
#include <string>

namespace Batch {

namespace {

using GeneEng::TGeneData;

// Writes an engine's stored series and run summary as tab-separated text at full precision.
// WritePreciseTable takes the series of each row from this list and passes every value through
// Exact. The order here must match the header line, which is written out by hand after its leading
// t. An infinite size gets no special text here.
constexpr std::array<TGeneData::Index, 19> Columns = {
    TGeneData::nIndex,     TGeneData::mIndex,     TGeneData::kIndex,   TGeneData::vkIndex,
    TGeneData::pIndex,     TGeneData::vpIndex,    TGeneData::bIndex,   TGeneData::vbIndex,
    TGeneData::dmIndex,    TGeneData::dfIndex,    TGeneData::FIndex,   TGeneData::ThetaIndex,
    TGeneData::AlphaIndex, TGeneData::FisIndex,   TGeneData::FitIndex, TGeneData::FstIndex,
    TGeneData::NeIIndex,   TGeneData::NetIndex,   TGeneData::NeaIndex,
};

// The L in the format needs a long double argument, hence the cast. The longest result, with sign,
// 17 digits and exponent, is far below 64 characters.
std::string Exact(GeneEng::Real6 value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17Lg", static_cast<GeneEng::Extended>(value));
    return text;
}

} // namespace

void WritePreciseTable(std::ostream &out, const GeneEng::TGeneEng &engine, int generations)
{
    out << "t\tn\tm\tk\tvk\tp\tvp\tb\tvb\tdm\tdf\tF\tTheta\tAlpha\tFis\tFit\tFst\tNeI\tNet\tNea\n";
    const TGeneData &data = *engine.Data;
    // The end is included, so generations = 100 gives 101 rows, and each series must hold values
    // up to that index.
    for (int t = 0; t <= generations; ++t) {
        out << t;
        for (const int series : Columns)
            out << '\t' << Exact(data[series][t]);
        out << '\n';
    }
    out << "Converged\t" << (engine.Converged ? 1 : 0) << '\n';
    out << "HarmNeI\t" << Exact(engine.HarmNeI) << '\n';
    out << "HarmNet\t" << Exact(engine.HarmNet) << '\n';
    out << "HarmNea\t" << Exact(engine.HarmNea) << '\n';
}

} // namespace Batch
