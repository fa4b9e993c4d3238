// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/files/TFileSystem.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ecoform {

namespace {

// The most links a name may pass through, as the kernel allows.
constexpr int MostLinks = 40;
// How long a temporary file of a vanished process must have lain unchanged
// before it counts as abandoned.
constexpr std::time_t AbandonedAfterSeconds = 60;

// Turns the system calls' convention of a negative result with errno set into the 0 or errno value
// that the methods below return. The call is the argument, so it has finished when errno is read
// here and nothing can overwrite errno in between.
int ErrnoOr(int result)
{
    return result < 0 ? errno : 0;
}

// Keeps the slash, so that a name can be appended directly: "a/b" gives "a/", "/x" gives "/", and
// a bare "x" gives an empty string, which stands for the current folder.
std::string FolderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The new file takes the old one's owner and group where the process may
// give them (root may; an owner may give a group it belongs to), then its
// permissions, which a change of owner could have cleared.
void TakeOwnerAndPermissions(int fd, const std::string &like)
{
    struct stat original;
    // Without a file to imitate, the new one keeps the mode it was created with: 0666 less the
    // process's umask.
    if (::stat(like.c_str(), &original) != 0)
        return;
    // The kernel refuses owner and group together, so a process that may not give the owner tries
    // again with the group alone; an id of -1 leaves the owner as it is. If that fails too, the
    // permissions are still set.
    if (::fchown(fd, original.st_uid, original.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), original.st_gid);
    ::fchmod(fd, original.st_mode & 07777);
}

// A reader that went away makes a write into a FIFO fail with EPIPE
// instead of ending the program with SIGPIPE.
class TNoPipeSignal {
public:
    TNoPipeSignal()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // A SIGPIPE that was waiting before this object existed belongs to someone else, and the
        // destructor must not swallow it.
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old);
    }
    ~TNoPipeSignal()
    {
        // While blocked, the SIGPIPE of a failed write stays pending. It has to be taken out
        // before the old mask returns, or it would be delivered at that moment and could end the
        // program after all. The zero timeout makes sigtimedwait return at once when nothing is
        // pending.
        if (!m_wasPending) {
            const timespec none{};
            while (sigtimedwait(&m_pipe, nullptr, &none) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    // A copy would drain the signal and restore the mask a second time.
    TNoPipeSignal(const TNoPipeSignal &) = delete;
    TNoPipeSignal &operator=(const TNoPipeSignal &) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_old;
    bool m_wasPending = false;
};

} // namespace

int TPosixFileSystem::ReadAll(const std::string &path, std::string &contents, std::size_t largest)
{
    // O_NOCTTY keeps a terminal opened by name from becoming the process's controlling terminal,
    // and O_CLOEXEC keeps the descriptor out of programs started meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno;
    struct stat info;
    // Refuses a large regular file before reading any of it. The size is only a first test: a file
    // that grows meanwhile is still caught by the count in the loop. A file of exactly largest
    // bytes is accepted.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) > largest) {
        ::close(fd);
        return EFBIG;
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // Saved first, because close may set errno itself.
            const int error = errno;
            ::close(fd);
            return error;
        }
        if (got == 0)
            break;
        // A device or a pipe may never end; its size tells nothing before.
        if (text.size() + static_cast<std::size_t>(got) > largest) {
            ::close(fd);
            return EFBIG;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // Assigned only after the whole file was read, so on failure the caller's string keeps its old
    // contents.
    contents = std::move(text);
    return 0;
}

int TPosixFileSystem::ReadStart(const std::string &path, std::size_t size, std::string &start)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno;
    std::string text(size, '\0');
    std::size_t have = 0;
    // A pipe or terminal may hand over fewer bytes than asked for, so reading goes on until size
    // bytes are there or the input ends.
    while (have < size) {
        const ssize_t got = ::read(fd, text.data() + have, size - have);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        if (got == 0)
            break;
        have += static_cast<std::size_t>(got);
    }
    ::close(fd);
    // Cuts off the unused zero bytes: with size 8 and a file of 5 bytes, have is 5 and so is the
    // length of the result.
    text.resize(have);
    start = std::move(text);
    return 0;
}

int TPosixFileSystem::Resolve(const std::string &path, std::string &file)
{
    std::string current = path;
    // The extra pass looks at what the last permitted link leads to: a name behind 40 links is
    // found in pass 41, while one behind 41 links ends in ELOOP.
    for (int links = 0; links <= MostLinks; ++links) {
        struct stat info;
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            // A file, or a name to create, or one that the save will report on.
            file = current;
            return 0;
        }
        // Some links, such as those under /proc, report a size of 0, hence the fallback of 4096.
        // readlink adds no terminating zero, so the string is cut to the returned length below.
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0)
            return errno;
        target.resize(static_cast<std::size_t>(length));
        // A relative target counts from the link's own folder, not from the current one: "a/l"
        // pointing to "../b" becomes "a/../b".
        current = !target.empty() && target[0] == '/' ? target : FolderOf(current) + target;
    }
    return ELOOP;
}

