// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <thread>
#include <utility>

#include "Ecoform/form/QuotedText.h"
#include "StudyFileKinds.h"
#include "StudyKinds.h"
#include "StudyTables.h"

namespace Studies {

namespace FileFormat {

namespace {

// Stands for a missing number. It compares unequal even to itself, so it has to be tested with
// std::isnan.
constexpr double NA = std::numeric_limits<double>::quiet_NaN();


// The names come from the same PointColumns as the cells, so heading and rows cannot drift apart.
// They depend on the settings, which must therefore be complete before this is called.
std::vector<std::string> SweepColumns(const TSweepSettings &settings)
{
    std::vector<std::string> names;
    for (const TColumn<TSweepPoint> &column : PointColumns(settings))
        names.push_back(column.head.name);
    return names;
}

// Files written before the counts had columns have none of them.
std::vector<std::string> WithoutCounts(std::vector<std::string> columns)
{
    std::erase_if(columns, [](const std::string &name) { return name == "stopped" || name == "failed"; });
    return columns;
}

// Takes the cells from left to right, with at as the next one, so the steps must follow the column
// order of PointColumns. The positions are right because ReadSweep has compared the column names
// before it reads a row.
TSweepPoint ReadPoint(const std::vector<std::string> &row, std::size_t line, const TSweepSettings &settings,
                      std::size_t points, bool withCounts)
{
    TSweepPoint point;
    std::size_t at = 0;
    for (; at < settings.axes.size(); ++at)
        point.texts.push_back(row[at]);
    const std::string &status = row[at++];
    int found = 0;
    // Relies on Refused being the last status: the search runs from 0 up to it, and stopping one
    // past it means that no name matched.
    while (found <= static_cast<int>(TRunStatus::Refused) && StatusName(static_cast<TRunStatus>(found)) != status)
        ++found;
    if (found > static_cast<int>(TRunStatus::Refused))
        Fail(line, "no status is called " + Ecoform::QuotedText(status));
    point.run.status = static_cast<TRunStatus>(found);
    const bool refused = point.run.status == TRunStatus::Refused;
    if (withCounts) {
        // NA: a point read from a file that kept no counts, written again.
        if (!refused && !(row[at] == "NA" && row[at + 1] == "NA")) {
            // Neither count can exceed the number of replicates each point was run with.
            const auto count = [&](const std::string &text) {
                return static_cast<std::size_t>(ReadCount(text, line, 0, settings.replicates));
            };
            point.counts = TReplicateCounts{count(row[at]), count(row[at + 1])};
        }
        // Steps over both count cells whether or not they were read.
        at += 2;
    }
    point.run.message = row[at++];
    if (refused) {
        // Nothing ran, so the generations and converged cells hold no figures to read.
        at += 2;
    } else {
        point.run.generations = static_cast<int>(ReadCount(row[at++], line, 0, std::numeric_limits<int>::max()));
        point.run.converged = ReadFlag(row[at++], line);
    }
    for (TNe ne : AllNe) {
        // One replicate has a single figure for each Ne, kept in run.ne. Several have one cell for
        // each statistic in SummaryNames, stored through its member pointer, and then run.ne is
        // not in the file.
        if (settings.replicates == 1)
            At(point.run.ne, ne) = ReadNumber(row[at++], line);
        else
            for (const TSummaryName &summary : SummaryNames)
                point.summaries[static_cast<int>(ne)].*summary.statistic = ReadNumber(row[at++], line);
    }
    // With several replicates nothing above has set run.ne, so a refused point gets its missing
    // values here.
    if (refused)
        point.run.ne = {NA, NA, NA};
    point.census = ReadNumber(row[at], line);
    // Steps over N, just read, and the NeCount ratios to it. These are derived figures that
    // writing works out again; CheckPointCells is what compares them with the file.
    at += 1 + NeCount;
    // The file counts points from 1 and the index from 0. The lower bound of 1 keeps the
    // subtraction from wrapping round.
    point.index = static_cast<std::size_t>(ReadCount(row[at++], line, 1, static_cast<long long>(points))) - 1;
    if (!refused)
        for (double target : settings.targets)
            for (TNe ne : AllNe) {
                // The cells run target by target, with one share for each Ne inside. The rest of
                // the share's fields are not in the file and keep their defaults.
                TShortfall &shortfall = point.shortfalls.emplace_back(TShortfall{target, ne, {}});
                shortfall.share.share = ReadNumber(row[at++], line);
            }
    return point;
}

} // namespace

// The shard is left out on purpose of the comparison in MergeSweepShards: shards of one sweep must
// have the same header text to the letter. Anything added here that differs between shards would
// make them unmergeable.
THeader SweepHeader(const TSweepSettings &settings)
{
    THeader header{std::string(KindRow(TStudyKind::Sweep).word), settings.form, {}};
    for (const TSweepAxis &axis : settings.axes) {
        // The command line gets the axis through ShellWord, while the settings line keeps it as
        // given, because ReadSweep passes that line straight to ParseSweepAxis.
        header.command.append(" ").append(ShellWord(axis.name + "=" + axis.values));
        header.settings.emplace_back("axis", axis.name + "=" + axis.values);
    }
    if (settings.replicates != 1)
        AddOption(header.command, OptionNames::Replicates, std::to_string(settings.replicates));
    // This is the full grid's count, not the shard's; ReadSweep checks it against the axes, and it
    // bounds the point numbers.
    header.settings.emplace_back("points", std::to_string(SweepPointCount(settings)));
    header.settings.push_back(ReplicatesLine(settings.replicates));
    AddSummaryFrom(header, settings.summaryFrom);
    AddTargets(header, settings.targets);
    return header;
}

TSweepResult ReadSweep(const TTable &table)
{
    TSweepResult result;
    result.settings.form = table.header.form;
    // The order of the axis lines is the order of the axes, and with two of them the first varies
    // slowest.
    for (const auto &[key, value] : table.header.settings) {
        if (key != "axis")
            continue;
        auto axis = ParseSweepAxis(value);
        if (const auto *message = std::get_if<std::string>(&axis))
            throw TStudyFileError(*message);
        result.settings.axes.push_back(std::move(std::get<TSweepAxis>(axis)));
    }
    if (result.settings.axes.empty() || result.settings.axes.size() > 2)
        throw TStudyFileError("a sweep has one or two axes");
    result.settings.replicates = ReadReplicatesLine(table);
    result.settings.summaryFrom = ReadSummaryFrom(table);
    result.settings.targets = ReadTargets(table);
    const auto points = static_cast<std::size_t>(
        ReadSettingCount(table, "points", 1, std::numeric_limits<long long>::max()));
    // Comes before the rows, since their point numbers are checked against this count and then
    // split over the axes.
    if (points != SweepPointCount(result.settings))
        throw TStudyFileError("its points do not agree with its axes");
    const std::vector<std::string> columns = SweepColumns(result.settings);
    // True when the columns are exactly those written now. Otherwise the table may lack just the
    // two count columns, and that only with several replicates. The heading is the line before the
    // first row, hence firstRowLine - 1 in the message.
    const bool withCounts = table.columns == columns;
    if (!withCounts && (result.settings.replicates == 1 || table.columns != WithoutCounts(columns)))
        Fail(table.firstRowLine - 1, "not the columns of this sweep");
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const std::size_t line = table.firstRowLine + i;
        result.points.push_back(ReadPoint(table.rows[i], line, result.settings, points,
                                          withCounts && result.settings.replicates > 1));
        // Strictly increasing, so a point listed twice is caught here as well as one out of place.
        if (i > 0 && result.points[i].index <= result.points[i - 1].index)
            Fail(line, "the points are not in order");
        // A value typed that is not the one of the point's number would be
        // shown and merged as that point's.
        const std::vector<std::string> typed = SweepPointTexts(result.settings, result.points[i].index);
        for (std::size_t axis = 0; axis < typed.size(); ++axis)
            if (result.points[i].texts[axis] != typed[axis])
                Fail(line, "its " + result.settings.axes[axis].name + " is " +
                               Ecoform::QuotedText(result.points[i].texts[axis]) + ", where its point gives " +
                               Ecoform::QuotedText(typed[axis]));
    }
    return result;
}

} // namespace FileFormat

