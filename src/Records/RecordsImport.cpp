// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordsImport.h"

#include <algorithm>

#include "Ecoform/files/FileError.h"
#include "Ecoform/form/QuotedText.h"
#include "Ecoform/form/FormControls.h"
#include "FieldRecords.h"
#include "Sha256.h"

namespace Records {

namespace {

using Ecoform::QuotedText;

// Takes an import from two file names to a finished table of estimates, or to a refusal with its
// messages. ImportRecords reads both files, settles what bad rows and requested seasons mean,
// samples the records by season, estimates each season and the mean over them, resamples, types
// the mean into a form and only then builds the rows. The order matters: the rows quote the
// bootstrap's errors and the form's answers. The small helpers word the notes and messages, and an
// empty note stands for nothing to say.
void Append(std::string &note, const std::string &more)
{
    if (!more.empty())
        note += (note.empty() ? "" : "; ") + more;
}

std::string StandardErrorNote(const TStandardError &error, int resamples)
{
    // Silent when no resamples were asked for or when all of them counted; 990 of 1000 gives "se
    // from 990 of 1000 resamples".
    if (resamples == 0 || error.resamples == resamples)
        return {};
    return "se from " + std::to_string(error.resamples) + " of " + std::to_string(resamples) + " resamples";
}

// What the form made of an estimate over all seasons.
std::string FormNote(const TEstimatesForm &form, std::size_t parameter)
{
    const TTyping &typing = form.Typing();
    if (typing.typed[parameter].empty())
        return "not typed: the form keeps " + form.FormText(parameter);
    // An empty optional equals no parameter, so a form that refused nothing falls through to the
    // empty note.
    if (typing.refused == parameter)
        return "refused: " + form.Refusal();
    // With parameter 2 refused, parameters 3 and up get this note, while 0 and 1 passed their
    // checks and get none.
    if (typing.refused && *typing.refused < parameter)
        return "not checked: the form refused "
               + std::string(Ecoform::EditSymbol(Parameters[*typing.refused])) + " first";
    return {};
}

std::vector<std::string> BadRowMessages(const std::vector<TBadRow> &rows)
{
    std::vector<std::string> messages;
    for (std::size_t i = 0; i < rows.size() && i < MostBadRowsNamed; ++i)
        messages.push_back(BadRowMessage(rows[i]));
    // With 25 bad rows, 20 are named and this last line counts the other 5.
    if (rows.size() > MostBadRowsNamed)
        messages.push_back("and " + BadRowsText(rows.size() - MostBadRowsNamed) + " more");
    return messages;
}

std::optional<std::string> ReadFile(Ecoform::TFileSystem &files, const std::string &name, std::string &text)
{
    // A result of 0 means the file was read; other values are errno codes.
    if (const int error = files.ReadAll(name, text))
        return QuotedText(name) + ": " + Ecoform::MessageForErrno(error);
    return std::nullopt;
}

} // namespace

std::string FormState(const TEstimatesForm &form)
{
    return (form.RunEnabled() ? "Run enabled: " : "Run button disabled: ") + form.PhiValues();
}

std::variant<TRecordsImport, TImportRefusal> ImportRecords(const TRecordsRequest &request,
                                                            Ecoform::TFileSystem &files, std::stop_token stop)
{
    std::string breedersText, offspringText;
    // The pairs hold pointers so that the loop fills the two strings above. The breeders file
    // comes first, and its failure is the one reported when neither can be read.
    for (const auto &[name, text] : {std::pair{&request.breeders, &breedersText},
                                     std::pair{&request.offspring, &offspringText}})
        if (const auto problem = ReadFile(files, *name, *text))
            return TImportRefusal{TImportRefusal::TKind::Unreadable, {*problem}};

    TFieldRecords records = ReadFieldRecords(breedersText, request.breeders, offspringText, request.offspring);
    // Skipping covers single rows only: a problem with a whole file refuses the import even when
    // the request skips bad rows, and the hint about the option is then left out.
    if (!records.badRows.empty() && (!request.skipBadRows || AnyWholeFile(records.badRows))) {
        std::vector<std::string> messages = BadRowMessages(records.badRows);
        if (!AnyWholeFile(records.badRows))
            messages.push_back("nothing imported: " + BadRowsText(records.badRows.size())
                               + " (--skip-bad-rows leaves them out)");
        return TImportRefusal{TImportRefusal::TKind::BadRows, std::move(messages)};
    }
    if (records.seasons.empty())
        return TImportRefusal{TImportRefusal::TKind::BadRows,
                              {QuotedText(request.breeders) + ": no breeders: nothing to estimate from"}};

    std::vector<TSeasonSample> all = SeasonSamples(records);
    std::vector<TSeasonSample> samples;
    // Each requested season is checked before one is picked, so a misspelt name refuses the import
    // and does not quietly shrink it.
    for (const std::string &season : request.seasons)
        if (std::ranges::find(records.seasons, season) == records.seasons.end())
            return TImportRefusal{TImportRefusal::TKind::Usage,
                                  {"--season " + QuotedText(season) + ": " + QuotedText(request.breeders)
                                   + " has no breeders in that season"}};
    // Walking all the samples keeps their own order, and a season requested twice is still used
    // once.
    for (TSeasonSample &sample : all)
        if (request.seasons.empty() || std::ranges::find(request.seasons, sample.season) != request.seasons.end())
            samples.push_back(std::move(sample));

    TRecordsImport result;
    result.request = request;
    result.breeders = {request.breeders, Sha256Hex(breedersText)};
    result.offspring = {request.offspring, Sha256Hex(offspringText)};
    result.skippedRows = records.badRows.size();

    std::vector<TEstimates> estimates;
    std::vector<std::array<std::string, ParameterCount>> notes;
    // Gathers the groups of every used season, for the notes on the pooled estimates only; the
    // pooled values are means of the season estimates, not estimates from these groups.
    TSeasonSample merged;
    for (const TSeasonSample &sample : samples) {
        result.seasons.push_back(sample.season);
        std::vector<const TGroupSample *> groups;
        for (const TGroupSample &group : sample.groups) {
            groups.push_back(&group);
            merged.groups.push_back(group);
        }
        estimates.push_back(EstimateSeason(groups));
        notes.push_back(SeasonNotes(sample, estimates.back()));
    }
    const TEstimates pooled = MeanOverSeasons(estimates);
    const std::array<std::string, ParameterCount> pooledNotes = SeasonNotes(merged, pooled);
    result.bootstrap = RunBootstrap(samples, request.resamples, request.seed, stop);
    // Checked after the bootstrap because a stop may have cut it short; its partial results are
    // dropped with everything else.
    if (stop.stop_requested())
        return TImportRefusal{TImportRefusal::TKind::Stopped, {"the import was stopped"}};
    result.form = std::make_unique<TEstimatesForm>(files, ValuesOf(pooled));

    // For two seasons, each parameter gives three rows: the first season, the second, then all.
    // Index j means the same season in samples, estimates, notes and perSeason.
    for (std::size_t i = 0; i < ParameterCount; ++i) {
        for (std::size_t j = 0; j < samples.size(); ++j) {
            const TStandardError error = result.bootstrap.perSeason[j][i].Error();
            TEstimateRow row{i, samples[j].season, estimates[j][i].value, error.value,
                             estimates[j][i].observations, {}, notes[j][i]};
            Append(row.note, StandardErrorNote(error, request.resamples));
            result.rows.push_back(std::move(row));
        }
        const TStandardError error = StandardError(result.bootstrap.overSeasons, i);
        TEstimateRow row{i, AllSeasons, pooled[i].value, error.value, pooled[i].observations,
                         result.form->Typing().typed[i], pooledNotes[i]};
        // A parameter with a value in 2 of 3 seasons is noted as "mean of 2 of 3 seasons"; with a
        // value in none or in all of them there is nothing to add.
        const auto seasonsWithValue =
            std::ranges::count_if(estimates, [i](const TEstimates &season) { return season[i].value.has_value(); });
        if (seasonsWithValue > 0 && static_cast<std::size_t>(seasonsWithValue) < samples.size())
            Append(row.note, "mean of " + std::to_string(seasonsWithValue) + " of " + std::to_string(samples.size())
                                 + " seasons");
        Append(row.note, StandardErrorNote(error, request.resamples));
        Append(row.note, FormNote(*result.form, i));
        result.rows.push_back(std::move(row));
    }
    return result;
}

} // namespace Records
