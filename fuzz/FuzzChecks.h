// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Fuzz {

// A promise of the program that an input broke: libFuzzer keeps the input.
inline void Require(bool holds, const char *promise, const std::string &detail = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n%s\n", promise, detail.c_str());
    std::abort();
}

} // namespace Fuzz
