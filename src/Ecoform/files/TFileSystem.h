// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

namespace Ecoform {

// A document file is at most a few hundred kilobytes; anything larger, or
// an input that never ends, is refused with EFBIG before it fills memory.
constexpr std::size_t LargestInputFile = 64 * 1024 * 1024;

// The few file operations the document files need. Each returns 0 or the
// errno value of its failure, so that a test can make any one of them fail.
class TFileSystem {
public:
    using Handle = int;

    virtual ~TFileSystem() = default;

    // The whole file, or EFBIG once it grows past largest bytes: past
    // LargestInputFile for a document.
    virtual int ReadAll(const std::string &path, std::string &contents, std::size_t largest) = 0;
    int ReadAll(const std::string &path, std::string &contents) { return ReadAll(path, contents, LargestInputFile); }
    // At most the first size bytes of the file, for telling what a file is
    // without reading all of it.
    virtual int ReadStart(const std::string &path, std::size_t size, std::string &start)
    {
        if (const int error = ReadAll(path, start))
            return error;
        if (start.size() > size)
            start.resize(size);
        return 0;
    }
    // The file a name stands for, following symbolic links, also to a file
    // that does not exist yet: a save through a link writes the file behind
    // it and keeps the link. ELOOP for a link that never ends.
    virtual int Resolve(const std::string &path, std::string &file)
    {
        file = path;
        return 0;
    }
    virtual bool Exists(const std::string &path) = 0;
    // Whether two names stand for one file, however each is spelled: through
    // links, ".." or another folder's path, or as hard links of one file.
    virtual bool SameFile(const std::string &one, const std::string &other)
    {
        std::string oneFile, otherFile;
        return Resolve(one, oneFile) == 0 && Resolve(other, otherFile) == 0 && oneFile == otherFile;
    }
    // A device, a FIFO or a socket: written into, never replaced.
    virtual bool IsSpecialFile(const std::string &) { return false; }
    // 0 when the file may be replaced: it is absent or writable.
    virtual int CheckReplaceable(const std::string &path) = 0;

    // Opens an existing special file for writing, as it is.
    virtual int OpenToWrite(const std::string &, Handle &) { return EOPNOTSUPP; }
    // Creates a file without a name in folder, which no killed process can
    // leave behind, with the permissions, owner and group of the file like
    // where it exists and the process may; EOPNOTSUPP where the file system
    // cannot.
    virtual int CreateUnnamed(const std::string &, const std::string &, Handle &) { return EOPNOTSUPP; }
    // Gives an unnamed file its name; EEXIST when the name is taken.
    virtual int Link(Handle, const std::string &) { return EOPNOTSUPP; }
    // Creates a file that must not exist yet (EEXIST otherwise), like
    // CreateUnnamed.
    virtual int CreateNew(const std::string &path, const std::string &like, Handle &handle) = 0;
    virtual int Write(Handle handle, const char *data, std::size_t size) = 0;
    virtual int Sync(Handle handle) = 0;
    virtual int Close(Handle handle) = 0;
    virtual int Rename(const std::string &from, const std::string &to) = 0;
    virtual int Remove(const std::string &path) = 0;

    // The names of a folder's entries (nothing when it cannot be read).
    virtual std::vector<std::string> Names(const std::string &folder) = 0;
    // Whether the temporary file path of the save by process pid was left by
    // a save that will never finish: the process is gone, and the file has
    // not changed for a while, in case a process elsewhere is writing it.
    virtual bool IsAbandoned(const std::string &path, long pid) = 0;
};

// The real file system of the machine.
class TPosixFileSystem : public TFileSystem {
public:
    using TFileSystem::ReadAll;
    int ReadAll(const std::string &path, std::string &contents, std::size_t largest) override;
    int ReadStart(const std::string &path, std::size_t size, std::string &start) override;
    int Resolve(const std::string &path, std::string &file) override;
    bool Exists(const std::string &path) override;
    bool SameFile(const std::string &one, const std::string &other) override;
    bool IsSpecialFile(const std::string &path) override;
    int CheckReplaceable(const std::string &path) override;
    int OpenToWrite(const std::string &path, Handle &handle) override;
    int CreateUnnamed(const std::string &folder, const std::string &like, Handle &handle) override;
    int Link(Handle handle, const std::string &path) override;
    int CreateNew(const std::string &path, const std::string &like, Handle &handle) override;
    int Write(Handle handle, const char *data, std::size_t size) override;
    int Sync(Handle handle) override;
    int Close(Handle handle) override;
    int Rename(const std::string &from, const std::string &to) override;
    int Remove(const std::string &path) override;
    std::vector<std::string> Names(const std::string &folder) override;
    bool IsAbandoned(const std::string &path, long pid) override;
};

} // namespace Ecoform
