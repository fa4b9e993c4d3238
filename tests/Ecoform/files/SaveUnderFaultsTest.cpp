// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a document over a real file while one step of the file system
// fails: the file that was there stays byte for byte, nothing else is left in
// the folder, the user is told why, and the document stays modified.

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Ecoform/form/TEcoDocument.h"
#include "Ecoform/files/TFileSystem.h"
#include "testsupport/FakeDocumentUser.h"

namespace Ecoform {
namespace {

namespace fs = std::filesystem;

// Saves a TEcoDocument into a real temporary folder while one chosen step of the file system
// returns a chosen errno. TFaultyFileSystem passes calls on to TPosixFileSystem except at that
// step. The fixture first saves run.ECO with no fault set, then changes the form and runs again,
// so a test body starts with a modified document and a file worth keeping. ExpectNothingLost tries
// the save and compares message, file, folder and modified mark; the last two tests call it with
// real permission bits in place of an injected fault.
enum class TStep { CheckReplaceable, CreateNew, Write, Sync, Close, Rename };

// The machine's file system, with one step that fails as a full disk, a
// read-only folder or a failing device makes it fail.
class TFaultyFileSystem : public TPosixFileSystem {
public:
    // Empty means that no step fails, which the first save in the fixture's constructor relies on.
    std::optional<TStep> failing;
    // The errno the failing step returns. It must be set together with the step: left at 0, the
    // step would report success without having done its work.
    int failure = 0;

