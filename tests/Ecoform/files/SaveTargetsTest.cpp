// SPDX-License-Identifier: GPL-3.0-or-later
// Saving to the targets that are not plain files in a folder: devices,
// FIFOs, links of every kind, names at the length limit, files of other
// owners, and a folder where a killed save left its temporary file.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Ecoform/files/FileError.h"
#include "Ecoform/files/SaveFileSafely.h"

namespace Ecoform {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The message of the save's failure, or "" when it went through.
std::string Save(const fs::path &name, const std::string &contents)
{
    try {
        TPosixFileSystem files;
        SaveFileSafely(files, name.string(), contents);
    } catch (const FileError &error) {
        return error.what();
    }
    return {};
}

class SaveTargetsTest : public testing::Test {
protected:
    SaveTargetsTest()
    {
        char pattern[] = "/tmp/quillmere-targets-XXXXXX";
        folder = ::mkdtemp(pattern);
    }
    ~SaveTargetsTest() override { fs::remove_all(folder); }

    std::size_t EntryCount() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {})); }

    fs::path folder;
};

// What waits in a FIFO for its reader. The FIFO is held open for reading
// and writing, so that a save opens it at once and never waits.
class TFifoReader {
public:
    explicit TFifoReader(const fs::path &fifo) : m_fd(::open(fifo.c_str(), O_RDWR | O_NONBLOCK)) {}
    ~TFifoReader() { ::close(m_fd); }
    TFifoReader(const TFifoReader &) = delete;
    TFifoReader &operator=(const TFifoReader &) = delete;

    std::string Waiting() const
    {
        char buffer[4096];
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
    }

private:
    int m_fd;
};

TEST_F(SaveTargetsTest, AFifoIsWrittenIntoAndStaysAFifo)
{
    const fs::path fifo = folder / "pipe.ECO";
    const fs::path link = folder / "link.ECO";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(fifo, link);
    for (const fs::path &name : {fifo, link}) {
        const TFifoReader reader(fifo);
        EXPECT_EQ(Save(name, "1\r\n2.000\r\n"), "") << name;
        EXPECT_EQ(reader.Waiting(), "1\r\n2.000\r\n") << name;
        EXPECT_TRUE(fs::is_fifo(fifo));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(EntryCount(), 2u);
    }
}

// /dev/stdout of a pipeline names the pipe through a link that names no
// file: "pipe:[1234]".
TEST_F(SaveTargetsTest, APipeReachedThroughTheProcessesOwnLinksIsWrittenInto)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const fs::path self = "/proc/self/fd/" + std::to_string(ends[1]);
    EXPECT_EQ(Save(self, "1\r\n2.000\r\n"), "");
    ::close(ends[1]);
    char buffer[64];
    const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
    ::close(ends[0]);
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0))), "1\r\n2.000\r\n");
}

// A device node of this folder's own stands for /dev/full where the process
// may make one, so that a save that went wrong could replace nothing else.
TEST_F(SaveTargetsTest, ADeviceIsWrittenIntoAndItsErrorsReported)
{
    fs::path full = folder / "full";
    if (::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        full = "/dev/full"; // not root: a save could not replace it anyway
    const fs::path null = folder / "null";
    const bool ownNull = ::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;

    EXPECT_EQ(Save(full, "1\r\n"), "Disk full");
    EXPECT_TRUE(fs::is_character_file(full));
    if (ownNull) {
        EXPECT_EQ(Save(null, "1\r\n"), "");
        EXPECT_TRUE(fs::is_character_file(null));
    }
    EXPECT_EQ(EntryCount(), (full.parent_path() == folder ? 1u : 0u) + (ownNull ? 1u : 0u));
}

TEST_F(SaveTargetsTest, NamesUpToTheLimitAreSavedBesideTheirTemporaryFile)
{
    for (const std::size_t length : {240u, 250u, 255u}) {
        const fs::path name = folder / (std::string(length - 4, 'x') + ".BAS");
        EXPECT_EQ(Save(name, "new"), "") << length;
        EXPECT_EQ(Save(name, "newer"), "") << length;
        EXPECT_EQ(Contents(name), "newer");
        fs::remove(name);
        EXPECT_EQ(EntryCount(), 0u) << length;
    }
}

TEST(TemporaryNameTest, IsCutOnAWholeCharacter)
{
    // The name part is cut to 236 bytes, which would end inside the "é".
    const std::string name = TemporaryName("/f/" + std::string(235, 'x') + "\u00e9\u00e9.BAS", 4194304, 99);
    std::string expected = "/f/.";
    expected.append(235, 'x').append(".4194304-99.tmp");
    EXPECT_EQ(name, expected);
    EXPECT_EQ(TemporaryName("run.BAS", 12, 0), ".run.BAS.12-0.tmp");
}

TEST_F(SaveTargetsTest, ADanglingLinkGetsTheFileItNames)
{
    fs::create_directory(folder / "real");
    fs::create_symlink("real/run.BAS", folder / "run.BAS");
    EXPECT_EQ(Save(folder / "run.BAS", "new"), "");
    EXPECT_TRUE(fs::is_symlink(folder / "run.BAS"));
    EXPECT_EQ(Contents(folder / "real" / "run.BAS"), "new");
}

TEST_F(SaveTargetsTest, ALinkLoopIsRefusedAsTheLoadRefusesIt)
{
    fs::create_symlink("b.BAS", folder / "a.BAS");
    fs::create_symlink("a.BAS", folder / "b.BAS");
    EXPECT_EQ(Save(folder / "a.BAS", "new"), "I/O error 40");
    EXPECT_TRUE(fs::is_symlink(folder / "a.BAS") && fs::is_symlink(folder / "b.BAS"));
    EXPECT_EQ(EntryCount(), 2u);
}

TEST_F(SaveTargetsTest, AReplacedFileKeepsItsOwnerAndGroup)
{
    const fs::path file = folder / "run.ECO";
    std::ofstream(file) << "old";
    const uid_t otherUser = 65534;
    const gid_t otherGroup = 65534;
    if (::chown(file.c_str(), otherUser, otherGroup) != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    ::chmod(file.c_str(), 0664);
    EXPECT_EQ(Save(file, "new"), "");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, otherUser);
    EXPECT_EQ(info.st_gid, otherGroup);
    EXPECT_EQ(info.st_mode & 07777, 0664u);
    EXPECT_EQ(Contents(file), "new");
}

// The pid of a process that has ended.
long EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(SaveTargetsTest, AnAbandonedTemporaryFileIsRemovedByTheNextSave)
{
    const fs::path target = folder / "run.BAS";
    const auto hoursAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    const long ended = EndedProcess();
    const auto temporary = [&](const char *name, long pid, int attempt) {
        std::string file(".");
        file += name;
        file.append(".").append(std::to_string(pid)).append("-").append(std::to_string(attempt)).append(".tmp");
        return folder / file;
    };
    const fs::path abandoned = temporary("run.BAS", ended, 0);
    const fs::path justWritten = temporary("run.BAS", ended, 1);
    const fs::path running = temporary("run.BAS", 1, 0); // init outlives the test
    const fs::path otherFile = temporary("other.BAS", ended, 0);
    for (const fs::path &file : {abandoned, justWritten, running, otherFile}) {
        std::ofstream(file) << "partial";
        if (file != justWritten)
            fs::last_write_time(file, hoursAgo);
    }
    EXPECT_EQ(Save(target, "new"), "");
    EXPECT_FALSE(fs::exists(abandoned));
    for (const fs::path &kept : {justWritten, running, otherFile})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    EXPECT_EQ(Contents(target), "new");
}

} // namespace
} // namespace Ecoform
