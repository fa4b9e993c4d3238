// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryLimits.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

namespace Studies {

namespace {

// Where cgroup file systems are mounted on every common distribution.
const std::string CgroupRoot = "/sys/fs/cgroup";

// A cgroup v1 "unlimited" is the largest page-aligned 63-bit number; a
// limit of 2^62 or more is none.
constexpr std::size_t NoLimit = std::size_t{1} << 62;

std::optional<std::size_t> LimitText(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    std::size_t limit = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
    if (error != std::errc() || end != text.data() + text.size() || limit >= NoLimit)
        return std::nullopt; // "max", or nothing to read
    return limit;
}

void TakeLeast(std::optional<std::size_t> &least, std::optional<std::size_t> limit)
{
    if (limit && (!least || *limit < *least))
        least = limit;
}

// The group at `path` below `mount` and every one above it, up to the
// mount itself: in a container the path may name the host's group while
// the mount holds the container's own at its root.
void TakeLeastAlongPath(std::optional<std::size_t> &least, const std::string &mount, std::string path,
                        const char *file, const TReadSmallFile &read)
{
    for (;;) {
        if (const std::optional<std::string> text = read(mount + path + (path.ends_with('/') ? "" : "/") + file))
            TakeLeast(least, LimitText(*text));
        if (path.empty() || path == "/")
            return;
        const auto slash = path.find_last_of('/');
        path.resize(slash == std::string::npos ? 0 : slash);
    }
}

bool NamesMemory(std::string_view controllers)
{
    while (!controllers.empty()) {
        const auto comma = controllers.find(',');
        if (controllers.substr(0, comma) == "memory")
            return true;
        if (comma == std::string_view::npos)
            return false;
        controllers.remove_prefix(comma + 1);
    }
    return false;
}

// Files of the kernel's, a few lines long; nothing beyond `most` is read.
std::optional<std::string> ReadSmallFile(const std::string &path, std::size_t most)
{
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    std::string text(most, '\0');
    in.read(text.data(), static_cast<std::streamsize>(most));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

std::optional<std::size_t> ResourceLimit(int resource)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return static_cast<std::size_t>(limit.rlim_cur);
}

} // namespace

std::optional<std::size_t> CgroupMemoryLimit(std::string_view procSelfCgroup, const TReadSmallFile &read)
{
    std::optional<std::size_t> least;
    while (!procSelfCgroup.empty()) {
        const auto newline = procSelfCgroup.find('\n');
        const std::string_view line = procSelfCgroup.substr(0, newline);
        procSelfCgroup.remove_prefix(newline == std::string_view::npos ? procSelfCgroup.size() : newline + 1);
        // hierarchy-ID:controllers:path
        const auto first = line.find(':');
        const auto second = first == std::string_view::npos ? first : line.find(':', first + 1);
        if (second == std::string_view::npos)
            continue;
        const std::string_view controllers = line.substr(first + 1, second - first - 1);
        const std::string path(line.substr(second + 1));
        if (line.substr(0, first) == "0" && controllers.empty())
            TakeLeastAlongPath(least, CgroupRoot, path, "memory.max", read);
        else if (NamesMemory(controllers))
            TakeLeastAlongPath(least, CgroupRoot + "/memory", path, "memory.limit_in_bytes", read);
    }
    return least;
}

std::optional<std::size_t> AvailableMemory()
{
    std::optional<std::size_t> least;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        least = static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize);
    if (const std::optional<std::string> groups = ReadSmallFile("/proc/self/cgroup", 1 << 16))
        TakeLeast(least, CgroupMemoryLimit(*groups, [](const std::string &path) { return ReadSmallFile(path, 64); }));
    TakeLeast(least, ResourceLimit(RLIMIT_AS));
    TakeLeast(least, ResourceLimit(RLIMIT_DATA));
    return least;
}

} // namespace Studies
