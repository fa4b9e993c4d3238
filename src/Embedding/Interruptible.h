// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <stop_token>

namespace Embedding {

// Runs work on a thread of its own while the calling thread, which an
// interpreter keeps for itself, asks `interrupted` every `poll` whether the
// user pressed Ctrl+C; once it says so, work's stop token is requested.
// Returns when work has ended, rethrowing what it threw. `interrupted` may
// be empty, and may throw: work is then stopped and waited for first.
void RunInterruptible(const std::function<void(std::stop_token)> &work, const std::function<bool()> &interrupted,
                      std::chrono::milliseconds poll = std::chrono::milliseconds(100));

} // namespace Embedding
