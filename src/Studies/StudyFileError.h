// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

namespace Studies {

// A study file that cannot be read back: one line saying where and why.
class TStudyFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Studies
