// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ecoform/form/DefaultValues.h"

namespace Ecoform {

const TEditTexts &DefaultEditTexts()
{
    // In the order of TEdit.
    static const TEditTexts texts = {
        "20.830", "2.650", "1.330", "2.000", "1.440", "1.600", "0.600", "1.670",
        "0.670",  "1.000", "0.020", "1.000", "0.000", "0",     "0.000", "250",
    };
    return texts;
}

} // namespace Ecoform
