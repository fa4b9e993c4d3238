// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "Ecoform/form/QuotedText.h"
#include "StudyFileKinds.h"
#include "StudyKinds.h"
#include "StudyTables.h"

namespace Studies {

namespace FileFormat {

namespace {

// Joins the edits of one set as SYMBOL=VALUE words with a single space between them, so symbols A
// and B with texts 5 and 0.1 give "A=5 B=0.1". ReadResampleText splits at the spaces again, so a
// value's text must not hold one. An empty set gives an empty text.
std::string ResampleText(const std::vector<TTypedValue> &set)
{
    std::string text;
    for (const TTypedValue &typed : set) {
        if (!text.empty())
            text += ' ';
        text += std::string(Ecoform::EditSymbol(typed.edit)) + "=" + typed.text;
    }
    return text;
}

// The inverse of ResampleText: cuts one word off the front at a time until nothing is left. An
// empty text gives an empty set, while two spaces in a row leave an empty word, which is refused
// because it has no '='.
std::vector<TTypedValue> ReadResampleText(std::string_view text)
{
    std::vector<TTypedValue> set;
    while (!text.empty()) {
        const auto space = text.find(' ');
        // Without a further space, the position is npos and the word is the whole rest.
        const std::string_view word = text.substr(0, space);
        const auto equals = word.find('=');
        const std::optional<Ecoform::TEdit> edit =
            equals == std::string_view::npos ? std::nullopt : Ecoform::EditNamedOrSymbol(word.substr(0, equals));
        if (!edit)
            throw TStudyFileError("a resample is 'NAME=VALUE ...', not " + Ecoform::QuotedText(word));
        // Only the first '=' divides the word, so a value may hold others. The value stays text
        // and is not checked here.
        set.push_back({*edit, std::string(word.substr(equals + 1))});
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    }
    return set;
}

// Writes "2/5" for shard 2 of 5, the form that ReadSettings takes apart.
std::string ShardText(const TShard &shard) { return std::to_string(shard.index) + "/" + std::to_string(shard.count); }

// Lists the correlations of one outcome as "name value, name value", in the order they have in the
// statistics. The text is empty if the outcome has none.
std::string RankText(const TUncertaintyStatistics &statistics, TOutcome outcome)
{
    std::string text;
    for (const TRankCorrelation &rank : statistics.ranks)
        if (rank.outcome == outcome)
            text += (text.empty() ? "" : ", ") + rank.parameter + " " + Number(rank.prcc);
    return text;
}

// Finds a status by comparing the text with the name of every status from 0 to Refused. This needs
// the enumerators to be numbered without gaps and Refused to stay the last; a status added after
// it would not be found. Fail must not return, as no value follows it.
TRunStatus ReadStatus(std::string_view text, std::size_t line)
{
    for (int status = 0; status <= static_cast<int>(TRunStatus::Refused); ++status)
        if (StatusName(static_cast<TRunStatus>(status)) == text)
            return static_cast<TRunStatus>(status);
    Fail(line, "no status is called " + std::string(text));
}

// Adds to the settings of ReadParameterDraws those that only an uncertainty study reads here. A
// header without a shard line keeps the default shard, since UncertaintyHeader writes the line
// only for a count other than 1.
TUncertaintySettings ReadSettings(const TTable &table)
{
    TUncertaintySettings settings = ReadParameterDraws(table);
    for (const auto &[key, value] : table.header.settings) {
        if (key == "shard") {
            // The count ends at the colon because UncertaintyHeader puts a remark after it. In
            // "2/5: the figures ..." the slash is at 1 and the colon at 3, so the index is "2" and
            // the count is the single character "5".
            const auto slash = value.find('/');
            const auto colon = value.find(':');
            settings.shard.index = static_cast<int>(ReadCount(value.substr(0, slash), 0, 1, MaxDraws));
            settings.shard.count = static_cast<int>(ReadCount(value.substr(slash + 1, colon - slash - 1), 0, 1, MaxDraws));
            if (settings.shard.index > settings.shard.count)
                throw TStudyFileError("its shard is not K/M with K <= M");
        }
    }
    settings.replicates = ReadReplicatesLine(table);
    settings.targets = ReadTargets(table);
    settings.summaryFrom = ReadSummaryFrom(table);
    return settings;
}

} // namespace

// Puts each setting into the header twice: as a command option, quoted by ShellWord where the text
// is free, and as a settings line. ReadParameterDraws reads only the settings lines, so a key
// changed here must change there too.
void AddParameterDraws(THeader &header, const TUncertaintySettings &settings)
{
    for (const TVariedValue &varied : settings.varied) {
        AddOption(header.command, OptionNames::Vary, ShellWord(VariedValueText(varied)));
        header.settings.emplace_back("vary", VariedValueText(varied));
    }
    // The name is written only along with sets. Each set gets a "resample" line of its own, and
    // the order of these lines is the order in which the sets are read back.
    if (!settings.records.sets.empty()) {
        AddOption(header.command, OptionNames::RecordsResamples, ShellWord(settings.records.name));
        header.settings.emplace_back("records resamples", settings.records.name);
        for (const std::vector<TTypedValue> &set : settings.records.sets)
            header.settings.emplace_back("resample", ResampleText(set));
    }
    AddOption(header.command, OptionNames::Draws, std::to_string(settings.draws));
    AddOption(header.command, OptionNames::Seed, std::to_string(settings.seed));
    header.settings.emplace_back("draws", std::to_string(settings.draws));
    header.settings.emplace_back("seed", std::to_string(settings.seed));
}

// Rebuilds what AddParameterDraws wrote. Varied values and resamples are appended in the order of
// their lines, and that order counts: it carries into the settings that MergeUncertaintyShards
// compares. Other keys are passed over, since the same header also holds the figures and the
// settings of other readers.
TUncertaintySettings ReadParameterDraws(const TTable &table)
{
    TUncertaintySettings settings;
    settings.form = table.header.form;
    for (const auto &[key, value] : table.header.settings) {
        if (key == "vary") {
            auto varied = ParseVariedValue(value);
            // The parser gives either the varied value or a message, and the message becomes the
            // error.
            if (const auto *message = std::get_if<std::string>(&varied))
                throw TStudyFileError(*message);
            settings.varied.push_back(std::get<TVariedValue>(varied));
        } else if (key == "records resamples") {
            settings.records.name = value;
        } else if (key == "resample") {
            settings.records.sets.push_back(ReadResampleText(value));
        }
    }
    settings.draws = static_cast<int>(ReadSettingCount(table, "draws", 1, MaxDraws));
    settings.seed = static_cast<std::uint64_t>(ReadSettingCount(table, "seed", 0, std::numeric_limits<long long>::max()));
    return settings;
}

// Builds the header that the three writers share: first the settings, then the figures from the
// statistics. ReadUncertainty takes the settings back from it but works out the statistics anew
// from the rows.
THeader UncertaintyHeader(const TUncertaintyResult &result)
{
    const TUncertaintySettings &settings = result.settings;
    THeader header{std::string(KindRow(TStudyKind::Uncertainty).word), settings.form, {}};
    AddParameterDraws(header, settings);
    // The option is left out of the command for a single replicate, but the settings line is
    // written in either case, as ReadSettings asks for it.
    if (settings.replicates != 1)
        AddOption(header.command, OptionNames::Replicates, std::to_string(settings.replicates));
    header.settings.push_back(ReplicatesLine(settings.replicates));
    AddTargets(header, settings.targets);
    AddSummaryFrom(header, settings.summaryFrom);
    if (settings.shard.count != 1) {
        AddOption(header.command, OptionNames::Shard, ShardText(settings.shard));
        header.settings.emplace_back("shard", ShardText(settings.shard) + ": the figures below are of its draws alone");
    }

    const TUncertaintyStatistics &statistics = result.statistics;
    header.settings.emplace_back("refused draws", std::to_string(statistics.refused) + " of "
                                                      + std::to_string(statistics.draws) + ", share "
                                                      + Number(statistics.RefusedShare()));
    header.settings.emplace_back("failed runs", std::to_string(statistics.failed));
    for (TOutcome outcome : AllOutcomes)
        header.settings.emplace_back(OutcomeName(outcome), SummaryText(statistics.summaries[static_cast<int>(outcome)]));
    for (const TShortfall &shortfall : statistics.shortfalls)
        header.settings.emplace_back(ShortfallName(shortfall), ShortfallText(shortfall.share));
    // The prefix keeps these keys apart from the summaries above, which use the bare outcome
    // names.
    for (TOutcome outcome : AllOutcomes)
        header.settings.emplace_back("prcc " + std::string(OutcomeName(outcome)), RankText(statistics, outcome));
    return header;
}

// Reads the table that WriteUncertainty writes. The settings come first because the expected
// columns, the number of value texts and the bounds of draw and replicate all follow from them.
TUncertaintyResult ReadUncertainty(const TTable &table)
{
    TUncertaintyResult result;
    result.settings = ReadSettings(table);
    const TUncertaintySettings &settings = result.settings;
    // The result has settings but no runs yet, which is enough for DrawTable to name the columns.
    // The check must come before the rows are read, since they are taken apart by position. The
    // column names stand on the line before the first row.
    if (table.columns != DrawTable(Borrowed(result)).ColumnNames())
        Fail(table.firstRowLine - 1, "not the columns of this uncertainty study");
    const std::size_t values = UncertainValues(settings).size();
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const std::vector<std::string> &row = table.rows[i];
        const std::size_t line = table.firstRowLine + i;
        const auto draw = static_cast<std::size_t>(ReadCount(row[0], line, 1, settings.draws));
        // Cells 0 and 1 are draw and replicate, then come the value texts. With two uncertain
        // values these are cells 2 and 3, status is 4, message 5, generations 6, converged 7, and
        // the outcomes start at 8.
        const std::vector<std::string> texts(row.begin() + 2, row.begin() + 2 + static_cast<std::ptrdiff_t>(values));
        std::size_t at = 2 + values;
        const TRunStatus status = ReadStatus(row[at++], line);
        const std::string &message = row[at++];
        // The highest draw read so far, or 0 at the start. Both lists grow in ascending order, so
        // their last entries suffice.
        const std::size_t before = result.runs.empty() && result.refused.empty()
                                       ? 0
                                       : std::max(result.runs.empty() ? 0 : result.runs.back().draw,
                                                  result.refused.empty() ? 0 : result.refused.back().draw);
        // A refused draw has one row and no run, so its replicate, generations, converged and
        // outcome cells are not read.
        if (status == TRunStatus::Refused) {
            if (draw <= before)
                Fail(line, "the draws are not in order");
            result.refused.push_back({draw, texts, message});
            continue;
        }
        TUncertaintyRun run{draw, static_cast<int>(ReadCount(row[1], line, 1, settings.replicates)), texts, status,
                            message};
        const TUncertaintyRun *last = result.runs.empty() ? nullptr : &result.runs.back();
        // A new draw must begin with replicate 1, and a further run of the same draw must have the
        // next replicate. After draw 3, replicate 2, either replicate 3 of draw 3 or replicate 1
        // of a later draw may follow. Draws may be skipped, because a shard holds only some of
        // them.
        const bool next = draw > before ? run.replicate == 1
                                        : last && last->draw == draw && run.replicate == last->replicate + 1;
        if (!next)
            Fail(line, "the draws are not in order");
        run.generations = static_cast<int>(ReadCount(row[at++], line, 0, std::numeric_limits<int>::max()));
        run.converged = ReadFlag(row[at++], line);
        for (double &value : run.values)
            value = ReadNumber(row[at++], line);
        result.runs.push_back(std::move(run));
    }
    result.statistics = DescribeUncertainty(settings, result.runs, result.refused.size());
    return result;
}

} // namespace FileFormat

