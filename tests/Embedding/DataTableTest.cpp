// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "Embedding/DataTable.h"

namespace {

using Studies::TCellKind;

// Feeds small tab-separated texts to ReadTabSeparated and checks the notes, the kind of each
// column, its missing cells and its values, and then that malformed texts are refused.
TEST(DataTable, ColumnsAreTypedAsReadDelimTypesThem)
{
    const Embedding::TDataTable table = Embedding::ReadTabSeparated("# a note\n"
                                                                    "#\n"
                                                                    "t\tx\tok\tname\tempty\tbig\n"
                                                                    "1\t0.5\tTRUE\tok\t\t3000000000\n"
                                                                    "2\tInf\tNA\t\t\t1\n"
                                                                    "NA\t\tFALSE\tNA\tNA\t-2\n");
    ASSERT_EQ(table.columns.size(), 6u);
    EXPECT_EQ(table.notes, (std::vector<std::string>{"a note", ""}));
    const struct {
        TCellKind kind;
        // One mark for each row, 1 where the cell is missing: t reads 1, 2, NA and so gives 0, 0,
        // 1.
        std::vector<char> na;
    } expected[] = {
        {TCellKind::Count, {0, 0, 1}},  {TCellKind::Number, {0, 0, 1}}, {TCellKind::Flag, {0, 1, 0}},
        {TCellKind::Text, {0, 0, 1}},   {TCellKind::Flag, {1, 1, 1}},   {TCellKind::Number, {0, 0, 0}},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(table.columns[i].kind, expected[i].kind) << table.columns[i].name;
        EXPECT_EQ(table.columns[i].na, expected[i].na) << table.columns[i].name;
    }
    EXPECT_EQ(table.columns[1].numbers[0], 0.5);
    EXPECT_TRUE(std::isinf(table.columns[1].numbers[1]));
    EXPECT_EQ(table.columns[2].flags[0], 1);
    // An empty cell in a text column is an empty text and not missing, unlike the empty cell of x.
    // The NA is stored as an empty text too, so only the mark tells them apart.
    EXPECT_EQ(table.columns[3].texts, (std::vector<std::string>{"ok", "", ""}));
    // 3000000000 is beyond a 32-bit integer, which makes the column Number rather than Count.
    EXPECT_EQ(table.columns[5].numbers[0], 3e9);
}

TEST(DataTable, ARowThatTheHeaderDoesNotNameIsRefused)
{
    EXPECT_THROW(Embedding::ReadTabSeparated("a\tb\n1\t2\t3\n"), Embedding::TTableError);
    // Notes are not a header, so no column names are left.
    EXPECT_THROW(Embedding::ReadTabSeparated("# only notes\n"), Embedding::TTableError);
}

} // namespace
