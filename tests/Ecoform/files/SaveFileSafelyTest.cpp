// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "Ecoform/files/FileError.h"
#include "Ecoform/files/SaveFileSafely.h"
#include "testsupport/TMemoryFileSystem.h"

namespace Ecoform {
namespace {

using TStep = TMemoryFileSystem::TStep;

// Checks that SaveFileSafely and TPendingSave keep the new contents beside the target until a
// rename puts them in its place. Most tests use a file system in memory, where a single step can
// be made to fail and leftover files and open handles can be counted. The last two use real files,
// because they depend on permission bits and symbolic links. One rule runs through them: the
// target holds either its old contents or the new ones, and the save leaves no temporary file of
// its own.
class SaveFailureTest : public testing::TestWithParam<TStep> {};

TEST_P(SaveFailureTest, LeavesTheOldFileAndNoTemporaryFile)
{
    TMemoryFileSystem fileSystem;
    fileSystem.files["runs/a.ECO"] = "old contents";
    // Only the step is chosen here; the error it returns is the fake's default, which shows below
    // as "Disk full".
    fileSystem.failing = GetParam();
    try {
        SaveFileSafely(fileSystem, "runs/a.ECO", "new contents");
        // Without this, a save that returned normally would skip the catch block and its check of
        // the message.
        ADD_FAILURE() << "the save went through";
    } catch (const FileError &error) {
        EXPECT_STREQ(error.what(), "Disk full");
    }
    // The whole map is compared, so a temporary file left behind shows up as an extra entry.
    EXPECT_EQ(fileSystem.files, (std::map<std::string, std::string>{{"runs/a.ECO", "old contents"}}));
    // The handle must be given back on the failing path too, even when Close is the step that
    // fails.
    EXPECT_EQ(fileSystem.openHandles, 0);
}

// Each step stops the save later than the one before: at CreateNew there is no temporary file to
// clear away, at Rename there is a complete one.
INSTANTIATE_TEST_SUITE_P(EveryStep, SaveFailureTest,
                         testing::Values(TStep::CreateNew, TStep::Write, TStep::Sync, TStep::Close, TStep::Rename));

TEST(SaveFileSafelyTest, ReplacesTheFileFromBesideIt)
{
    TMemoryFileSystem fileSystem;
    fileSystem.files["runs/a.ECO"] = "old contents";
    // A temporary name that is taken is passed over.
    fileSystem.files["runs/.a.ECO." + std::to_string(::getpid()) + "-0.tmp"] = "someone else's";
    SaveFileSafely(fileSystem, "runs/a.ECO", "new contents");
    EXPECT_EQ(fileSystem.files["runs/a.ECO"], "new contents");
    // The target and the other process's file make 2; a third entry would be this save's own
    // temporary file.
    EXPECT_EQ(fileSystem.files.size(), 2u);
    EXPECT_EQ(fileSystem.openHandles, 0);
}

// Several files that must all appear or none: the new contents wait beside
// each file until they are committed, and a pending save given up leaves
// the old file and nothing beside it.
TEST(SaveFileSafelyTest, APendingSaveReplacesTheFileOnlyWhenCommitted)
{
    TMemoryFileSystem fileSystem;
    fileSystem.files["runs/a.tsv"] = fileSystem.files["runs/b.tsv"] = "old contents";
    {
        // The inner block ends this object's life without a Commit, so its destructor has to
        // remove the waiting file.
        TPendingSave givenUp(fileSystem, "runs/a.tsv", "new contents");
        EXPECT_EQ(fileSystem.files["runs/a.tsv"], "old contents");
        // Two targets and one waiting file.
        EXPECT_EQ(fileSystem.files.size(), 3u);
    }
    EXPECT_EQ(fileSystem.files, (std::map<std::string, std::string>{{"runs/a.tsv", "old contents"},
                                                                     {"runs/b.tsv", "old contents"}}));
    TPendingSave committed(fileSystem, "runs/b.tsv", "new contents");
    committed.Commit();
    EXPECT_EQ(fileSystem.files, (std::map<std::string, std::string>{{"runs/a.tsv", "old contents"},
                                                                     {"runs/b.tsv", "new contents"}}));
    EXPECT_EQ(fileSystem.openHandles, 0);
}

TEST(SaveFileSafelyTest, RealFilesKeepTheirPermissions)
{
    TPosixFileSystem realFiles;
    const auto folder = std::filesystem::temp_directory_path() / ("quillmere-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string target = (folder / "run.BAS").string();
    // The unnamed stream is closed at the end of this statement, so "old" is in the file before
    // the save begins.
    std::ofstream(target) << "old";
    ::chmod(target.c_str(), 0640);

    SaveFileSafely(realFiles, target, "new\r\n");
    std::ifstream file(target, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "new\r\n");
    struct stat info {};
    ::stat(target.c_str(), &info);
    // The saved file is a new one put in place of the old. Under the common umask 022 a new file
    // would get 0644, so 0640 shows that the mode was carried over.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // A default-constructed iterator marks the end, so the distance is the number of entries.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

    try {
        // No file can be created in a folder that does not exist; the text is the one for ENOENT.
        SaveFileSafely(realFiles, (folder / "missing" / "run.BAS").string(), "x");
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const FileError &error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
    std::filesystem::remove_all(folder);
}

TEST(SaveFileSafelyTest, ASymbolicLinkKeepsPointingAtTheSavedFile)
{
    TPosixFileSystem realFiles;
    const auto folder = std::filesystem::temp_directory_path() / ("quillmere-link-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "real");
    const auto file = folder / "real" / "run.BAS";
    const auto link = folder / "run.BAS";
    std::ofstream(file) << "old";
    std::filesystem::create_symlink(file, link);

    // A rename onto the link's own path would put a plain file where the link was, so the save has
    // to work on the file the link names.
    SaveFileSafely(realFiles, link.string(), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    std::ifstream saved(file, std::ios::binary);
    std::ostringstream text;
    text << saved.rdbuf();
    EXPECT_EQ(text.str(), "new");
    // The folder of the real file is counted, since that is where a temporary file beside it would
    // lie.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "real"), {}), 1);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace Ecoform
