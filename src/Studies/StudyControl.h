// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <stop_token>

namespace Studies {

// Points done of the study's total. Called from the study's worker threads,
// one call at a time, with `done` rising; a window must hand it over to its
// own thread before touching widgets.
using TProgress = std::function<void(std::size_t done, std::size_t total)>;

// More worker threads than this only wait on each other.
constexpr unsigned MostThreads = 1024;

// How a study runs; nothing here changes a figure of its results.
struct TStudyControl {
    unsigned threads = 0;   // worker threads; 0 means one per core
    std::stop_token stop;   // a stop request ends the study with TStudyCancelled
    TProgress progress;     // may be empty
    // Bytes of memory the study may use; 0: what the machine, the process's
    // memory cgroup and its resource limits allow. A replicates study keeps
    // its per-generation values within a quarter of it; less makes it run
    // the replicates again.
    std::size_t memory = 0;
};

// The study was stopped through its stop token before it ended; nothing of
// it is kept.
class TStudyCancelled : public std::runtime_error {
public:
    TStudyCancelled() : std::runtime_error("The study was cancelled") {}
};

// The base document, or a setting, is one the study cannot start from: the
// form's own message (a range message, a conversion error, Run disabled).
// Nothing was run.
class TStudyRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Studies
