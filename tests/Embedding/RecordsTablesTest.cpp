// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "Batch/RecordsRun.h"
#include "Embedding/ParameterSet.h"
#include "Embedding/QuillmereFiles.h"
#include "Embedding/RecordsTables.h"

namespace {

// The macro has to expand to a string literal, as it is joined to the file name by literal
// concatenation.
const std::string Breeders = QUILLMERE_EXAMPLES "/breeders.csv";
const std::string Offspring = QUILLMERE_EXAMPLES "/offspring.csv";

// One request is answered twice, by RecordsEstimates directly and by RunRecords as printed text,
// and the two tables must agree cell by cell.
TEST(RecordsTables, TheEstimatesAreTheProgramsTableAndTypeTheirParameterSet)
{
    Ecoform::TPosixFileSystem files;
    Records::TRecordsRequest request{Breeders, Offspring, {}, 50, 7, false};
    const Embedding::TRecordsTables ours = Embedding::RecordsEstimates(request, true, files);
    ASSERT_EQ(ours.tables.size(), 2u);

    Batch::TRecordsCommand command{request, {}, {}, {}};
    std::ostringstream out, err;
    ASSERT_EQ(Batch::RunRecords(command, files, out, err), 0) << err.str();
    // The printed table is parsed again, so the numbers compared are those that survive being
    // written as text.
    const Embedding::TDataTable theirs = Embedding::ReadTabSeparated(out.str());
    const Embedding::TDataTable &estimates = ours.tables[0].second;
    // Fatal, because the loop indexes both tables by the same column number.
    ASSERT_EQ(estimates.columns.size(), theirs.columns.size());
    for (std::size_t c = 0; c < theirs.columns.size(); ++c) {
        EXPECT_EQ(estimates.columns[c].name, theirs.columns[c].name);
        EXPECT_EQ(estimates.columns[c].texts, theirs.columns[c].texts);
        EXPECT_EQ(estimates.columns[c].na, theirs.columns[c].na);
        for (std::size_t row = 0; row < theirs.Rows(); ++row) {
            // A column without numbers has an empty vector that must not be indexed, and a cell
            // marked na has no number to compare.
            if (!theirs.columns[c].na[row] && !theirs.columns[c].numbers.empty()) {
                EXPECT_EQ(estimates.columns[c].numbers[row], theirs.columns[c].numbers[row]) << c << " " << row;
            }
        }
    }
    // 11 rows for each of the 50 asked for in the request, 550 in all.
    EXPECT_EQ(ours.tables[1].second.Rows(), 50u * 11);

    // Must hold before the optional is dereferenced. The recipe is then opened like any other,
    // which shows that it leads to a set that can be run.
    ASSERT_TRUE(ours.parameters);
    const Embedding::TParameterSet set = Embedding::OpenParameters(*ours.parameters, files);
    EXPECT_TRUE(set.runEnabled);
    EXPECT_EQ(set.form.texts[static_cast<int>(Ecoform::TEdit::Females)], "2.717");
}

TEST(RecordsTables, RecordsThatCannotBeReadSayWhy)
{
    Ecoform::TPosixFileSystem files;
    // The two refusals differ in type: a file that is not there is a file error, while a count of
    // -1 with readable files is a parameter error.
    EXPECT_THROW(Embedding::RecordsEstimates({"missing.csv", Offspring, {}, 10, 1, false}, false, files),
                 Embedding::TFileAccessError);
    EXPECT_THROW(Embedding::RecordsEstimates({Breeders, Offspring, {}, -1, 1, false}, false, files),
                 Embedding::TParameterError);
}

} // namespace
