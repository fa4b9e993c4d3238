// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Records {

enum class TSex { Female, Male };

// An adult that bred or could breed in a season, in its group.
struct TBreeder {
    std::string season;
    std::string group;
    std::string id;
    TSex sex = TSex::Female;
    std::optional<std::string> natalGroup; // nothing when unknown
};

// One offspring counted, with its parents among the season's breeders.
struct TOffspring {
    std::string season;
    std::string mother;
    std::optional<std::string> father; // nothing when unknown
};

// A row refused, named as a compiler names a line: "FILE:LINE: reason".
struct TBadRow {
    std::string file;
    int line = 0;
    std::string reason;
    // The file as a whole is refused (no table, a column missing): no row
    // of it can be read, skipped or not.
    bool wholeFile = false;
};

std::string BadRowMessage(const TBadRow &row);
// "1 bad row", "3 bad rows".
std::string BadRowsText(std::size_t count);

// What two records files hold once every row was checked.
struct TFieldRecords {
    std::vector<TBreeder> breeders;
    std::vector<TOffspring> offspring;
    std::vector<std::string> seasons; // in the order the breeders file first names them
    std::vector<TBadRow> badRows;     // of both files, the breeders' first
};

// The seasons a breeders table names, in its order, as far as its rows can be read.
std::vector<std::string> SeasonsNamed(std::string_view breeders);

// Whether a bad row refuses its file as a whole.
bool AnyWholeFile(const std::vector<TBadRow> &rows);

// Reads the breeders and the offspring tables (the texts of the files, and
// their names for the messages). A file that is no table at all gives a
// bad row of its own, and nothing of that file is read.
TFieldRecords ReadFieldRecords(std::string_view breeders, const std::string &breedersName,
                               std::string_view offspring, const std::string &offspringName);

} // namespace Records