using namespace FileFormat;

void WriteSweep(std::ostream &out, const TSweepResult &result) { WriteSweep(out, result, 1); }

void WriteSweep(std::ostream &out, const TSweepResult &result, unsigned threads)
{
    WriteHeader(out, SweepHeader(result.settings));
    const TColumns<TSweepPoint> columns = PointColumns(result.settings);
    WriteRow(out, SweepColumns(result.settings));
    const std::vector<TSweepPoint> &points = result.points;
    // hardware_concurrency may return 0 when it cannot tell, and at least one worker is needed to
    // format anything.
    const unsigned workers = threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
    // Each worker formats one run of rows at a time, and the runs go out in
    // order; a few megabytes are held at once whatever the sweep's size.
    constexpr std::size_t RowsAtOnce = 16384;
    std::vector<std::string> runs(workers);
    // A pass covers workers * RowsAtOnce rows. With 4 workers that is 65536, so for 100000 points
    // the second pass starts there: worker 2 formats rows 98304 to 99999 and worker 3 is not
    // started.
    for (std::size_t start = 0; start < points.size(); start += workers * RowsAtOnce) {
        // Each worker builds its rows in a buffer of its own: buffers side by
        // side would share cache lines.
        const auto format = [&](unsigned worker) {
            const std::size_t from = std::min(points.size(), start + worker * RowsAtOnce);
            const std::size_t to = std::min(points.size(), from + RowsAtOnce);
            TRows rows(std::move(runs[worker]));
            for (std::size_t i = from; i < to; ++i) {
                AppendRow(rows, columns, points[i], i);
                rows.End();
            }
            runs[worker] = rows.Take();
        };
        {
            // The jthreads join when this vector is destroyed at the end of the block, so the
            // buffers are complete before they are written below. The calling thread does worker
            // 0's share meanwhile.
            std::vector<std::jthread> helpers;
            for (unsigned worker = 1; worker < workers && start + worker * RowsAtOnce < points.size(); ++worker)
                helpers.emplace_back(format, worker);
            format(0);
        }
        for (std::string &run : runs) {
            out.write(run.data(), static_cast<std::streamsize>(run.size()));
            // Clearing also matters for a worker that the last pass does not start: its buffer
            // would otherwise still hold the rows of the pass before, and they would be written
            // twice.
            run.clear();
        }
    }
}

