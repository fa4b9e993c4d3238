// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace StudyWindow {

// A visitor of std::variant made of one lambda per alternative.
template <class... Visitors> struct TOverloaded : Visitors... {
    using Visitors::operator()...;
};

} // namespace StudyWindow
