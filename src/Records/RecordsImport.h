// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <variant>
#include <vector>

#include "Bootstrap.h"
#include "Ecoform/files/TFileSystem.h"
#include "Estimates.h"
#include "FormTyping.h"

namespace Records {

// How many bad rows an import names before it only counts the rest.
constexpr std::size_t MostBadRowsNamed = 20;

// The season of the estimates over all seasons.
inline constexpr char AllSeasons[] = "all";

struct TRecordsRequest {
    std::string breeders;  // the breeders file
    std::string offspring; // the offspring file
    std::vector<std::string> seasons; // those to use; every season when empty
    int resamples = DefaultResamples;
    std::uint64_t seed = DefaultSeed;
    bool skipBadRows = false;
};

// One row of the estimates table: a parameter in one season or in all.
struct TEstimateRow {
    std::size_t parameter = 0; // into Parameters
    std::string season;
    std::optional<double> estimate;
    std::optional<double> standardError;
    long observations = 0;
    std::string typed; // what was typed into the form: for the estimates over all seasons only
    std::string note;
};

struct TSourceFile {
    std::string name;
    std::string sha256;
};

struct TRecordsImport {
    TRecordsRequest request;
    TSourceFile breeders;
    TSourceFile offspring;
    std::size_t skippedRows = 0; // bad rows left out, as the request allowed
    std::vector<std::string> seasons; // used, in the breeders file's order
    // Each parameter's seasons, then its estimate over all seasons.
    std::vector<TEstimateRow> rows;
    TBootstrap bootstrap;
    std::unique_ptr<TEstimatesForm> form; // the estimates over all seasons, typed in
};

// Why nothing was imported: the lines that say so, every one complete.
struct TImportRefusal {
    enum class TKind { Unreadable, BadRows, Usage, Stopped } kind;
    std::vector<std::string> messages;
};

// A stop asked for (the window that waits for it closed) ends the import
// between resamples, as refused.
std::variant<TRecordsImport, TImportRefusal> ImportRecords(const TRecordsRequest &request,
                                                            Ecoform::TFileSystem &files, std::stop_token stop = {});

// "Run enabled: phi(m) = ..." or the form's "Run button disabled: phi(m) = ...".
std::string FormState(const TEstimatesForm &form);

} // namespace Records
