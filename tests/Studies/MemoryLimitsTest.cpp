// SPDX-License-Identifier: GPL-3.0-or-later
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "Studies/MemoryLimits.h"

namespace {

using Studies::CgroupMemoryLimit;

// Gives the cgroup search the text of a process's group list and a map from path to file content
// in place of the file system, then compares the limit it finds. A path missing from the map reads
// as an unreadable file, so these cases do not depend on the machine, and an empty limit means
// that none applies. Only the last test asks the running system.
struct TCgroupCase {
    const char *name;
    const char *procSelfCgroup;
    std::map<std::string, std::string> files;
    std::optional<std::size_t> limit;
};

TEST(MemoryLimits, TheLeastLimitAlongTheCgroupPath)
{
    // A limit on a parent group binds too: /a/b says max, but /a allows 800000000, which is the
    // result. Version 1 writes no word for unlimited, so its figure close to 2^63 has to count as
    // no limit. Text such as 12ab is dropped whole, not read as 12.
    const TCgroupCase cases[] = {
        {"v2 group", "0::/user.slice/job\n",
         {{"/sys/fs/cgroup/user.slice/job/memory.max", "1500000000\n"}, {"/sys/fs/cgroup/user.slice/memory.max", "max\n"}},
         1500000000},
        {"v2 parent lower", "0::/a/b\n",
         {{"/sys/fs/cgroup/a/b/memory.max", "max\n"}, {"/sys/fs/cgroup/a/memory.max", "800000000\n"}}, 800000000},
        {"v2 unlimited", "0::/a\n", {{"/sys/fs/cgroup/a/memory.max", "max\n"}}, std::nullopt},
        {"v1 memory among others", "4:cpu,memory:/batch/7\n3:cpuset:/\n",
         {{"/sys/fs/cgroup/memory/batch/7/memory.limit_in_bytes", "2147483648\n"}}, 2147483648},
        {"v1 unlimited", "4:memory:/x\n", {{"/sys/fs/cgroup/memory/x/memory.limit_in_bytes", "9223372036854771712\n"}},
         std::nullopt},
        // In a container the path names the host's group; the mount's root is the container's.
        {"v1 container", "4:memory:/docker/abc\n", {{"/sys/fs/cgroup/memory/memory.limit_in_bytes", "1073741824\n"}},
         1073741824},
        {"hybrid, least of both", "0::/\n4:memory:/x\n",
         {{"/sys/fs/cgroup/memory.max", "3000000000"}, {"/sys/fs/cgroup/memory/x/memory.limit_in_bytes", "2000000000"}},
         2000000000},
        {"nothing readable", "0::/a\n", {}, std::nullopt},
        {"garbage", "no colons\n0::\n4:memory\n", {{"/sys/fs/cgroup/memory.max", "12ab"}}, std::nullopt},
    };
    for (const TCgroupCase &c : cases) {
        const auto read = [&](const std::string &path) -> std::optional<std::string> {
            const auto file = c.files.find(path);
            return file == c.files.end() ? std::nullopt : std::optional(file->second);
        };
        EXPECT_EQ(CgroupMemoryLimit(c.procSelfCgroup, read), c.limit) << c.name;
    }
}

TEST(MemoryLimits, TheProcessLimitCounts)
{
    const std::optional<std::size_t> available = Studies::AvailableMemory();
    ASSERT_TRUE(available);
    // A loose floor of 1 MiB, as the real figure differs between machines.
    EXPECT_GT(*available, std::size_t{1} << 20);
}

} // namespace
