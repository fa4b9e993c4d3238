#pragma once

#include <cstddef>
#include <string>

namespace Ecoform {

// The few file operations the document files need. Each returns 0 or the
// errno value of its failure, so that a test can make any one of them fail.
class TFileSystem {
public:
    using Handle = int;

    virtual ~TFileSystem() = default;

    virtual int ReadAll(const std::string &path, std::string &contents) = 0;
    // The file a name stands for: a save through a symbolic link replaces
    // the file behind it and keeps the link.
    virtual std::string Resolve(const std::string &path) { return path; }
    virtual bool Exists(const std::string &path) = 0;
    // 0 when the file may be replaced: it is absent or writable.
    virtual int CheckReplaceable(const std::string &path) = 0;

    // Creates a file that must not exist yet (EEXIST otherwise), with the
    // permissions of the file permissionsOf when that exists.
    virtual int CreateNew(const std::string &path, const std::string &permissionsOf, Handle &handle) = 0;
    virtual int Write(Handle handle, const char *data, std::size_t size) = 0;
    virtual int Sync(Handle handle) = 0;
    virtual int Close(Handle handle) = 0;
    virtual int Rename(const std::string &from, const std::string &to) = 0;
    virtual int Remove(const std::string &path) = 0;
};

// The real file system of the machine.
class TPosixFileSystem : public TFileSystem {
public:
    int ReadAll(const std::string &path, std::string &contents) override;
    std::string Resolve(const std::string &path) override;
    bool Exists(const std::string &path) override;
    int CheckReplaceable(const std::string &path) override;
    int CreateNew(const std::string &path, const std::string &permissionsOf, Handle &handle) override;
    int Write(Handle handle, const char *data, std::size_t size) override;
    int Sync(Handle handle) override;
    int Close(Handle handle) override;
    int Rename(const std::string &from, const std::string &to) override;
    int Remove(const std::string &path) override;
};

// The file system the documents read and write; a test may put another in
// its place (nullptr puts the real one back).
TFileSystem &DocumentFileSystem();
void SetDocumentFileSystem(TFileSystem *fileSystem);

} // namespace Ecoform
