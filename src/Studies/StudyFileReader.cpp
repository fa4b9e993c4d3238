// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "Ecoform/form/QuotedText.h"
#include "Ecoform/report/TableNumbers.h"
#include "StudyFileKinds.h"
#include "StudyKinds.h"

namespace Studies {

namespace FileFormat {

// Turns a study file's text back into results and converts the summary lines that such files hold.
// ReadStudyFile takes the text apart with ReadTable, looks up the study kind and hands the table
// to that kind's reader; MergeShards picks a merge by the kind of the first shard. SummaryText and
// ReadSummaryText both follow SummaryNames, so its names and order are part of the file format.
std::string SummaryText(const TSummaryStatistics &summary, double divisor)
{
    std::string text;
    for (const TSummaryName &name : SummaryNames)
        text.append(text.empty() ? "" : ", ").append(name.name).append(" ").append(Number(summary.*name.statistic / divisor));
    return text;
}

TSummaryStatistics ReadSummaryText(std::string_view text)
{
    TSummaryStatistics summary;
    std::size_t at = 0;
    for (std::size_t i = 0; i < std::size(SummaryNames); ++i) {
        const std::string word = (i == 0 ? "" : ", ") + std::string(SummaryNames[i].name) + " ";
        double *value = &(summary.*SummaryNames[i].statistic);
        // at is npos when the previous value had no comma after it. Testing it first reports a
        // missing summary as a TStudyFileError, where substr would throw out_of_range.
        if (at > text.size() || text.substr(at, word.size()) != word)
            throw TStudyFileError("a summary is 'mean X, median X, q2.5 X, q97.5 X', not " + Ecoform::QuotedText(text));
        at += word.size();
        // The last value takes the rest of the text, so anything trailing makes ReadNumber fail.
        const std::size_t end = i + 1 < std::size(SummaryNames) ? text.find(',', at) : text.size();
        *value = ReadNumber(text.substr(at, end - at), 0);
        at = end;
    }
    return summary;
}

long long ReadSettingCount(const TTable &table, std::string_view key, long long low, long long high)
{
    const auto value = Ecoform::ReadWholeNumber(table.Setting(key), low, high);
    if (!value)
        throw TStudyFileError("its " + std::string(key) + " is not a whole number from " + std::to_string(low) + " to "
                              + std::to_string(high));
    return *value;
}

} // namespace FileFormat

TStudyFile ReadStudyFile(std::string_view text)
{
    const FileFormat::TTable table = FileFormat::ReadTable(text);
    const std::string kind = table.Kind();
    if (const TStudyKindRow *row = KindNamed(kind)) {
        for (const TStudyOutput &output : row->outputs) {
            const std::vector<std::string> columns = output.columns ? output.columns() : std::vector<std::string>{};
            // A secondary table carries the same command as the main one and is told apart by its
            // leading columns; further columns may follow them. An empty list is skipped because
            // it would match every table.
            if (!columns.empty() && table.columns.size() >= columns.size()
                && std::equal(columns.begin(), columns.end(), table.columns.begin()))
                throw TStudyFileError("this is the --" + std::string(output.name) + " table of "
                                      + (std::string_view("aeiou").find(kind.front()) == std::string_view::npos ? "a " : "an ")
                                      + kind + " study, which holds not all of it; the table of --"
                                      + std::string(MainOutput) + " opens as the study");
        }
        return row->read(table);
    }
    throw TStudyFileError("no study is called " + Ecoform::QuotedText(kind));
}

} // namespace Studies

namespace Studies {

std::string MergeShards(const std::vector<std::string> &shardTexts, const std::vector<std::string> &names)
{
    // A first file that cannot be read is reported by the merge of sweeps,
    // which names it.
    std::string kind;
    // kind stays empty when there are no shards or the first cannot be read, and the call then
    // falls through to MergeSweepShards. front() needs the check for an empty vector.
    try {
        if (!shardTexts.empty())
            kind = FileFormat::ReadTable(shardTexts.front()).Kind();
    } catch (const TStudyFileError &) {
    }
    // Only an uncertainty study has its own branch; every other kind goes to the merge of sweeps.
    if (kind == KindRow(TStudyKind::Uncertainty).word)
        return MergeUncertaintyShards(shardTexts, names);
    return MergeSweepShards(shardTexts, names);
}

} // namespace Studies
