// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "RecordsImport.h"
#include "Studies/RecordsResamples.h"
#include "Studies/ResultTable.h"

namespace Records {

// The table of estimates, which the command line writes and the window
// shows: parameter, season, estimate, se, n_obs, typed, note.
Studies::TResultTable EstimatesTable(const TRecordsImport &import);
// The resamples of the estimates over all seasons: resample, parameter,
// estimate, typed.
Studies::TResultTable ResamplesTable(const TRecordsImport &import);
// The same resamples as an uncertainty study takes them, with the very
// texts the table's typed column holds: the sets it would read back from
// the file quillmere-records writes.
Studies::TRecordsResamples StudyResamples(const TRecordsImport &import, std::string name);

// The program that imports field records, as the tables name it.
constexpr std::string_view RecordsProgram = "quillmere-records";

// The # lines that say what a table was made from: the program, both files
// with their SHA-256, the seasons, the rows left out, the bootstrap, and
// the form the estimates over all seasons were typed into.
std::vector<std::string> ProvenanceLines(const TRecordsImport &import, std::string_view program);

// The tables for other programs: # lines, a header, one row per line, TAB
// between fields, numbers as the shortest text that reads back to the
// same double, NA where there is none.
void WriteEstimatesTable(std::ostream &out, const TRecordsImport &import, std::string_view program);
// One row per resample and parameter of the estimates over all seasons.
void WriteResamplesTable(std::ostream &out, const TRecordsImport &import, std::string_view program);

} // namespace Records
