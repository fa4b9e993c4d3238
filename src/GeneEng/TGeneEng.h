// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bitset>
#include <memory>

#include "Real6.h"
#include "TGeneData.h"
#include "UniformRandom.h"

namespace GeneEng {

// What Nea holds when its denominator is 0 (Alpha did not change): a size
// too large to be one, standing for "infinite".
constexpr Extended InfiniteSize = 1e30L;

// The model engine of one breeding-group document: its variation settings
// and switches, the run summary and the data block of per-generation series.
class TGeneEng {
public:
    // The engine draws from `random`, which must outlive it.
    explicit TGeneEng(TUniformRandom &random);
    // An engine of its own draws from a source of its own, at the fixed start.
    TGeneEng();
    TGeneEng(const TGeneEng &) = delete;
    TGeneEng &operator=(const TGeneEng &) = delete;

    std::unique_ptr<TGeneData> Data;

    Real6 CorrelationValue;
    Real6 CyclePeriod;
    Real6 CycleScale;
    Real6 StochasticVariance; // a fraction: the form's percentage / 100
    Real6 CycleFactor;
    Real6 HarmNeI;
    Real6 HarmNet;
    Real6 HarmNea;

    bool Converged = false;
    bool CyclesOn = false;
    bool StochasticOn = false;
    bool CorrelatedOn = false; // kept for the files; the model does not read it
    bool CycleN = false, CycleM = false, CycleP = false, CycleB = false, CycleDM = false, CycleDF = false;
    bool StochasticN = false, StochasticM = false, StochasticP = false, StochasticB = false,
         StochasticDM = false, StochasticDF = false;

    // Prepares generation 0 and clears the result series for a new run.
    void InitRun();

    // The steps of generation t (1 .. 250), in the order a run calls them.
    void ComputeParameters(int t);
    void ComputePhi(int t);
    void ComputeCorrelations(int t);
    void ComputeFixation(int t);
    void ComputeEffectiveSizes(int t); // t >= 2; also the harmonic sums, equilibrium test, GenCount
    void ComputeHarmonicMeans(int T);

    // Harmonic means of the stored NeI, Net and Nea over generations
    // 3 .. lastGeneration, summed as a run sums them; all three are left at
    // 0 when that meets a floating-point error or there is no generation 3.
    void HarmonicMeansFromSeries(int lastGeneration);

    // Whether the stored sizes of generation t (2 .. 250) pass the
    // equilibrium test that ends a run without variation.
    bool EquilibriumAt(int t) const;

    Real6 NormalDeviate(Real6 mean, Real6 scale);
    TUniformRandom &Random() const { return *m_random; }

private:
    void CycleSize(Series &size, int t, bool females);
    void VarySizeStochastically(Series &size, Series &deviation, int t, bool females);
    void AfterSizeChange(int t, bool females);
    void FollowSizes(int t, bool progeny, bool mates, bool maleDispersal, bool femaleDispersal);
    void BlockK(int t, bool afterChangeOfN);
    void BlockP(int t);
    void BlockB(int t);
    static void FollowDispersal(Series &rate, const Series &size, int t);
    Extended CycleSine(int t);

    // The cycle's sine of each generation for the period it was computed
    // for: it depends on nothing else, and every run of a study reads the
    // same ones, whose argument reduction costs more than the rest of a
    // generation.
    std::array<Extended, SeriesLength> m_cycleSines{};
    std::bitset<SeriesLength> m_cycleSineKnown;
    Real6 m_cycleSinePeriod;

    TUniformRandom m_ownRandom;
    TUniformRandom *m_random;
};

} // namespace GeneEng
