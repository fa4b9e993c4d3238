// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "Ecoform/form/QuotedText.h"
#include "StudyFileKinds.h"

namespace Studies::FileFormat {

namespace {

// Writes and reads the header settings and result texts of a study that weighs its runs against
// targets: the replicates, the generation summaries start from, the targets and the shortfalls.
// Writers and readers share the keys below, so a key changed here changes both sides, and files
// written earlier no longer match. The summary generation and the targets are left out when they
// hold their defaults, and their readers take a missing line as that default. Both also go into
// the header's command as options.
constexpr std::string_view SummaryFromKey = "summaries from generation";
constexpr std::string_view ReplicatesKey = "replicates";
constexpr std::string_view TargetsKey = "targets";

// The pointer leads into the table and is good only while the table lives unchanged. With a key
// given twice, the first one counts.
const std::string *OptionalSetting(const TTable &table, std::string_view key)
{
    for (const auto &[name, value] : table.header.settings)
        if (name == key)
            return &value;
    return nullptr;
}

} // namespace

std::pair<std::string, std::string> ReplicatesLine(int replicates)
{
    return {std::string(ReplicatesKey), std::to_string(replicates)};
}

// Unlike the two optional settings, this line is read without first asking whether it is there.
int ReadReplicatesLine(const TTable &table)
{
    return static_cast<int>(ReadSettingCount(table, ReplicatesKey, 1, MaxReplicates));
}

void AddSummaryFrom(THeader &header, int summaryFrom)
{
    // The default leaves no trace in the header, and ReadSummaryFrom gives it back for the missing
    // line.
    if (summaryFrom == ReportSummaryFrom)
        return;
    AddOption(header.command, OptionNames::SummaryFrom, std::to_string(summaryFrom));
    header.settings.emplace_back(SummaryFromKey, std::to_string(summaryFrom));
}

int ReadSummaryFrom(const TTable &table)
{
    if (!OptionalSetting(table, SummaryFromKey))
        return ReportSummaryFrom;
    return static_cast<int>(ReadSettingCount(table, SummaryFromKey, ReportSummaryFrom, GeneEng::MaxGeneration));
}

void AddTargets(THeader &header, const std::vector<double> &targets)
{
    if (targets.empty())
        return;
    std::string list;
    // Each target becomes an option of its own in the command, while the settings get a single
    // line: two targets make two options and one list parted by a space.
    for (double target : targets) {
        AddOption(header.command, OptionNames::Target, Number(target));
        if (!list.empty())
            list += ' ';
        list += Number(target);
    }
    header.settings.emplace_back(TargetsKey, list);
}

std::vector<double> ReadTargets(const TTable &table)
{
    std::vector<double> targets;
    const std::string *list = OptionalSetting(table, TargetsKey);
    if (!list)
        return targets;
    std::string_view rest = *list;
    // For "50 100" the first pass reads 50 and leaves "100"; the second finds no space, takes the
    // whole rest and empties it, which ends the loop.
    while (!rest.empty()) {
        const auto space = rest.find(' ');
        const double target = ReadNumber(rest.substr(0, space), 0);
        // This turns away infinities as well as NaN, the same rule CheckTargets applies.
        if (!std::isfinite(target))
            throw TStudyFileError("a target is not a number");
        targets.push_back(target);
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    return targets;
}

std::string BelowName(double target) { return "below_" + Number(target); }

std::string ShortfallName(const TShortfall &shortfall)
{
    return std::string(NeName(shortfall.summary)) + "_" + BelowName(shortfall.target);
}

// ReadShortfallText takes this wording apart by its separators, so the two must change together.
std::string ShortfallText(const TShareBelow &share)
{
    return std::to_string(share.below) + " of " + std::to_string(share.counted) + ", share " + Number(share.share)
           + ", 95 % interval " + Number(share.low) + " to " + Number(share.high);
}

TShareBelow ReadShortfallText(std::string_view text)
{
    const std::string usage = "a shortfall is 'B of N, share S, 95 % interval L to H', not " + Ecoform::QuotedText(text);
    const auto of = text.find(" of ");
    const auto share = text.find(", share ");
    const auto interval = text.find(", 95 % interval ");
    const auto to = text.find(" to ");
    // All four separators must be present and in this order; otherwise the unsigned lengths
    // computed below would wrap round.
    if (of == std::string_view::npos || share == std::string_view::npos || interval == std::string_view::npos
        || to == std::string_view::npos || !(of < share && share < interval && interval < to))
        throw TStudyFileError(usage);
    TShareBelow read;
    const auto count = [&](std::string_view cell) {
        const double value = ReadNumber(cell, 0);
        // Written as a negation so that NaN fails too; a count such as 2.5 fails the comparison
        // with its floor.
        if (!(value >= 0) || value != std::floor(value))
            throw TStudyFileError(usage);
        return static_cast<std::size_t>(value);
    };
    read.below = count(text.substr(0, of));
    // The numbers added are the separators' lengths: 4 for " of ", 8 for ", share ", 16 for ", 95
    // % interval " and 4 for " to ". In "3 of 20, share 0.15, ..." the first two lie at 1 and 7,
    // so the count is the 7 - 1 - 4 = 2 characters from 5 on, "20".
    read.counted = count(text.substr(of + 4, share - of - 4));
    read.share = ReadNumber(text.substr(share + 8, interval - share - 8), 0);
    read.low = ReadNumber(text.substr(interval + 16, to - interval - 16), 0);
    read.high = ReadNumber(text.substr(to + 4), 0);
    // Only the counts are held against each other; the share and its interval are taken as
    // written, not worked out again.
    if (read.below > read.counted)
        throw TStudyFileError(usage);
    return read;
}

} // namespace Studies::FileFormat
