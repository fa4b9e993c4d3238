// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "Ecoform/form/QuotedText.h"
#include "StudyFileKinds.h"
#include "StudyKinds.h"
#include "StudyTables.h"

namespace Studies {

namespace FileFormat {

namespace {

// Writes a replicates result as header settings followed by a table, and reads the generation
// table back into a result. The three writers share one header and differ only in the table after
// it. The reader looks settings up by the same keys and checks the columns against the same table
// builder, so a change to what is written here needs a matching change in the reader.
constexpr std::string_view VariedOn = "on";
constexpr std::string_view VariedOff = "off: every replicate is the same run";
// Far past the 250 generations of a varied run and any generation limit.
constexpr long long MaxGeneration = 1000000;

// NeI gives the key NeI_per_N.
std::string PerN(TNe ne) { return std::string(NeName(ne)) + "_per_N"; }


// The columns after reached.
constexpr double TDistribution::*Figures[] = {&TDistribution::mean,   &TDistribution::sd,  &TDistribution::min,
                                              &TDistribution::q2_5,   &TDistribution::q25, &TDistribution::median,
                                              &TDistribution::q75,    &TDistribution::q97_5, &TDistribution::max};

} // namespace

THeader ReplicatesHeader(const TReplicatesResult &result)
{
    const std::string count = std::to_string(result.settings.replicates);
    THeader header{std::string(KindRow(TStudyKind::Replicates).word) + " " + count, result.settings.form, {}};
    header.settings = {ReplicatesLine(result.settings.replicates),
                       {"stochastic variation", std::string(result.varied ? VariedOn : VariedOff)},
                       {"N", Number(result.census)}};
    for (TNe ne : AllNe)
        header.settings.emplace_back(NeName(ne), SummaryText(result.summaries[static_cast<int>(ne)]));
    // The reader does not look these lines up; it takes only the plain summaries and N.
    for (TNe ne : AllNe)
        header.settings.emplace_back(PerN(ne), SummaryText(result.summaries[static_cast<int>(ne)], result.census));
    // Both lines are left out when the counts are unset, so a result without counts stays distinct
    // from one that counted zero.
    if (result.counts) {
        header.settings.emplace_back("stopped", std::to_string(result.counts->stopped));
        header.settings.emplace_back("failed", std::to_string(result.counts->failed));
    }
    AddSummaryFrom(header, result.settings.summaryFrom);
    AddTargets(header, result.settings.targets);
    // The reader rebuilds each of these keys from the targets and the three sizes, so it needs one
    // line for every pairing of the two.
    for (const TShortfall &shortfall : result.shortfalls)
        header.settings.emplace_back(ShortfallName(shortfall), ShortfallText(shortfall.share));
    return header;
}

TReplicatesResult ReadReplicates(const TTable &table)
{
    TReplicatesResult result;
    result.settings.form = table.header.form;
    result.settings.replicates = ReadReplicatesLine(table);
    const std::string &varied = table.Setting("stochastic variation");
    // The whole text must match one of the two constants; a bare "off" is refused.
    if (varied != VariedOn && varied != VariedOff)
        throw TStudyFileError("its stochastic variation is neither on nor off");
    result.varied = varied == VariedOn;
    result.census = ReadNumber(table.Setting("N"), 0);
    for (TNe ne : AllNe)
        result.summaries[static_cast<int>(ne)] = ReadSummaryText(table.Setting(NeName(ne)));
    // Either key is enough to enter, and both are then read. With neither, counts stays unset.
    if (table.FindSetting("stopped") || table.FindSetting("failed")) {
        // The upper bound is the replicate number read above, so that must be read first: with
        // 1000 replicates a count lies in 0 to 1000.
        const auto count = [&](std::string_view key) {
            return static_cast<std::size_t>(ReadSettingCount(table, key, 0, result.settings.replicates));
        };
        result.counts = TReplicateCounts{count("stopped"), count("failed")};
    }
    result.settings.summaryFrom = ReadSummaryFrom(table);
    result.settings.targets = ReadTargets(table);
    for (double target : result.settings.targets)
        for (TNe ne : AllNe) {
            // The entry is added with an empty share first, because its target and size form the
            // key that the share is looked up by. The reference is used only before the next entry
            // is added, which could move the vector's storage.
            TShortfall &shortfall = result.shortfalls.emplace_back(TShortfall{target, ne, {}});
            shortfall.share = ReadShortfallText(table.Setting(ShortfallName(shortfall)));
        }
    // The cells below are taken by position, so the columns must match exactly. Only the names are
    // used here, which is why the table can be built while the result has no generations yet.
    if (table.columns != GenerationTable(Borrowed(result)).ColumnNames())
        Fail(table.firstRowLine - 1, "not the columns of a replicates study");

    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const std::vector<std::string> &row = table.rows[i];
        const std::size_t line = table.firstRowLine + i;
        TGenerationStatistics &statistics = result.generations.emplace_back();
        statistics.t = static_cast<int>(ReadCount(row[0], line, 1, MaxGeneration));
        int series = 0;
        while (series < SeriesCount && SeriesName(static_cast<TSeries>(series)) != row[1])
            ++series;
        // The search ran through all the series without finding the name.
        if (series == SeriesCount)
            Fail(line, "no series is called " + Ecoform::QuotedText(row[1]));
        statistics.series = static_cast<TSeries>(series);
        statistics.values.reached = static_cast<std::size_t>(ReadCount(row[2], line, 0, MaxReplicates));
        // The figures start at the fourth cell: mean is row[3] and max is row[11]. Figures must
        // therefore keep the column order of GenerationTable.
        for (std::size_t f = 0; f < std::size(Figures); ++f)
            statistics.values.*Figures[f] = ReadNumber(row[3 + f], line);
    }
    // The replicates vector stays empty, since the generation table holds no single runs.
    return result;
}

} // namespace FileFormat

using namespace FileFormat;

void WriteReplicates(std::ostream &out, const TReplicatesResult &result)
{
    WriteHeader(out, ReplicatesHeader(result));
    WriteTableRows(out, GenerationTable(Borrowed(result)));
}

// The columns differ from the generation table's, so ReadReplicates does not take this table back.
void WriteReplicateRuns(std::ostream &out, const TReplicatesResult &result)
{
    WriteHeader(out, ReplicatesHeader(result));
    WriteTableRows(out, ReplicateRunTable(Borrowed(result)));
}

void WriteReplicateSummaries(std::ostream &out, const TReplicatesResult &result)
{
    WriteHeader(out, ReplicatesHeader(result));
    WriteTableRows(out, ReplicateSummaryTable(Borrowed(result)));
}

} // namespace Studies
