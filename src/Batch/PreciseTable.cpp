// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreciseTable.h"

#include <array>
#include <string>
#include <utility>

#include "SeventeenDigits.h"

namespace Batch {

namespace {

using GeneEng::TGeneData;

// Writes a finished run as tab-separated text, built whole in one string before the stream sees
// it. This array sets the order of the columns, and the heading line in WritePreciseTable is typed
// by hand to match: 19 series after t, so 20 headings. A series added, dropped or moved here needs
// the same change there.
constexpr std::array<TGeneData::Index, 19> Columns = {
    TGeneData::nIndex,     TGeneData::mIndex,     TGeneData::kIndex,   TGeneData::vkIndex,
    TGeneData::pIndex,     TGeneData::vpIndex,    TGeneData::bIndex,   TGeneData::vbIndex,
    TGeneData::dmIndex,    TGeneData::dfIndex,    TGeneData::FIndex,   TGeneData::ThetaIndex,
    TGeneData::AlphaIndex, TGeneData::FisIndex,   TGeneData::FitIndex, TGeneData::FstIndex,
    TGeneData::NeIIndex,   TGeneData::NetIndex,   TGeneData::NeaIndex,
};

// A stored value is exactly a double, so its text is the double's.
void AppendExact(std::string &out, GeneEng::Real6 value) { AppendSeventeenDigits(out, value.toDouble()); }

} // namespace

void WritePreciseTable(std::ostream &out, const GeneEng::TGeneEng &engine, int generations)
{
    out << "t\tn\tm\tk\tvk\tp\tvp\tb\tvb\tdm\tdf\tF\tTheta\tAlpha\tFis\tFit\tFst\tNeI\tNet\tNea\n";
    const TGeneData &data = *engine.Data;
    // One buffer for the table, handed to the stream once.
    std::string text;
    // Only a size hint: 100 generations reserve 101 * 19 * 24 = 46056 bytes, and the string still
    // grows if the text needs more.
    text.reserve(static_cast<std::size_t>(generations + 1) * Columns.size() * 24);
    for (int t = 0; t <= generations; ++t) {
        text += std::to_string(t);
        for (const int series : Columns) {
            text += '\t';
            AppendExact(text, data[series][t]);
        }
        text += '\n';
    }
    // The summary rows hold a name and one value, so a reader can't expect 20 columns from here
    // on.
    text += engine.Converged ? "Converged\t1\n" : "Converged\t0\n";
    const std::pair<const char *, GeneEng::Real6> harmonic[] = {
        {"HarmNeI\t", engine.HarmNeI}, {"HarmNet\t", engine.HarmNet}, {"HarmNea\t", engine.HarmNea}};
    for (const auto &[name, value] : harmonic) {
        text += name;
        AppendExact(text, value);
        text += '\n';
    }
    out << text;
}

} // namespace Batch
