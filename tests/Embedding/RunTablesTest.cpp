// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "Batch/BatchRun.h"
#include "Ecoform/report/NumberText.h"
#include "Ecoform/report/TableNumbers.h"
#include "Embedding/DataTable.h"
#include "Embedding/RunTables.h"
#include "testsupport/TMemoryFileSystem.h"

namespace {

using Embedding::TParameterChange;

// Both sides of the comparison pass through this function, so values are compared in the form the
// table prints. Infinity of either sign becomes "Inf" before TableNumber is asked.
std::string CellText(const Embedding::TDataColumn &column, std::size_t row)
{
    const double value = column.numbers[row];
    return std::isinf(value) ? "Inf" : Ecoform::TableNumber(value);
}

// The runner's --tsv of the same changes, read back.
Embedding::TDataTable RunnerTable(const std::vector<Batch::TFormChange> &changes, int runs)
{
    Ecoform::TMemoryFileSystem files;
    Batch::TRunRequest request;
    request.output = Batch::TOutputForm::Table;
    request.runs = runs;
    request.changes = changes;
    std::ostringstream out, err;
    // EXPECT and not ASSERT, because the fatal macros return without a value and cannot be used in
    // a function that returns one.
    EXPECT_EQ(Batch::RunBatch(request, files, out, err), Batch::Success) << err.str();
    return Embedding::ReadTabSeparated(out.str());
}

TEST(RunTables, EveryValueIsTheRunnersTableCellToTheLastDigit)
{
    using Ecoform::TCheck;
    using Ecoform::TEdit;
    // Each case states the same changes twice, by parameter name for RunParameters and as form
    // edits for the runner. The two lists must be kept in step. The last case is stochastic with 3
    // runs, so both sides must also draw the same random numbers.
    const struct {
        std::vector<TParameterChange> changes;
        std::vector<Batch::TFormChange> runner;
        int runs;
    } cases[] = {
        {{}, {}, 1},
        {{{"n", std::string("3")}, {"df", std::string("0.1")}},
         {Batch::TSetEdit{TEdit::Females, "3"}, Batch::TSetEdit{TEdit::FemaleDispersal, "0.1"}}, 1},
        {{{"stochastic", true}, {"StochasticVariance", std::string("10")}, {"stochastic_n", true},
          {"GenerationTime", std::string("20")}},
         {Batch::TSetCheck{TCheck::StochasticCheckBox, true}, Batch::TSetEdit{TEdit::StochasticVariance, "10"},
          Batch::TSetCheck{TCheck::StochasticNCheck, true}, Batch::TSetEdit{TEdit::GenerationTime, "20"}},
         3},
    };
    for (const auto &c : cases) {
        Ecoform::TMemoryFileSystem files;
        const Embedding::TRunTables ours = Embedding::RunParameters({std::nullopt, c.changes}, c.runs, files);
        const Embedding::TDataTable runner = RunnerTable(c.runner, c.runs);
        // With several runs our table has one more column in front. For 3 runs the runner's column
        // 0 is therefore matched with our column 1; for a single run the numbers coincide.
        const std::size_t offset = c.runs > 1 ? 1 : 0;
        // These two sizes are fatal checks, since the loops below index both tables by them.
        ASSERT_EQ(ours.generations.columns.size(), runner.columns.size() + offset);
        ASSERT_EQ(ours.generations.Rows(), runner.Rows());
        for (std::size_t column = 0; column < runner.columns.size(); ++column) {
            const auto &mine = ours.generations.columns[column + offset];
            EXPECT_EQ(mine.name, runner.columns[column].name);
            for (std::size_t row = 0; row < runner.Rows(); ++row)
                EXPECT_EQ(CellText(mine, row), CellText(runner.columns[column], row)) << mine.name << " row " << row;
        }
        // The summary has one row for each run, whatever the number of generations.
        EXPECT_EQ(ours.summary.Rows(), static_cast<std::size_t>(c.runs));
    }
}

TEST(RunTables, TheSummaryIsTheReportsCaptions)
{
    Ecoform::TMemoryFileSystem files;
    const auto tables = Embedding::RunParameters({}, 1, files);
    const auto &summary = tables.summary.columns;
    EXPECT_EQ(summary[1].texts[0], "Final");
    // Rounded to three decimals the number must read like the report line checked below, while the
    // column itself keeps the unrounded value.
    EXPECT_EQ(Ecoform::FormatFixed(summary[2].numbers[0], 3), "94.823");
    EXPECT_TRUE(summary[5].flags[0]);
    // The default parameters settle at generation 14, the same count that the test of the
    // generation loop expects.
    EXPECT_EQ(summary[6].numbers[0], 14);
    EXPECT_EQ(summary[7].texts[0], "ok");
    EXPECT_EQ(tables.report, (std::vector<std::string>{"Final NeI = 94.823", "Final Net = 94.823", "Final Nea = 94.823"}));
}

TEST(RunTables, ARunKeptAfterItStoppedSaysWhy)
{
    Ecoform::TPosixFileSystem files;
    // Two runs are asked for so that the second row and the "run 2: " prefix can be checked. A run
    // that stops is kept with its reason and does not throw.
    const auto tables =
        Embedding::RunParameters({QUILLMERE_GOLDEN "/hand_saturate_BAS/hand_saturate.BAS", {}}, 2, files);
    const std::string why = "Run stopped after generation 213: Floating point division by zero";
    EXPECT_EQ(tables.summary.columns[7].texts[1], "stopped");
    EXPECT_EQ(tables.summary.columns[8].texts[1], why);
    // The generation in the column is the one named in the message, the last that was completed.
    EXPECT_EQ(tables.summary.columns[6].numbers[1], 213);
    // One warning for each stopped run, in run order.
    ASSERT_EQ(tables.warnings.size(), 2u);
    EXPECT_EQ(tables.warnings[1], "run 2: " + why);
}

TEST(RunTables, ARefusedRunSaysWhyRunIsDisabled)
{
    Ecoform::TMemoryFileSystem files;
    // Here nothing is run: both an n that the form refuses and a run count of 0 throw, in contrast
    // to a run that stops midway.
    EXPECT_THROW(Embedding::RunParameters({std::nullopt, {{"n", std::string("1.2")}}}, 1, files),
                 Embedding::TParameterError);
    EXPECT_THROW(Embedding::RunParameters({}, 0, files), Embedding::TParameterError);
}

} // namespace
