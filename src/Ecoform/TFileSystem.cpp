/*
 * Implements the file operations on POSIX calls and holds the pointer that decides which file
 * system documents use. Failures are handed back as errno values, not thrown. Reads and writes go
 * on after an interrupting signal and after partial transfers, so callers see one complete
 * operation or one error.
 */
#include "TFileSystem.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ecoform {

namespace {

int ErrnoOr(int result)
{
    // errno is read at once, before another call can change it.
    return result < 0 ? errno : 0;
}

} // namespace

int TPosixFileSystem::ReadAll(const std::string &path, std::string &contents)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // Saved first, because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            return error;
        }
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // Assigned only after the whole file was read; on failure the caller's string is unchanged.
    contents = std::move(text);
    return 0;
}

std::string TPosixFileSystem::Resolve(const std::string &path)
{
    // Given nullptr, realpath allocates the result, which is freed once copied.
    char *resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return path; // a new file, or one that the save will report on
    std::string file(resolved);
    std::free(resolved);
    return file;
}

bool TPosixFileSystem::Exists(const std::string &path)
{
    struct stat info;
    // stat follows symbolic links, so a link whose target is gone counts as absent.
    return ::stat(path.c_str(), &info) == 0;
}

int TPosixFileSystem::CheckReplaceable(const std::string &path)
{
    if (!Exists(path))
        return 0;
    return ErrnoOr(::access(path.c_str(), W_OK));
}

int TPosixFileSystem::CreateNew(const std::string &path, const std::string &permissionsOf, Handle &handle)
{
    // O_EXCL makes the existence check and the creation one step; SaveFileSafely relies on its
    // EEXIST to try another name.
    handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0)
        return errno;
    struct stat original;
    // The umask may have reduced the mode given to open, so the original's permission bits are set
    // explicitly. Without an original the reduced 0666 stays.
    if (::stat(permissionsOf.c_str(), &original) == 0)
        ::fchmod(handle, original.st_mode & 07777);
    return 0;
}

int TPosixFileSystem::Write(Handle handle, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(handle, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // write may take fewer bytes than asked; the loop goes on with the rest.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

int TPosixFileSystem::Sync(Handle handle)
{
    return ErrnoOr(::fsync(handle));
}

int TPosixFileSystem::Close(Handle handle)
{
    return ErrnoOr(::close(handle));
}

int TPosixFileSystem::Rename(const std::string &from, const std::string &to)
{
    return ErrnoOr(::rename(from.c_str(), to.c_str()));
}

int TPosixFileSystem::Remove(const std::string &path)
{
    return ErrnoOr(::unlink(path.c_str()));
}

namespace {
TPosixFileSystem RealFileSystem;
// Not owned: a replacement must live until another is set.
TFileSystem *CurrentFileSystem = &RealFileSystem;
} // namespace

TFileSystem &DocumentFileSystem()
{
    return *CurrentFileSystem;
}

void SetDocumentFileSystem(TFileSystem *fileSystem)
{
    CurrentFileSystem = fileSystem ? fileSystem : &RealFileSystem;
}

} // namespace Ecoform
