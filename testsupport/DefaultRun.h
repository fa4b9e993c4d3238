// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GeneEng/GenerationLoop.h"
#include "GeneEng/TGeneEng.h"

namespace EcoformTesting {

// The default parameter set, run as a document runs it.
struct DefaultRun {
    GeneEng::TGeneEng engine;
    int generations = 0;

    DefaultRun()
    {
        using GeneEng::Real6;
        GeneEng::TGeneData &d = *engine.Data;
        // The table holds pointers to the engine's own series, so the loop below writes into the
        // engine's data and not into copies.
        const std::pair<GeneEng::Series *, double> base[] = {
            {&d.s, 20.830}, {&d.n, 2.650}, {&d.m, 1.330}, {&d.k, 2.000}, {&d.vk, 1.440}, {&d.p, 1.600},
            {&d.vp, 0.600}, {&d.b, 1.670}, {&d.vb, 0.670}, {&d.dm, 1.000}, {&d.df, 0.020}};
        for (auto [series, value] : base)
            (*series)[0] = Real6(value);
        // Element 0 of each listed series is filled first, so the run from generation 0 finds
        // these values in place.
        engine.InitRun();
        generations = GeneEng::RunGenerations(engine, 0).generation;
    }
};

} // namespace EcoformTesting
