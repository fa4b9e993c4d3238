// SPDX-License-Identifier: GPL-3.0-or-later
#include "TGeneEng.h"

#include <algorithm>
#include <numbers>

#include "UniformRandom.h"

namespace GeneEng {

namespace {

// Steps a recurrence for F, Theta and Alpha through the generations, keeping every series in Data.
// InitRun derives the ratios of generation 0; then, for each t, the parameters, the phi values,
// the correlations, the fixation indices and the effective sizes are computed in that order, since
// each step reads what earlier ones stored at t or t - 1. ComputeHarmonicMeans closes the run by
// turning the sums gathered on the way into means. Arithmetic runs in Extended and is narrowed to
// Real6 at each store, so merging or splitting a stored step can change the last digits.
constexpr Extended Pi = std::numbers::pi_v<Extended>;
constexpr Extended TwoPi = 2 * Pi;
constexpr Extended OneTenBillionth = 1e-10L;
constexpr Extended EquilibriumTolerance = 1e-6L;

// Reads the stored value: a Real6 converts to Extended exactly.
inline Extended X(Real6 r) { return r; }

} // namespace

TGeneEng::TGeneEng(TUniformRandom &random) : Data(std::make_unique<TGeneData>()), m_random(&random) {}

// m_random points into this object here, so a memberwise copy would draw from another engine's
// source.
TGeneEng::TGeneEng() : Data(std::make_unique<TGeneData>()), m_random(&m_ownRandom) {}

// The sizes, means and variances at index 0 must be set first. The phi values derived here are the
// fixed ratios from which BlockK, BlockP and BlockB later recover variances.
void TGeneEng::InitRun()
{
    TGeneData &d = *Data;
    HarmNeI = Real6();
    HarmNet = Real6();
    HarmNea = Real6();
    d.kp[0] = Real6(Div(d.k[0], d.p[0]));
    d.phim[0] = Real6(Div(((X(d.b[0]) - 1) * d.b[0] + d.vb[0]) * d.m[0],
                          (X(d.n[0]) - 1) * (X(d.n[0]) * d.kp[0])));
    d.phif[0] = Real6(Div((X(d.k[0]) - 1) * d.k[0] + d.vk[0], (X(d.n[0]) * d.k[0] - 1) * d.k[0]));
    d.phiw[0] = Real6(Div((X(d.p[0]) - 1) * d.p[0] + d.vp[0], (X(d.k[0]) - 1) * d.p[0]));
    // Generation 1 reads F, Theta, Alpha, zn and zm at index 0, so they have to start from 0 and
    // not from the last run.
    for (Series *cleared : {&d.zn, &d.zm, &d.Reserved15, &d.Reserved14, &d.F, &d.Theta, &d.Alpha,
                            &d.Fis, &d.Fit, &d.Fst, &d.NeI, &d.Net, &d.Nea})
        cleared->fill(Real6());
}

// Box-Muller: u1 gives the radius and u2 the angle, so u1 = 0.5 and u2 = 0.5 give -1.177 before
// scaling. The scale multiplies the deviate directly. At least two draws are used per call, and
// their order fixes the sequence.
Real6 TGeneEng::NormalDeviate(Real6 mean, Real6 scale)
{
    // A zero first draw would make the logarithm fail; draw it again.
    Real6 u1;
    do
        u1 = Real6(m_random->Next());
    while (u1 == Real6());
    const Real6 u2(m_random->Next());
    const Extended r = Sqrt(Ln(u1) * -2);
    Real6 z(std::cos(u2 * TwoPi) * r);
    if (X(scale) >= 0)
        z = Real6(z * X(scale));
    return Real6(X(mean) + z);
}

// Derives k from the growth since the previous generation, whatever k[0] was: sizes 2 + 8 after 2
// + 8 give 2, and 3 + 12 after 2 + 8 give 3. Needs t >= 1.
void TGeneEng::BlockK(int t, bool afterChangeOfN)
{
    TGeneData &d = *Data;
    d.k[t] = Real6(Div((X(d.m[t]) + d.n[t]) * 2, X(d.m[t - 1]) + d.n[t - 1]));
    // Solves InitRun's phif formula for vk: n = 5, k = 4 and vk = 4 give phif = 16/76, and that
    // gives back 4.
    d.vk[t] = Real6((((X(d.n[t]) * d.k[t] - 1) * d.phif[0] - d.k[t]) + 1) * d.k[t]);
    if (!(X(d.vk[t]) > 0))
        d.vk[t] = Real6();
    if (X(d.p[t]) > d.k[t])
        d.p[t] = d.k[t];
    if (afterChangeOfN && X(d.b[t]) > d.n[t])
        d.b[t] = d.n[t];
    // Comes last because the cap above may have lowered p.
    d.kp[t] = Real6(Div(d.k[t], d.p[t]));
}

void TGeneEng::BlockP(int t)
{
    TGeneData &d = *Data;
    // Keeps the ratio p / k of generation 0: with k[0] = 4 and p[0] = 2, a k of 3 gives 1.5.
    d.p[t] = Real6(Div(X(d.k[t]) * d.p[0], d.k[0]));
    if (X(d.p[t]) > d.k[t])
        d.p[t] = d.k[t];
    if (X(d.p[t]) < 1)
        d.p[t] = OnePlus;
    // The phiw formula solved for vp: k = 4, p = 2 and phiw = 1/3 give 3 * 2/3 - 2 = 0.
    d.vp[t] = Real6((X(d.k[t]) - 1) * (X(d.phiw[0]) * d.p[t]) - (X(d.p[t]) - 1) * d.p[t]);
    if (X(d.vp[t]) < 0)
        d.vp[t] = Real6();
    d.kp[t] = Real6(Div(d.k[t], d.p[t]));
}

// Scales b with the whole group, so 10 animals growing to 15 take b from 2 to 3. It reads k[t] and
// p[t], and so must follow BlockK and BlockP.
void TGeneEng::BlockB(int t)
{
    TGeneData &d = *Data;
    d.b[t] = Real6(Div(X(d.m[t]) + d.n[t], X(d.m[0]) + d.n[0]) * d.b[0]);
    if (X(d.b[t]) >= d.n[t])
        d.b[t] = d.n[t];
    if (!(X(d.b[t]) > 1))
        d.b[t] = OnePlus;
    d.vb[t] = Real6(Div((X(d.n[t]) - 1) * (X(d.phim[0]) * (X(d.n[t]) * d.k[t])), X(d.p[t]) * d.m[t]) -
                    (X(d.b[t]) - 1) * d.b[t]);
    if (X(d.vb[t]) < 0)
        d.vb[t] = Real6();
}

// Block DM (rate dm, size m) and Block DF (rate df, size n).
void TGeneEng::FollowDispersal(Series &rate, const Series &size, int t)
{
    const Extended base = rate[0];
    // A size change of half carries the rate to its nearer bound: from 0.3, a size 50% up gives
    // 0.6 and one 50% down gives 0. Larger changes overshoot and are cut below.
    rate[t] = Real6(Div(X(size[t]) - size[0], size[0]) * (std::min(base, 1 - base) * 2) + base);
    if (X(rate[t]) > 1)
        rate[t] = Real6(1.0L);
    if (X(rate[t]) < 0)
        rate[t] = Real6();
}

Extended TGeneEng::CycleSine(int t)
{
    if (!(CyclePeriod == m_cycleSinePeriod)) {
        m_cycleSineKnown.reset();
        m_cycleSinePeriod = CyclePeriod;
    }
    const auto g = static_cast<std::size_t>(t);
    // The flag is set only once the sine is stored, so a division that throws leaves the entry
    // unknown.
    if (!m_cycleSineKnown[g]) {
        m_cycleSines[g] = std::sin(Div(t * Pi, X(CyclePeriod) * 0.5L));
        m_cycleSineKnown[g] = true;
    }
    return m_cycleSines[g];
}

void TGeneEng::ComputeParameters(int t)
{
    TGeneData &d = *Data;
    // Each generation starts again from the base values, so changes do not pile up; only zn, zm
    // and the previous sizes used by BlockK carry over.
    for (Series *series : {&d.s, &d.n, &d.m, &d.k, &d.vk, &d.p, &d.vp, &d.b, &d.vb, &d.dm, &d.df, &d.kp})
        (*series)[t] = (*series)[0];

    // Females change before males, because the males are capped by n[t]. The stochastic part then
    // varies the size the cycle has left.
    if (CyclesOn) {
        CycleFactor = Real6(CycleSine(t) * CycleScale);
        if (CycleN)
            CycleSize(d.n, t, true);
        if (CycleM)
            CycleSize(d.m, t, false);
        FollowSizes(t, CycleP, CycleB, CycleDM, CycleDF);
    }

    if (StochasticOn) {
        if (StochasticN)
            VarySizeStochastically(d.n, d.zn, t, true);
        if (StochasticM)
            VarySizeStochastically(d.m, d.zm, t, false);
        FollowSizes(t, StochasticP, StochasticB, StochasticDM, StochasticDF);
    }
}

void TGeneEng::CycleSize(Series &size, int t, bool females)
{
    size[t] = Real6((X(CycleFactor) + 1) * size[0]);
    // A size of exactly 1 gains 1e-10, which keeps n - 1, a divisor in ComputePhi, from being 0.
    if (!(X(size[t]) > 1))
        size[t] = Real6(size[t] + OneTenBillionth);
    AfterSizeChange(t, females);
}

void TGeneEng::VarySizeStochastically(Series &size, Series &deviation, int t, bool females)
{
    const Extended x = Div(X(size[t]) - 1, 3);
    const Real6 scale(StochasticVariance * (x * x));
    // With a correlation of 0.5, a deviation of 2 in the previous generation adds 1 to the fresh
    // one.
    const Extended carried = X(deviation[t - 1]) * CorrelationValue;
    deviation[t] = Real6(X(NormalDeviate(Real6(), scale)) + carried);
    // The deviation is stored before the size meets its floor, so the next generation carries it
    // over uncut.
    size[t] = Real6(X(deviation[t]) + size[t]);
    if (!(X(size[t]) > 1))
        size[t] = OnePlus;
    AfterSizeChange(t, females);
}

// A group never holds more males than females; reproduction is re-derived.
void TGeneEng::AfterSizeChange(int t, bool females)
{
    TGeneData &d = *Data;
    if (!females && X(d.m[t]) > d.n[t])
        d.m[t] = d.n[t];
    // When both sizes vary this runs twice, and the second pass recomputes k and vk from both new
    // sizes.
    BlockK(t, females);
}

void TGeneEng::FollowSizes(int t, bool progeny, bool mates, bool maleDispersal, bool femaleDispersal)
{
    TGeneData &d = *Data;
    if (progeny)
        BlockP(t);
    if (mates)
        BlockB(t);
    if (maleDispersal)
        FollowDispersal(d.dm, d.m, t);
    if (femaleDispersal)
        FollowDispersal(d.df, d.n, t);
}

void TGeneEng::ComputePhi(int t)
{
    TGeneData &d = *Data;
    const Extended n = d.n[t], m = d.m[t], k = d.k[t], p = d.p[t], b = d.b[t];

    d.phim[t] = Real6(Div(((b - 1) * b + d.vb[t]) * m, (n - 1) * (n * d.kp[t])));
    // When phim is cut to 1, vb becomes the value that gives exactly 1: n = 5, k = 4, p = 2, m = 2
    // and b = 2 turn a vb of 20 into 18.
    if (X(d.phim[t]) > 1) {
        d.phim[t] = Real6(1.0L);
        d.vb[t] = Real6(Div((n - 1) * (n * k), p * m) - (b - 1) * b);
    }
    if (X(d.phim[t]) < 0)
        d.phim[t] = Real6();

    d.phif[t] = Real6(Div((k - 1) * k + d.vk[t], (n * k - 1) * k));
    if (X(d.phif[t]) > 1) {
        d.phif[t] = Real6(1.0L);
        d.vk[t] = Real6((n * k - 1) * k);
    }
    if (X(d.phif[t]) < 0)
        d.phif[t] = Real6();

    d.phiw[t] = Real6(Div((p - 1) * p + d.vp[t], (k - 1) * p));
    if (X(d.phiw[t]) > 1) {
        d.phiw[t] = Real6(1.0L);
        d.vp[t] = Real6((k - p) * p);
    }
    if (X(d.phiw[t]) < 0)
        d.phiw[t] = Real6();
}

namespace {

Real6 ClampCorrelation(Extended value)
{
    Real6 stored(value);
    if (X(stored) > 1)
        stored = Real6(1.0L);
    if (X(stored) < -1)
        stored = Real6(-1.0L);
    return stored;
}

} // namespace

// Uses the three correlations of t - 1, so t must be at least 1, with the parameters and phi
// values of t already stored.
void TGeneEng::ComputeCorrelations(int t)
{
    TGeneData &d = *Data;
    const Extended s = d.s[t], dm = d.dm[t], df = d.df[t];
    const Extended phif = d.phif[t], phiw = d.phiw[t], phim = d.phim[t];
    const Extended prevF = d.F[t - 1], prevTheta = d.Theta[t - 1], prevAlpha = d.Alpha[t - 1];

    const Extended D = (dm + df) - dm * df;
    const Extended G = 1 - Div(1, s);
    const Extended NK = X(d.n[t]) * d.k[t];
    const Extended Q = 1 - Div(NK + (-1), s * NK + (-1));

    // A weighted mean of the previous Theta and Alpha: s = 5, dm = 0.3 and df = 0.2 give D = 0.44
    // and G = 0.8, so Alpha weighs 0.352. With s = 1 only Theta counts.
    d.F[t] = ClampCorrelation(prevTheta * (1 - G * D) + G * (D * prevAlpha));

    // The dispersal terms taken off in T2 come back in T3, so dispersal only moves weight from
    // Theta to Alpha; change both together. In generation 1 only T1 is non-zero.
    const Real6 T1(Div(((phiw + 1) * phif + phim * (1 - phif)) * (prevF + 1), 8));
    const Real6 T2(Div(prevTheta * (((2 - phim) - Q * ((1 - phim) * dm + df)) * (1 - phif) +
                                    ((1 - Q * dm) * ((1 - phiw) * phif) + (1 - G * D) * 2)),
                       4));
    const Real6 T3(Div((Q * (phif * ((1 - phiw) * dm)) + (Q * (((1 - phim) * dm + df) * (1 - phif)) + G * (D * 2))) *
                           prevAlpha,
                       4));
    d.Theta[t] = ClampCorrelation(X(T3) + (X(T2) + X(T1)));

    const Real6 A2(Div(prevTheta * (Div((NK - 1) * (dm + df), s * NK - 1) + Div(D * 2, s)), 4));
    const Real6 A1(((1 - Div(D, s * 2)) - Div((df + dm) * (NK - 1), (s * NK - 1) * 4)) * prevAlpha);
    d.Alpha[t] = ClampCorrelation(X(A1) + X(A2));
}

void TGeneEng::ComputeFixation(int t)
{
    TGeneData &d = *Data;
    // Theta = 0.2 and Alpha = 0.1 give 0.1 / 0.9 = 0.111.
    d.Fst[t] = Real6(Div(X(d.Theta[t]) - d.Alpha[t], 1 - X(d.Alpha[t])));
    d.Fit[t] = Real6(Div(X(d.F[t]) - d.Alpha[t], 1 - X(d.Alpha[t])));
    d.Fis[t] = Real6(Div(X(d.F[t]) - d.Theta[t], 1 - X(d.Theta[t])));
}

namespace {

// -(1 - x[t]) / ((x[t-1] - x[t]) * 2)
Extended EffectiveSize(const Series &x, int t)
{
    // A rise from 0.10 to 0.12 gives 0.88 / 0.04 = 22; a falling x gives a negative size.
    return Div(-(1 - X(x[t])), (X(x[t - 1]) - x[t]) * 2);
}

} // namespace

void TGeneEng::ComputeEffectiveSizes(int t)
{
    TGeneData &d = *Data;
    d.NeI[t] = Real6(EffectiveSize(d.F, t));
    d.Net[t] = Real6(EffectiveSize(d.Theta, t));
    // Without dispersal Alpha stays at 0 and the divisor is 0. Only that error is turned into a
    // value; others go on to the caller.
    try {
        d.Nea[t] = Real6(EffectiveSize(d.Alpha, t));
    } catch (const FloatError &error) {
        if (error.kind() != FloatError::Kind::DivisionByZero)
            throw;
        d.Nea[t] = Real6(InfiniteSize);
    }

    // Until ComputeHarmonicMeans runs, these fields hold sums of reciprocals.
    if (t > 2) {
        HarmNeI = Real6(Div(1, d.NeI[t]) + HarmNeI);
        HarmNet = Real6(Div(1, d.Net[t]) + HarmNet);
        HarmNea = Real6(Div(1, d.Nea[t]) + HarmNea);
    }

    if (CyclesOn || StochasticOn)
        Converged = false;
    else if (EquilibriumAt(t))
        Converged = true;

    // Set last, so an error thrown above leaves the count at the generation before.
    d.GenCount = static_cast<std::int16_t>(t);
}

bool TGeneEng::EquilibriumAt(int t) const
{
    // Two Nea values that are both InfiniteSize differ by 0 and pass.
    const TGeneData &d = *Data;
    return X(d.NeI[t]) - d.NeI[t - 1] <= EquilibriumTolerance && X(d.Net[t]) - d.Net[t - 1] <= EquilibriumTolerance
           && X(d.Nea[t]) - d.Nea[t - 1] <= EquilibriumTolerance;
}

// Call once per run, since the sums are replaced in place. Sizes of 20 and 30 at T = 4 give 2 /
// (1/20 + 1/30) = 24.
void TGeneEng::ComputeHarmonicMeans(int T)
{
    // Generations 3 .. T are averaged; with T <= 2 there is none.
    if (T <= 2)
        return;
    const Extended count = T - 2;
    HarmNeI = Real6(Div(count, HarmNeI));
    HarmNet = Real6(Div(count, HarmNet));
    HarmNea = Real6(Div(count, HarmNea));
}

void TGeneEng::HarmonicMeansFromSeries(int lastGeneration)
{
    const TGeneData &d = *Data;
    // Local sums keep a run's fields untouched until all three results are settled.
    Real6 sums[3];
    const Series *sizes[3] = {&d.NeI, &d.Net, &d.Nea};
    try {
        for (int t = 3; t <= lastGeneration; ++t)
            for (int i = 0; i < 3; ++i)
                sums[i] = Real6(Div(1, (*sizes[i])[t]) + sums[i]);
        if (lastGeneration >= 3)
            for (Real6 &sum : sums)
                sum = Real6(Div(lastGeneration - 2, sum));
        else
            std::fill(std::begin(sums), std::end(sums), Real6());
    } catch (const FloatError &) {
        std::fill(std::begin(sums), std::end(sums), Real6());
    }
    HarmNeI = sums[0];
    HarmNet = sums[1];
    HarmNea = sums[2];
}

} // namespace GeneEng
