// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsTsv.h"

#include <array>
#include <string>

#include "Ecoform/form/FormControls.h"
#include "Ecoform/form/QuotedText.h"
#include "Ecoform/report/ResultsReport.h"
#include "Ecoform/report/TableNumbers.h"
#include "GeneEng/TGeneEng.h"
#include "Studies/Replicates.h"

namespace Batch {

namespace {

using GeneEng::Real6;
using GeneEng::TGeneData;

// R and pandas both read "Inf" as infinity, which is what the engine's
// marker stands for.
void AppendValueText(std::string &out, Real6 value)
{
    static const Real6 infinite(GeneEng::InfiniteSize);
    if (value == infinite) {
        out += "Inf";
        return;
    }
    Ecoform::AppendTableNumber(out, value.toDouble());
}

// A harmonic mean of the marker is near it but not it: the report's
// threshold decides, as for every summary written for other programs.
std::string SummaryText(Real6 value)
{
    return Ecoform::IsInfiniteSize(value) ? "Inf" : Ecoform::TableNumber(static_cast<GeneEng::Extended>(value));
}

} // namespace

// Write calls this only before the first header, so the settings are those of the document at the
// first run.
void TResultsTsv::WriteSettings(const Ecoform::TEcoDocument &document)
{
    m_out << "# Quillmere results: one row per generation\n";
    if (m_file)
        m_out << "# file = " << Ecoform::QuotedText(*m_file) << '\n';
    for (int edit = 0; edit < Ecoform::EditCount; ++edit) {
        const auto control = static_cast<Ecoform::TEdit>(edit);
        m_out << "# " << Ecoform::ControlName(control) << " = " << document.Text(control) << '\n';
    }
    // The names of the checked boxes on one line with single spaces between them, or "none", so
    // the line is never left without a value.
    std::string checked;
    for (int check = 0; check < Ecoform::CheckCount; ++check)
        if (const auto box = static_cast<Ecoform::TCheck>(check); document.Checked(box)) {
            if (!checked.empty())
                checked += ' ';
            checked += Ecoform::ControlName(box);
        }
    m_out << "# checked = " << (checked.empty() ? "none" : checked) << '\n';
}

void TResultsTsv::Write(const Ecoform::TEcoDocument &document, int generations, int run)
{
    const GeneEng::TGeneEng &engine = document.GeneEng1();
    if (!m_headerWritten)
        WriteSettings(document);
    m_out << "# run = " << run << '\n'
          << "# generations = " << generations << '\n'
          << "# Converged = " << (engine.Converged ? 1 : 0) << '\n'
          << "# HarmNeI = " << SummaryText(engine.HarmNeI) << '\n'
          << "# HarmNet = " << SummaryText(engine.HarmNet) << '\n'
          << "# HarmNea = " << SummaryText(engine.HarmNea) << '\n';
    if (!m_headerWritten) {
        m_out << 't';
        for (int series = 0; series < Studies::SeriesCount; ++series)
            m_out << '\t' << Studies::SeriesName(static_cast<Studies::TSeries>(series));
        m_out << '\n';
        m_headerWritten = true;
    }
    const TGeneData &data = *engine.Data;
    // One buffer for the rows, handed to the stream once.
    std::string rows;
    rows.reserve(static_cast<std::size_t>(generations + 1) * Studies::SeriesCount * 20);
    for (int t = 0; t <= generations; ++t) {
        rows += std::to_string(t);
        // The report's series stand in the engine's data in the same order.
        for (int series = 0; series < Studies::SeriesCount; ++series) {
            rows += '\t';
            AppendValueText(rows, data[TGeneData::FIndex + series][t]);
        }
        rows += '\n';
    }
    m_out << rows;
}

} // namespace Batch
