// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Ecoform/form/FormControls.h"

namespace Ecoform {

// The texts of the sixteen edits in a new window and after Reset.
const TEditTexts &DefaultEditTexts();

} // namespace Ecoform
