// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "Records/RecordsImport.h"
#include "testsupport/TMemoryFileSystem.h"

namespace Records {

// Imports two records files held in memory.
inline std::variant<TRecordsImport, TImportRefusal> ImportTexts(const std::string &breeders,
                                                                 const std::string &offspring,
                                                                 TRecordsRequest request = {})
{
    // Kept from call to call; both tables are overwritten each time, so none of an earlier call's
    // rows remain. Paths the caller set in the request are replaced too.
    static Ecoform::TMemoryFileSystem files;
    files.files["breeders.csv"] = breeders;
    files.files["offspring.csv"] = offspring;
    request.breeders = "breeders.csv";
    request.offspring = "offspring.csv";
    return ImportRecords(request, files);
}

// The row of a parameter (by its symbol) in a season.
inline const TEstimateRow &RowOf(const TRecordsImport &import, std::string_view symbol, std::string_view season)
{
    // The result refers into import.rows, so the import must outlive it: keep it in a variable,
    // not a temporary.
    for (const TEstimateRow &row : import.rows)
        if (Ecoform::EditSymbol(Parameters[row.parameter]) == symbol && row.season == season)
            return row;
    // A missing row throws, which fails the calling test.
    throw std::invalid_argument("no row " + std::string(symbol) + " " + std::string(season));
}

} // namespace Records