void RunSweepInto(std::string &text, const TSweepSettings &settings, const TStudyControl &control)
{
    // The header waits for the first batch, so settings or a base form that RunSweep refuses leave
    // the caller's text as it was.
    bool started = false;
    const auto start = [&] {
        std::ostringstream header;
        WriteHeader(header, SweepHeader(settings));
        WriteRow(header, SweepColumns(settings));
        text.append(header.view());
        started = true;
    };
    // One row a slot of the batch; the slots keep their room from batch to
    // batch, so that after the first no row allocates.
    std::vector<std::string> rows;
    std::size_t batchFirst = 0;
    const TColumns<TSweepPoint> columns = PointColumns(settings);
    const auto begin = [&](std::size_t first, std::size_t count) {
        if (!started)
            start();
        batchFirst = first;
        // The slots only grow. After a shorter batch the ones past its count hold old rows, which
        // end passes over by looping to count.
        if (rows.size() < count)
            rows.resize(count);
    };
    const auto keep = [&](std::size_t k, TSweepPoint &&point) {
        // k counts over the whole shard and the slots over one batch: in a batch from 100, point
        // 120 goes to slot 20. Each k has its own slot, so the workers need no lock.
        std::string &slot = rows[k - batchFirst];
        TRows row(std::move(slot));
        AppendRow(row, columns, point, point.index);
        row.End();
        slot = row.Take();
    };
    const auto end = [&](std::size_t first, std::size_t count) {
        std::size_t size = 0;
        for (std::size_t i = 0; i < count; ++i)
            size += rows[i].size();
        // Room for the rest as long as these rows, and a little: growing a
        // hundred megabytes by doubling copies them over and over while the
        // workers wait.
        if (first == 0) {
            // The first batch's mean row length, rounded down, stands for the rest, with 8 bytes a
            // row to spare: 8050 bytes in 100 rows and 1000 points in the shard make 80 * 1000 +
            // 8000 = 88000. A low guess costs another growth, not correctness.
            const std::size_t points = SweepShardPointCount(settings);
            text.reserve(text.size() + size / count * points + points * 8);
        }
        // The workers finish in no fixed order; appending by slot puts the rows back in index
        // order.
        for (std::size_t i = 0; i < count; ++i)
            text.append(rows[i]);
    };
    RunSweep(settings, control, {begin, keep, end});
    // A shard that has no points gets no batch, and still needs its header and column line to be a
    // readable file.
    if (!started)
        start();
}