bool TPosixFileSystem::Exists(const std::string &path)
{
    // stat follows links, so a link whose target is missing counts as not existing.
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

bool TPosixFileSystem::SameFile(const std::string &one, const std::string &other)
{
    struct stat oneInfo, otherInfo;
    // Device and inode together identify a file, which also recognises hard links. If either name
    // has no file yet, both are compared as paths instead.
    if (::stat(one.c_str(), &oneInfo) == 0 && ::stat(other.c_str(), &otherInfo) == 0)
        return oneInfo.st_dev == otherInfo.st_dev && oneInfo.st_ino == otherInfo.st_ino;
    // A file yet to be made is the one its folder, resolved, and its name will make.
    const auto made = [this](const std::string &name) {
        std::string file;
        if (Resolve(name, file) != 0)
            file = name;
        std::error_code error;
        const std::filesystem::path path =
            std::filesystem::weakly_canonical(std::filesystem::absolute(file, error), error);
        // A name the system cannot follow is only itself.
        return error ? std::filesystem::path(file).lexically_normal() : path;
    };
    return made(one) == made(other);
}

bool TPosixFileSystem::IsSpecialFile(const std::string &path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0
           && (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
}

int TPosixFileSystem::CheckReplaceable(const std::string &path)
{
    if (!Exists(path))
        return 0;
    // Rename needs rights on the folder only, so without this test a read-only file would be
    // replaced.
    return ErrnoOr(::access(path.c_str(), W_OK));
}

int TPosixFileSystem::OpenToWrite(const std::string &path, Handle &handle)
{
    // Without O_CREAT a missing name gives ENOENT instead of a new regular file. Opening a FIFO
    // waits here until a reader has it open.
    handle = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    return handle < 0 ? errno : 0;
}

int TPosixFileSystem::CreateUnnamed(const std::string &folder, const std::string &like, Handle &handle)
{
    // O_EXCL must stay out of these flags: combined with O_TMPFILE it would forbid giving the file
    // a name later, which Link does.
    handle = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (handle < 0) {
        // Kernels and file systems without O_TMPFILE answer in these ways.
        return errno == EISDIR || errno == EINVAL ? EOPNOTSUPP : errno;
    }
    TakeOwnerAndPermissions(handle, like);
    return 0;
}

int TPosixFileSystem::Link(Handle handle, const std::string &path)
{
    // An unnamed file has no path of its own, but its entry under /proc leads to it.
    // AT_SYMLINK_FOLLOW makes linkat link the open file rather than that entry, so /proc must be
    // mounted.
    const std::string self = "/proc/self/fd/" + std::to_string(handle);
    return ErrnoOr(::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW));
}

int TPosixFileSystem::CreateNew(const std::string &path, const std::string &like, Handle &handle)
{
    // O_EXCL makes the test for an existing name and the creation one step, and it also refuses a
    // name that is a symbolic link.
    handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0)
        return errno;
    TakeOwnerAndPermissions(handle, like);
    return 0;
}

int TPosixFileSystem::Write(Handle handle, const char *data, std::size_t size)
{
    const TNoPipeSignal noPipeSignal;
    while (size > 0) {
        const ssize_t written = ::write(handle, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            // The return value is taken before noPipeSignal is destroyed, so the signal calls in
            // its destructor cannot change the error reported.
            return errno;
        }
        // write may accept only part of the data, for instance into a pipe; the rest goes out in
        // the next pass.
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
    // Replaces an existing target in one step, so other processes see either the old file or the
    // new one. Both names must lie on one file system, otherwise the result is EXDEV.
    return ErrnoOr(::rename(from.c_str(), to.c_str()));
}

int TPosixFileSystem::Remove(const std::string &path)
{
    return ErrnoOr(::unlink(path.c_str()));
}

std::vector<std::string> TPosixFileSystem::Names(const std::string &folder)
{
    std::vector<std::string> names;
    DIR *entries = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!entries)
        return names;
    // The entries come in no particular order and include "." and "..".
    while (const dirent *entry = ::readdir(entries))
        names.emplace_back(entry->d_name);
    ::closedir(entries);
    return names;
}

bool TPosixFileSystem::IsAbandoned(const std::string &path, long pid)
{
    struct stat info;
    // lstat does not follow links, so a symbolic link is never taken for an abandoned file.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // Signal 0 only asks whether the process exists. ESRCH alone means it is gone; EPERM means it
    // runs under another user. The test for pid > 0 matters because kill reads 0 and negative
    // numbers as process groups.
    const bool processGone = pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    return processGone && std::time(nullptr) - info.st_mtime >= AbandonedAfterSeconds;
}

} // namespace Ecoform