using namespace FileFormat;

// Writes the only one of the three tables that ReadUncertainty accepts; its column check turns the
// other two away.
void WriteUncertainty(std::ostream &out, const TUncertaintyResult &result)
{
    WriteHeader(out, UncertaintyHeader(result));
    WriteTableRows(out, DrawTable(Borrowed(result)));
}

void WriteUncertaintySummaries(std::ostream &out, const TUncertaintyResult &result)
{
    WriteHeader(out, UncertaintyHeader(result));
    WriteTableRows(out, UncertaintySummaryTable(Borrowed(result)));
}

void WriteUncertaintyCorrelations(std::ostream &out, const TUncertaintyResult &result)
{
    WriteHeader(out, UncertaintyHeader(result));
    WriteTableRows(out, CorrelationTable(Borrowed(result)));
}

// Reads every shard in full, then puts their draws together and writes them as one study. The
// files may come in any order, as the runs are sorted afterwards. Errors in reading a file are
// thrown again with its name in front, or "file 2" for the second if no name was given.
std::string MergeUncertaintyShards(const std::vector<std::string> &shardTexts, const std::vector<std::string> &names)
{
    const auto which = [&](std::size_t i) {
        return (i < names.size() ? names[i] : "file " + std::to_string(i + 1)) + ": ";
    };
    if (shardTexts.empty())
        throw TStudyFileError("no shard files to merge");
    TUncertaintyResult merged;
    for (std::size_t i = 0; i < shardTexts.size(); ++i) {
        TUncertaintyResult shard;
        try {
            const TTable table = ReadTable(shardTexts[i]);
            if (table.Kind() != KindRow(TStudyKind::Uncertainty).word)
                throw TStudyFileError("not an uncertainty study");
            shard = ReadUncertainty(table);
        } catch (const TStudyFileError &error) {
            throw TStudyFileError(which(i) + error.what());
        }
        TUncertaintySettings same = shard.settings;
        same.shard = merged.settings.shard;
        const auto &a = same;
        const auto &b = merged.settings;
        // Everything but the shard must agree. For the first file the comparison is made against
        // empty settings and its outcome is not used.
        const bool alike = a.form == b.form && a.varied == b.varied && a.records == b.records && a.draws == b.draws
                           && a.seed == b.seed && a.replicates == b.replicates && a.targets == b.targets
                           && a.summaryFrom == b.summaryFrom;
        if (i == 0)
            merged.settings = shard.settings;
        else if (!alike)
            throw TStudyFileError(which(i) + "not a shard of the same study as "
                                  + which(0).substr(0, which(0).size() - 2));
        std::ranges::move(shard.runs, std::back_inserter(merged.runs));
        std::ranges::move(shard.refused, std::back_inserter(merged.refused));
    }
    // Must precede the writing, or the header would call the merged study a shard.
    merged.settings.shard = {};
    // DrawRows merges two ascending lists, and ReadUncertainty demands ascending draws and
    // replicates, so both lists must be in order before they are written.
    std::ranges::stable_sort(merged.runs, {}, [](const TUncertaintyRun &run) { return std::pair(run.draw, run.replicate); });
    std::ranges::sort(merged.refused, {}, &TRefusedDraw::draw);
    // Every draw once: by its runs or as refused.
    std::vector<int> seen(static_cast<std::size_t>(merged.settings.draws) + 1, 0);
    // Only replicate 1 counts, so a draw with three replicates adds 1, not 3. ReadUncertainty lets
    // no draw begin without replicate 1 or exceed the number of draws, which keeps the index
    // within the vector; entry 0 stays unused and is skipped below.
    for (const TUncertaintyRun &run : merged.runs)
        seen[run.draw] += run.replicate == 1;
    for (const TRefusedDraw &refused : merged.refused)
        ++seen[refused.draw];
    for (std::size_t draw = 1; draw < seen.size(); ++draw) {
        if (seen[draw] == 0)
            throw TStudyFileError("draw " + std::to_string(draw) + " of " + std::to_string(merged.settings.draws)
                                  + " is in none of the files");
        if (seen[draw] > 1)
            throw TStudyFileError("draw " + std::to_string(draw) + " is in more than one file");
    }
    // The statistics of the single shards are dropped and computed again from all the runs
    // together.
    merged.statistics = DescribeUncertainty(merged.settings, merged.runs, merged.refused.size());
    std::ostringstream out;
    WriteUncertainty(out, merged);
    return std::move(out).str();
}

} // namespace Studies
