// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Ecoform/files/DocumentKind.h"

namespace Ecoform {
namespace {

// Tests how a document's name alone decides its format. An extension counts when it is written all
// in small letters or all in capitals, and other names fall back to AllValues. Reader and writer
// are chosen separately, because a chart file can be recognised for reading while the same name is
// written as all values.
struct KindCase {
    const char *name;
    DocumentKind reader;
    DocumentKind writer;
};

class DocumentKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(DocumentKindTest, ExtensionChoosesReaderAndWriter)
{
    EXPECT_EQ(KindOf(GetParam().name), GetParam().reader) << GetParam().name;
    EXPECT_EQ(WriterKindOf(GetParam().name), GetParam().writer) << GetParam().name;
}

// DATA.CHF is the one name here whose reader and writer differ. Only the last extension counts, so
// archive.tab.ECO is no table, and a dot in a folder name is ignored, as in old.tab/DATA.
INSTANTIATE_TEST_SUITE_P(
    Names, DocumentKindTest,
    testing::Values(KindCase{"DATA.TAB", DocumentKind::ResultsTable, DocumentKind::ResultsTable},
                    KindCase{"data.tab", DocumentKind::ResultsTable, DocumentKind::ResultsTable},
                    KindCase{"data.Tab", DocumentKind::AllValues, DocumentKind::AllValues},
                    KindCase{"DATA.BAS", DocumentKind::BaseValues, DocumentKind::BaseValues},
                    KindCase{"data.bas", DocumentKind::BaseValues, DocumentKind::BaseValues},
                    KindCase{"data.Bas", DocumentKind::AllValues, DocumentKind::AllValues},
                    KindCase{"DATA.ECO", DocumentKind::AllValues, DocumentKind::AllValues},
                    KindCase{"data.eco", DocumentKind::AllValues, DocumentKind::AllValues},
                    KindCase{"DATA", DocumentKind::AllValues, DocumentKind::AllValues},
                    KindCase{"DATA.CHF", DocumentKind::Chart, DocumentKind::AllValues},
                    KindCase{"data.chf", DocumentKind::AllValues, DocumentKind::AllValues},
                    KindCase{"archive.tab.ECO", DocumentKind::AllValues, DocumentKind::AllValues},
                    KindCase{"old.tab/DATA", DocumentKind::AllValues, DocumentKind::AllValues},
                    KindCase{"C:\\old.bas\\DATA", DocumentKind::AllValues, DocumentKind::AllValues},
                    KindCase{"A:DATA.BAS", DocumentKind::BaseValues, DocumentKind::BaseValues}));

// A study's table is named by the same rule as the documents: its
// extension in small letters or in capitals, never mixed.
TEST(StudyTableNameTest, SpelledAsEveryExtensionIs)
{
    // A name that is nothing but the extension counts, while tsv without its dot, in the next
    // list, does not.
    for (const char *name : {"sweep.tsv", "SWEEP.TSV", "/data/run.1/x.tsv", ".tsv"})
        EXPECT_TRUE(NamesStudyTable(name)) << name;
    for (const char *name : {"sweep.Tsv", "sweep.tsv.ECO", "tsv", "old.tsv/DATA", "sweep.TAB", ""})
        EXPECT_FALSE(NamesStudyTable(name)) << name;
    // KindOf does not tell a study table from a document, so NamesStudyTable has to be asked as
    // well.
    EXPECT_EQ(KindOf("sweep.tsv"), DocumentKind::AllValues);
}

// Slash, backslash and the colon after a drive letter all end the folder part. The extension is
// sought behind the last of them, so the dot in ann.d gives none.
TEST(NamePartTest, FollowsTheLastFolderSeparator)
{
    EXPECT_EQ(NamePartOf("/home/ann/run.tab"), "run.tab");
    EXPECT_EQ(NamePartOf("C:\\DATA\\RUN.BAS"), "RUN.BAS");
    EXPECT_EQ(NamePartOf("A:RUN.ECO"), "RUN.ECO");
    EXPECT_EQ(NamePartOf("RUN"), "RUN");
    EXPECT_EQ(ExtensionOf("/home/ann.d/RUN"), "");
}

} // namespace
} // namespace Ecoform
