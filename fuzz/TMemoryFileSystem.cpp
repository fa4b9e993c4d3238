/*
 * Implements the file system interface over a map from path to contents, answering with 0 or an
 * errno value. Handles stand for paths, not contents: Write looks the path up and appends there. A
 * writer therefore closes its handle before Rename, since a later Write would create the old path
 * again.
 */
#include "TMemoryFileSystem.h"

#include <cerrno>

namespace Fuzz {

int TMemoryFileSystem::ReadAll(const std::string &path, std::string &contents)
{
    const auto file = files.find(path);
    if (file == files.end())
        return ENOENT;
    contents = file->second;
    return 0;
}

bool TMemoryFileSystem::Exists(const std::string &path)
{
    return files.count(path) != 0;
}

int TMemoryFileSystem::CheckReplaceable(const std::string &)
{
    return 0;
}

int TMemoryFileSystem::CreateNew(const std::string &path, const std::string &, Handle &handle)
{
    if (path.empty())
        return ENOENT;
    // An existing path keeps its contents: emplace changes nothing then, and no handle is given
    // out.
    if (!files.emplace(path, std::string()).second)
        return EEXIST;
    handle = m_nextHandle++;
    m_open[handle] = path;
    return 0;
}

int TMemoryFileSystem::Write(Handle handle, const char *data, std::size_t size)
{
    const auto open = m_open.find(handle);
    if (open == m_open.end())
        return EBADF;
    files[open->second].append(data, size);
    return 0;
}

int TMemoryFileSystem::Sync(Handle handle)
{
    return m_open.count(handle) ? 0 : EBADF;
}

int TMemoryFileSystem::Close(Handle handle)
{
    return m_open.erase(handle) ? 0 : EBADF;
}

int TMemoryFileSystem::Rename(const std::string &from, const std::string &to)
{
    const auto file = files.find(from);
    if (file == files.end())
        return ENOENT;
    // The contents are moved out first because erase ends the iterator. Inserting after the erase
    // also lets a file be renamed to its own name without loss.
    std::string contents = std::move(file->second);
    files.erase(file);
    files[to] = std::move(contents);
    return 0;
}

int TMemoryFileSystem::Remove(const std::string &path)
{
    return files.erase(path) ? 0 : ENOENT;
}

} // namespace Fuzz