namespace {

// The merge writes every point again from what it read: a cell that the
// point does not give (a figure the merge recomputes, the NA of a figure
// that a refused or failed point has not, a swept value that is not the
// one of the point's number) would be lost or changed unseen.
void CheckPointCells(const TTable &table, const TSweepResult &shard)
{
    // Formats each point as the merge would and compares the result with the file's cells one by
    // one, so the merge refuses a shard instead of altering it silently.
    const TColumns<TSweepPoint> columns = PointColumns(shard.settings);
    TRows given;
    for (std::size_t i = 0; i < shard.points.size(); ++i) {
        TSweepPoint point = shard.points[i];
        point.texts = SweepPointTexts(shard.settings, point.index);
        AppendRow(given, columns, point, point.index);
        const std::string_view row = given.Text();
        std::size_t start = 0;
        for (std::size_t column = 0; column < columns.size(); ++column) {
            // The last cell has no tab after it: find gives npos, and the min turns that into the
            // end of the row.
            const std::size_t end = std::min(row.find('\t', start), row.size());
            const std::string_view cell = row.substr(start, end - start);
            const std::string &read = table.rows[i][column];
            if (read != cell)
                Fail(table.firstRowLine + i, "its " + columns[column].head.name + " is " + Ecoform::QuotedText(read)
                                                 + ", where its point gives " + Ecoform::QuotedText(cell));
            start = end + 1;
        }
        // Starts the next row afresh, reusing the buffer. The views row and cell point into the
        // old text and must not be used past here.
        given = TRows(given.Take());
    }
}

} // namespace

// Reads the shards in the order given, puts their points in index order, and accepts them only if
// they make up the full grid with each point there once. The files may come in any order.
std::string MergeSweepShards(const std::vector<std::string> &shardTexts, const std::vector<std::string> &names)
{
    const auto which = [&](std::size_t i) {
        // names may be shorter than shardTexts: a second file without a name is called "file 2".
        return (i < names.size() ? names[i] : "file " + std::to_string(i + 1)) + ": ";
    };
    if (shardTexts.empty())
        throw TStudyFileError("no shard files to merge");
    TSweepResult merged;
    std::string header;
    // Where each point came from, for the message about one that is there twice.
    std::vector<std::size_t> files;
    for (std::size_t i = 0; i < shardTexts.size(); ++i) {
        TTable table;
        TSweepResult shard;
        try {
            table = ReadTable(shardTexts[i]);
            if (table.Kind() != KindRow(TStudyKind::Sweep).word)
                throw TStudyFileError("not a sweep");
            shard = ReadSweep(table);
            CheckPointCells(table, shard);
        } catch (const TStudyFileError &error) {
            // Puts the file's name before the message, since the reader knows only lines and
            // cells. Other exceptions pass through unchanged.
            throw TStudyFileError(which(i) + error.what());
        }
        if (i == 0) {
            // The first file's settings serve for the merged sweep, as the header they were read
            // from must be the same in the other files.
            header = table.headerText;
            merged.settings = shard.settings;
        } else if (table.headerText != header) {
            // which(0) ends in a colon and a space, and the substr drops those two characters.
            throw TStudyFileError(which(i) + "not a shard of the same sweep as " + which(0).substr(0, which(0).size() - 2));
        }
        for (TSweepPoint &point : shard.points) {
            merged.points.push_back(std::move(point));
            // files runs parallel to merged.points. This is why positions are sorted below and not
            // the points themselves: both lists can still be looked up by the same i.
            files.push_back(i);
        }
    }
    std::vector<std::size_t> order(merged.points.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Being stable, the sort leaves equal indices in file order, so the second copy found below
    // comes from the later file, the one its message names.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return merged.points[a].index < merged.points[b].index;
    });
    const std::size_t total = SweepPointCount(merged.settings);
    std::vector<TSweepPoint> points;
    points.reserve(order.size());
    for (const std::size_t i : order) {
        // points holds exactly the indices 0 to size - 1 so far, so the next index must equal its
        // size. After 0, 1 another 1 is a duplicate and throws; a 3 shows that 2 is missing and
        // ends the loop.
        const std::size_t index = merged.points[i].index;
        if (index < points.size())
            throw TStudyFileError(which(files[i]) + "point " + std::to_string(index + 1) + " is in an earlier file too");
        if (index > points.size())
            break;
        points.push_back(std::move(merged.points[i]));
    }
    // Catches both a gap and points missing at the end. The size is the 0-based index of the first
    // missing point: with 0 and 1 present, the message names point 3.
    if (points.size() != total)
        throw TStudyFileError("point " + std::to_string(points.size() + 1) + " of " + std::to_string(total)
                              + " is in none of the files");
    merged.points = std::move(points);
    std::ostringstream out;
    WriteSweep(out, merged);
    return std::move(out).str();
}

} // namespace Studies
