// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayRoundTrip.h"

#include <cmath>
#include <string>

#include "Ecoform/form/Conversions.h"
#include "Ecoform/report/NumberText.h"
#include "FuzzChecks.h"

namespace Fuzz {

using GeneEng::Extended;
using GeneEng::Real6;

bool ShowsTheSame(const std::string &shownAgain, const std::string &shown)
{
    // A text made up of nothing but zeros and points counts as zero. The allowance runs one way:
    // "-0.000" shown again as "0.000" passes, while "0.000" shown again as "-0.000" fails.
    const bool zero = shownAgain.find_first_not_of("0.") == std::string::npos;
    return shownAgain == shown || (zero && "-" + shownAgain == shown);
}

void RequireDisplayRoundTrip(Real6 value)
{
    const std::string exact = Ecoform::FormatFloat23(value);
    Require(exact.size() == 23, "a loaded value's text has 23 characters", exact);
    Require(Ecoform::StrictReal(exact) == value, "a loaded value's text reads back to the value", exact);

    for (const int decimals : {3, 1}) {
        const std::string shown = Ecoform::FormatFixed(value, decimals);
        const Real6 read = Ecoform::StrictReal(shown);
        Require(Ecoform::LenientReal(shown) == read, "both conversions read a shown value alike", shown);
        const std::string again = Ecoform::FormatFixed(read, decimals);
        Require(ShowsTheSame(again, shown), "a shown value read again shows the same", shown + " shown again as " + again);
        // Rounding may move the value once and then must stop. With one decimal 20.83 shows as
        // "20.8", and the 20.8 read from it has to give exactly itself from then on.
        Require(Ecoform::StrictReal(Ecoform::FormatFixed(read, decimals)) == read,
                "a shown value read again is the same Real6", shown);
        // Half a unit of the last decimal, or of the 18th digit, and the
        // rounding of the store.
        const Extended error = std::fabs(Extended(read) - Extended(value));
        // The second term grows with the value. At 20.83 it is negligible beside 0.0005, but at
        // 1e9 it is about 0.0018 and outweighs the half unit of three decimals.
        const Extended allowed = 0.5L * std::pow(10.0L, -decimals) + std::fabs(Extended(value)) * 0x1p-39L;
        Require(error <= allowed, "a shown value lies within half a unit of the last decimal", exact + " shown as " + shown);
    }
}

} // namespace Fuzz
