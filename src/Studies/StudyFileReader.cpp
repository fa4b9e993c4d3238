// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "Ecoform/form/QuotedText.h"
#include "Ecoform/report/TableNumbers.h"
#include "StudyFileKinds.h"
#include "StudyKinds.h"

namespace Studies {

namespace FileFormat {

std::string SummaryText(const TSummaryStatistics &summary, double divisor)
{
    return "mean " + Number(summary.mean / divisor) + ", median " + Number(summary.median / divisor) + ", q2.5 "
           + Number(summary.q2_5 / divisor) + ", q97.5 " + Number(summary.q97_5 / divisor);
}

TSummaryStatistics ReadSummaryText(std::string_view text)
{
    TSummaryStatistics summary;
    const std::pair<std::string_view, double *> parts[] = {
        {"mean ", &summary.mean}, {", median ", &summary.median}, {", q2.5 ", &summary.q2_5}, {", q97.5 ", &summary.q97_5}};
    std::size_t at = 0;
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        const auto &[word, value] = parts[i];
        if (at > text.size() || text.substr(at, word.size()) != word)
            throw TStudyFileError("a summary is 'mean X, median X, q2.5 X, q97.5 X', not " + Ecoform::QuotedText(text));
        at += word.size();
        const std::size_t end = i + 1 < std::size(parts) ? text.find(',', at) : text.size();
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
            if (!columns.empty() && table.columns.size() >= columns.size()
                && std::equal(columns.begin(), columns.end(), table.columns.begin()))
                throw TStudyFileError("this is the --" + std::string(output.name) + " table of a " + kind
                                      + " study, which holds not all of it; the table of --"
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
    try {
        if (!shardTexts.empty())
            kind = FileFormat::ReadTable(shardTexts.front()).Kind();
    } catch (const TStudyFileError &) {
    }
    if (kind == KindRow(TStudyKind::Uncertainty).word)
        return MergeUncertaintyShards(shardTexts, names);
    return MergeSweepShards(shardTexts, names);
}

} // namespace Studies
