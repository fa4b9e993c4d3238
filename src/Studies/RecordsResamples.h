// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "PointRunner.h"

namespace Studies {

// The bootstrap resamples of field records, as quillmere-records estimate
// --resamples writes them: '#' lines, the header resample, parameter,
// estimate, typed, then one row per resample and parameter. Each resample
// is the values it typed, in the form's order; a parameter whose typed
// cell is NA has no estimate in that resample and keeps the document's value.
struct TRecordsResamples {
    std::string name; // the file as the user named it
    std::vector<std::vector<TTypedValue>> sets;

    friend bool operator==(const TRecordsResamples &, const TRecordsResamples &) = default;
};

// Throws TStudyRefused naming the line and what is wrong with it.
TRecordsResamples ReadRecordsResamples(std::string_view text, std::string name);

} // namespace Studies
