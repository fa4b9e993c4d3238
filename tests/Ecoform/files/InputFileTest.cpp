// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a document file from what may stand behind a name: a device or a
// FIFO that never ends, a file far too large to be a document.

#include <filesystem>
#include <thread>

#include <csignal>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Ecoform/files/TFileSystem.h"

namespace Ecoform {
namespace {

namespace fs = std::filesystem;

class InputFileTest : public testing::Test {
protected:
    InputFileTest()
    {
        char pattern[] = "/tmp/quillmere-input-XXXXXX";
        folder = ::mkdtemp(pattern);
    }
    ~InputFileTest() override { fs::remove_all(folder); }

    int Read(const fs::path &path)
    {
        contents = "untouched";
        return fileSystem.ReadAll(path.string(), contents);
    }

    fs::path folder;
    TPosixFileSystem fileSystem;
    std::string contents;
};

TEST_F(InputFileTest, AnEndlessDeviceIsRefusedAtTheBound)
{
    EXPECT_EQ(Read("/dev/zero"), EFBIG);
    EXPECT_EQ(contents, "untouched");
    fs::create_symlink("/dev/zero", folder / "zero.BAS");
    EXPECT_EQ(Read(folder / "zero.BAS"), EFBIG);
}

TEST_F(InputFileTest, AFifoThatNeverEndsIsRefusedAtTheBound)
{
    const fs::path fifo = folder / "endless.ECO";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The writer goes on until the reader gives up and closes its end.
    std::thread writer([&] {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        const std::string block(65536, '1');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    });
    const int error = Read(fifo);
    writer.join();
    EXPECT_EQ(error, EFBIG);
}

TEST_F(InputFileTest, AFileLargerThanTheBoundIsRefusedUnread)
{
    const fs::path large = folder / "large.ECO";
    for (const std::size_t size : {LargestInputFile, LargestInputFile + 1}) {
        ::close(::open(large.c_str(), O_WRONLY | O_CREAT, 0600));
        fs::resize_file(large, size); // sparse: no disk space taken
        const bool refused = size > LargestInputFile;
        EXPECT_EQ(Read(large), refused ? EFBIG : 0) << size;
        EXPECT_EQ(contents.size(), refused ? 9u : size);
    }
}

} // namespace
} // namespace Ecoform
