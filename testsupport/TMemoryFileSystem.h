#pragma once

#include <cerrno>
#include <map>
#include <optional>
#include <string>

#include "Ecoform/TFileSystem.h"

namespace Ecoform {

// Files kept in memory; any one operation can be made to fail.
class TMemoryFileSystem : public TFileSystem {
public:
    enum class TStep { ReadAll, CreateNew, Write, Sync, Close, Rename };

    std::map<std::string, std::string> files;
    std::optional<TStep> failing;
    int failure = ENOSPC;
    int openHandles = 0;

    int ReadAll(const std::string &path, std::string &contents) override
    {
        if (Fails(TStep::ReadAll))
            return failure;
        const auto found = files.find(path);
        if (found == files.end())
            return ENOENT;
        contents = found->second;
        return 0;
    }
    bool Exists(const std::string &path) override { return files.count(path) != 0; }
    int CheckReplaceable(const std::string &) override { return 0; }
    int CreateNew(const std::string &path, const std::string &, Handle &handle) override
    {
        if (Fails(TStep::CreateNew))
            return failure;
        if (Exists(path))
            return EEXIST;
        files[path];
        m_names[m_next] = path;
        handle = m_next++;
        ++openHandles;
        return 0;
    }
    int Write(Handle handle, const char *data, std::size_t size) override
    {
        // A failing write has written part of its data.
        files[m_names.at(handle)].append(data, Fails(TStep::Write) ? size / 2 : size);
        return Fails(TStep::Write) ? failure : 0;
    }
    int Sync(Handle) override { return Fails(TStep::Sync) ? failure : 0; }
    int Close(Handle handle) override
    {
        m_names.erase(handle);
        --openHandles;
        return Fails(TStep::Close) ? failure : 0;
    }
    int Rename(const std::string &from, const std::string &to) override
    {
        if (Fails(TStep::Rename))
            return failure;
        files[to] = files.at(from);
        files.erase(from);
        return 0;
    }
    int Remove(const std::string &path) override { return files.erase(path) ? 0 : ENOENT; }

private:
    bool Fails(TStep step) const { return failing == step; }

    std::map<Handle, std::string> m_names;
    Handle m_next = 3;
};

} // namespace Ecoform
