// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Studies {

// The text of a file, or nothing where it cannot be read.
using TReadSmallFile = std::function<std::optional<std::string>(const std::string &path)>;

// The least memory limit of the cgroups a process is in, as its
// /proc/self/cgroup text names them: memory.max (v2) and
// memory.limit_in_bytes (v1) of its group and every group above it, read
// through `read`. Nothing where none is set.
std::optional<std::size_t> CgroupMemoryLimit(std::string_view procSelfCgroup, const TReadSmallFile &read);

// The memory this process may use: the least of the machine's physical
// memory, its memory cgroup's limit, RLIMIT_AS and RLIMIT_DATA. Nothing
// where none is known.
std::optional<std::size_t> AvailableMemory();

} // namespace Studies
