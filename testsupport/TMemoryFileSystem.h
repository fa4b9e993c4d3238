// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Ecoform/files/TFileSystem.h"

namespace Ecoform {

// Files kept in memory; any one operation can be made to fail. A special
// file (a device or a FIFO) collects what is written into it in files.
class TMemoryFileSystem : public TFileSystem {
public:
    // The operations a test can make fail. ReadStart has no step of its own and fails together
    // with ReadAll.
    enum class TStep { ReadAll, CreateNew, Write, Sync, Close, Rename };

    std::map<std::string, std::string> files;
    std::set<std::string> specialFiles;
    // The processes whose temporary files are not abandoned.
    std::set<long> runningProcesses;
    // Stays set until the test clears it, so each call of that step fails with the code in
    // failure, not just the first.
    std::optional<TStep> failing;
    int failure = ENOSPC;
    // Open raises it and Close lowers it, so it is back at 0 once every opened handle has been
    // closed.
    int openHandles = 0;

    using TFileSystem::ReadAll;
    int ReadAll(const std::string &path, std::string &contents, std::size_t largest) override
    {
        if (Fails(TStep::ReadAll))
            return failure;
        const auto found = files.find(path);
        if (found == files.end())
            return ENOENT;
        // A file of exactly largest bytes is still read; on either error contents keeps its old
        // value.
        if (found->second.size() > largest)
            return EFBIG;
        contents = found->second;
        return 0;
    }
    // The start of a file of any size, as a read of its first bytes gives it.
    int ReadStart(const std::string &path, std::size_t size, std::string &start) override
    {
        if (Fails(TStep::ReadAll))
            return failure;
        const auto found = files.find(path);
        if (found == files.end())
            return ENOENT;
        start = found->second.substr(0, size);
        return 0;
    }
    bool Exists(const std::string &path) override { return files.count(path) != 0; }
    bool IsSpecialFile(const std::string &path) override { return specialFiles.count(path) != 0; }
    int CheckReplaceable(const std::string &) override { return 0; }
    int OpenToWrite(const std::string &path, Handle &handle) override
    {
        if (!IsSpecialFile(path))
            return EINVAL;
        return Open(path, handle);
    }
    int CreateNew(const std::string &path, const std::string &, Handle &handle) override
    {
        if (Fails(TStep::CreateNew))
            return failure;
        if (Exists(path))
            return EEXIST;
        // Indexing the map adds an empty entry, so the file exists before the first Write.
        files[path];
        return Open(path, handle);
    }
    // A failing write of 10 bytes appends the first 5 and then returns failure, so the caller is
    // left with a partial file. An unknown or closed handle makes at() throw.
    int Write(Handle handle, const char *data, std::size_t size) override
    {
        // A failing write has written part of its data.
        files[m_names.at(handle)].append(data, Fails(TStep::Write) ? size / 2 : size);
        return Fails(TStep::Write) ? failure : 0;
    }
    int Sync(Handle) override { return Fails(TStep::Sync) ? failure : 0; }
    int Close(Handle handle) override
    {
        // The handle is gone even when Close reports failure, so it must not be closed a second
        // time.
        m_names.erase(handle);
        --openHandles;
        return Fails(TStep::Close) ? failure : 0;
    }
    int Rename(const std::string &from, const std::string &to) override
    {
        if (Fails(TStep::Rename))
            return failure;
        // Replaces whatever to held. An open handle keeps the old name, and a Write through it
        // after the rename would create from again.
        files[to] = files.at(from);
        files.erase(from);
        return 0;
    }
    int Remove(const std::string &path) override { return files.erase(path) ? 0 : ENOENT; }
    std::vector<std::string> Names(const std::string &folder) override
    {
        std::vector<std::string> names;
        // The folder needs its trailing slash: "/a/" turns "/a/b" into "b" and skips "/a/c/d".
        // Names come out in the map's sorted order.
        for (const auto &[path, contents] : files)
            if (path.rfind(folder, 0) == 0 && path.find('/', folder.size()) == std::string::npos)
                names.push_back(path.substr(folder.size()));
        return names;
    }
    bool IsAbandoned(const std::string &path, long pid) override
    {
        return Exists(path) && runningProcesses.count(pid) == 0;
    }

private:
    // An empty failing equals no step, so nothing fails by default.
    bool Fails(TStep step) const { return failing == step; }
    int Open(const std::string &path, Handle &handle)
    {
        m_names[m_next] = path;
        // Numbers only go up, so a closed handle is never given out again.
        handle = m_next++;
        ++openHandles;
        return 0;
    }

    std::map<Handle, std::string> m_names;
    Handle m_next = 3;
};

} // namespace Ecoform