    int CheckReplaceable(const std::string &path) override
    {
        return Fails(TStep::CheckReplaceable) ? failure : TPosixFileSystem::CheckReplaceable(path);
    }
    // Shares its step with CreateNew, so that a fault in creating a file cannot be got round by
    // the other way of creating one.
    int CreateUnnamed(const std::string &folder, const std::string &like, Handle &handle) override
    {
        return Fails(TStep::CreateNew) ? failure : TPosixFileSystem::CreateUnnamed(folder, like, handle);
    }
    int CreateNew(const std::string &path, const std::string &permissionsOf, Handle &handle) override
    {
        return Fails(TStep::CreateNew) ? failure : TPosixFileSystem::CreateNew(path, permissionsOf, handle);
    }
    int Write(Handle handle, const char *data, std::size_t size) override
    {
        if (!Fails(TStep::Write))
            return TPosixFileSystem::Write(handle, data, size);
        // The disk fills half way: part of the text is on it.
        TPosixFileSystem::Write(handle, data, size / 2);
        // The result of the half write is dropped and the caller sees the injected error. Of 9
        // bytes, 4 have reached the file by then.
        return failure;
    }
    int Sync(Handle handle) override { return Fails(TStep::Sync) ? failure : TPosixFileSystem::Sync(handle); }
    int Close(Handle handle) override
    {
        // The real handle is closed even when the step is to fail; otherwise the descriptor would
        // stay open for the rest of the test run.
        const int error = TPosixFileSystem::Close(handle);
        return Fails(TStep::Close) ? failure : error;
    }
    int Rename(const std::string &from, const std::string &to) override
    {
        // On a fault the real rename is not attempted, so the target is still the old file.
        return Fails(TStep::Rename) ? failure : TPosixFileSystem::Rename(from, to);
    }

private:
    // An empty optional equals no step, so this is false for all of them when no fault is set.
    bool Fails(TStep step) const { return failing == step; }
};

std::string Contents(const fs::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Hidden names are listed too, so a temporary file starting with a dot would be seen. The order of
// a directory is unspecified, which does no harm while callers expect one name at most.
std::vector<std::string> NamesIn(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// Whether the permission bits stop this process from writing (not for root).
bool PermissionsAreEnforced(const fs::path &folder)
{
    const fs::path probe = folder / "probe";
    std::ofstream(probe) << "x";
    ::chmod(probe.c_str(), 0444);
    // Root may open a 0444 file for writing all the same, so a successful open means the bits do
    // not bind this process.
    const int fd = ::open(probe.c_str(), O_WRONLY);
    if (fd >= 0)
        ::close(fd);
    // The probe has to go before the caller counts names, as the tests expect run.ECO alone.
    fs::remove(probe);
    return fd < 0;
}

// A document that was saved to run.ECO, then run again, so that it is
// modified and its next save would replace the file.
class SaveUnderFaultsTest : public testing::Test {
protected:
    // The checks here are EXPECT and not ASSERT, because a failed ASSERT returns from the
    // function, which a constructor does not allow.
    SaveUnderFaultsTest()
    {
        char pattern[] = "/tmp/quillmere-faults-XXXXXX";
        // mkdtemp fills in the X's within the array and returns it, so each test gets a folder of
        // its own.
        folder = ::mkdtemp(pattern);
        target = folder / "run.ECO";
        doc.Ecofrom1OnCreate();
        doc.FormActivate();
        doc.SetFileName(target.string());
        EXPECT_EQ(doc.EcoForm1OK().outcome, TRunOutcome::Completed);
        EXPECT_TRUE(doc.FileSaveItemClick());
        // Read back from the disk, this is the reference for the byte-for-byte comparison after a
        // failed save.
        previous = Contents(target);
        // The new group size makes the second run's document differ from the saved one; the test
        // of a later successful save needs that difference.
        doc.SetText(TEdit::GroupSize, "30");
        doc.sValue1Change(TEdit::GroupSize);
        EXPECT_EQ(doc.EcoForm1OK().outcome, TRunOutcome::Completed);
        EXPECT_TRUE(doc.Modified());
    }
    ~SaveUnderFaultsTest() override
    {
        // A test may have taken away write permission on the folder, and without it the entries
        // could not be deleted.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }

    void ExpectNothingLost(const std::string &message)
    {
        EXPECT_FALSE(doc.FileSaveItemClick());
        // The whole list is compared, so a second message fails the check just as a missing one
        // does.
        EXPECT_EQ(user.errors, std::vector<std::string>{message});
        EXPECT_EQ(Contents(target), previous);
        EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"run.ECO"});
        EXPECT_TRUE(doc.Modified());
    }

    fs::path folder;
    fs::path target;
    std::string previous;
    TFaultyFileSystem fileSystem;
    EcoformTesting::FakeDocumentUser user;
    TProgramState program;
    // Declared last because members are constructed in order of declaration: the user, the program
    // state and the file system must exist before the document and outlive it.
    TEcoDocument doc{user, program, fileSystem};
};

struct TFault {
    TStep step;
    int error;
    const char *message;
};

// The base fixture is a plain Test, so the parameter comes in through WithParamInterface. The base
// can then still serve the tests below that take no parameter.
class SaveFaultTest : public SaveUnderFaultsTest, public testing::WithParamInterface<TFault> {};

TEST_P(SaveFaultTest, KeepsTheFileThatWasThere)
{
    // Set only now, after the constructor has made its first save without faults.
    fileSystem.failing = GetParam().step;
    fileSystem.failure = GetParam().error;
    ExpectNothingLost(GetParam().message);

    // Once the fault is gone, the same Save goes through.
    fileSystem.failing.reset();
    user.errors.clear();
    EXPECT_TRUE(doc.FileSaveItemClick());
    // The changed group size is in the file now, so equal contents would mean that nothing was
    // written.
    EXPECT_NE(Contents(target), previous);
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"run.ECO"});
    EXPECT_FALSE(doc.Modified());
}

// EXDEV has no text of its own and shows as its number, 18. CreateNew appears with three errors,
// since they lead to two different messages.
INSTANTIATE_TEST_SUITE_P(EveryStep, SaveFaultTest,
                         testing::Values(TFault{TStep::CheckReplaceable, EACCES, "File access denied"},
                                         TFault{TStep::CreateNew, EACCES, "File access denied"},
                                         TFault{TStep::CreateNew, EROFS, "File access denied"},
                                         TFault{TStep::CreateNew, EMFILE, "Too many open files"},
                                         TFault{TStep::Write, ENOSPC, "Disk full"},
                                         TFault{TStep::Write, EDQUOT, "Disk full"},
                                         TFault{TStep::Sync, EIO, "I/O error 5"},
                                         TFault{TStep::Close, ENOSPC, "Disk full"},
                                         TFault{TStep::Rename, EXDEV, "I/O error 18"},
                                         TFault{TStep::Rename, EACCES, "File access denied"}));

TEST_F(SaveUnderFaultsTest, AFirstSaveThatFailsLeavesNoFile)
{
    // With the old file gone there is nothing to fall back on. Half of the text is still written
    // before the error, so the empty folder shows that the partial file was cleared away.
    fs::remove(target);
    fileSystem.failing = TStep::Write;
    fileSystem.failure = ENOSPC;
    EXPECT_FALSE(doc.FileSaveItemClick());
    EXPECT_EQ(user.errors, std::vector<std::string>{"Disk full"});
    EXPECT_TRUE(NamesIn(folder).empty());
    EXPECT_TRUE(doc.Modified());
}

TEST_F(SaveUnderFaultsTest, AReadOnlyFolderKeepsTheFile)
{
    if (!PermissionsAreEnforced(folder))
        GTEST_SKIP() << "permission bits do not stop this user (root); the EACCES cases above stand for it";
    // Read and execute still let the checks list the folder and read the file, while creating or
    // renaming an entry needs write permission.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    ExpectNothingLost("File access denied");
}

TEST_F(SaveUnderFaultsTest, AReadOnlyFileIsNotReplaced)
{
    if (!PermissionsAreEnforced(folder))
        GTEST_SKIP() << "permission bits do not stop this user (root); the EACCES cases above stand for it";
    // The folder stays writable, and a rename asks for permission on the folder, not on the file
    // it replaces. The refusal therefore has to come from a check of the file itself.
    fs::permissions(target, fs::perms::owner_read);
    ExpectNothingLost("File access denied");
}

} // namespace
} // namespace Ecoform
