#pragma once

#include <map>
#include <string>

#include "Ecoform/TFileSystem.h"

namespace Fuzz {

// Files kept in memory, so that fuzzed names and contents never reach the disk.
class TMemoryFileSystem : public Ecoform::TFileSystem {
public:
    std::map<std::string, std::string> files;

    int ReadAll(const std::string &path, std::string &contents) override;
    bool Exists(const std::string &path) override;
    int CheckReplaceable(const std::string &path) override;
    int CreateNew(const std::string &path, const std::string &permissionsOf, Handle &handle) override;
    int Write(Handle handle, const char *data, std::size_t size) override;
    int Sync(Handle handle) override;
    int Close(Handle handle) override;
    int Rename(const std::string &from, const std::string &to) override;
    int Remove(const std::string &path) override;

private:
    std::map<Handle, std::string> m_open; // handle -> path
    Handle m_nextHandle = 3;
};

// Puts a memory file system in place of the real one while it lives.
class TMemoryFileSystemInUse {
public:
    TMemoryFileSystemInUse() { Ecoform::SetDocumentFileSystem(&fileSystem); }
    ~TMemoryFileSystemInUse() { Ecoform::SetDocumentFileSystem(nullptr); }
    TMemoryFileSystemInUse(const TMemoryFileSystemInUse &) = delete;
    TMemoryFileSystemInUse &operator=(const TMemoryFileSystemInUse &) = delete;

    TMemoryFileSystem fileSystem;
};

} // namespace Fuzz
