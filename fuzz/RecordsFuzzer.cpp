// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the input as a breeders table and an offspring table (split at the
// first form feed, if any, or else the whole input as breeders with a fixed
// offspring table): it is either refused with one-line messages or gives
// estimates that are finite and not negative, in a table of seven fields per
// row.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzChecks.h"
#include "Records/EstimatesTable.h"
#include "testsupport/TMemoryFileSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    const std::size_t split = input.find('\f');
    Ecoform::TMemoryFileSystem files;
    files.files["breeders.csv"] = input.substr(0, split);
    files.files["offspring.csv"] = split == std::string::npos ? "season,mother,father\n1,F1,M1\n" : input.substr(split + 1);
    Records::TRecordsRequest request{"breeders.csv", "offspring.csv", {}, 20, 1, size % 2 == 0};
    auto imported = Records::ImportRecords(request, files);
    if (const auto *refusal = std::get_if<Records::TImportRefusal>(&imported)) {
        Fuzz::Require(!refusal->messages.empty(), "a refusal says why");
        for (const std::string &message : refusal->messages)
            Fuzz::Require(!message.empty() && message.find('\n') == std::string::npos,
                          "a refusal's messages are one line each", message);
        return 0;
    }
    const Records::TRecordsImport &records = std::get<Records::TRecordsImport>(imported);
    Fuzz::Require(records.rows.size() == Records::ParameterCount * (records.seasons.size() + 1),
                  "each parameter has a row for each season and one for all");
    for (const Records::TEstimateRow &row : records.rows)
        for (const auto &value : {row.estimate, row.standardError})
            if (value)
                Fuzz::Require(std::isfinite(*value) && *value >= 0, "estimates are finite and not negative",
                              std::to_string(*value));
    std::ostringstream table;
    Records::WriteEstimatesTable(table, records, "fuzz");
    std::istringstream lines(table.str());
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("#"))
            Fuzz::Require(std::count(line.begin(), line.end(), '\t') == 6, "every row has seven fields", line);
    return 0;
}
