// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The options a study's command line is typed with, named once: for
// quillmere-study, which reads them, and for the study files, whose '#'
// lines repeat the command that made them.
namespace Studies::OptionNames {

inline constexpr std::string_view Set = "--set";
inline constexpr std::string_view Check = "--check";
inline constexpr std::string_view Clear = "--clear";
inline constexpr std::string_view Replicates = "--replicates";
inline constexpr std::string_view Target = "--target";
inline constexpr std::string_view SummaryFrom = "--summary-from";
inline constexpr std::string_view Step = "--step";
inline constexpr std::string_view Summary = "--summary";
inline constexpr std::string_view Assurance = "--assurance";
inline constexpr std::string_view Shard = "--shard";
inline constexpr std::string_view Vary = "--vary";
inline constexpr std::string_view RecordsResamples = "--records-resamples";
inline constexpr std::string_view Draws = "--draws";
inline constexpr std::string_view Seed = "--seed";

} // namespace Studies::OptionNames
