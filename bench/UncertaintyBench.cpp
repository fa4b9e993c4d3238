// SPDX-License-Identifier: GPL-3.0-or-later
// An uncertainty study against the runs it is made of, in one benchmark so
// that the machine's speed cancels out: each draw (drawn, typed, checked,
// run, described, written) against a bare run of a parameter set as long;
// then the size a user waits for.
#include <sstream>

#include <benchmark/benchmark.h>

#include "Studies/PointRunner.h"
#include "Studies/StudyFile.h"
#include "StudyTiming.h"

namespace {

using namespace Studies;
using Ecoform::TEdit;

TVariedValue Varied(const char *assignment) { return std::get<TVariedValue>(ParseVariedValue(assignment)); }

// Stochastic change of both sizes for 250 generations, four values uncertain
// and few draws refused, so that nearly every draw runs.
TUncertaintySettings VariedSettings(int draws)
{
    TUncertaintySettings settings;
    TStudyForm &form = settings.form;
    form = DefaultStudyForm();
    form.texts[static_cast<int>(TEdit::StochasticVariance)] = "10";
    form.checked[static_cast<int>(Ecoform::TCheck::StochasticCheckBox)] = true;
    form.checked[static_cast<int>(Ecoform::TCheck::StochasticNCheck)] = true;
    form.checked[static_cast<int>(Ecoform::TCheck::StochasticMCheck)] = true;
    settings.varied = {Varied("s=normal(3)"), Varied("n=lognormal(0.3)"), Varied("k=uniform(2,2.4)"),
                       Varied("df=beta(0.01)")};
    settings.draws = draws;
    return settings;
}

void UncertaintyDrawAgainstBareRun(benchmark::State &state)
{
    const TUncertaintySettings settings = VariedSettings(2000);
    for (auto _ : state) {
        // The base set pressed as often, each press in a fresh program: the
        // runs alone, prepared once.
        const double runs = SecondsOf([&] {
            TPointRunner runner;
            runner.Prepare(settings.form);
            for (int draw = 0; draw < settings.draws; ++draw) {
                GeneEng::TUniformRandom random;
                benchmark::DoNotOptimize(runner.Run(random).generations);
            }
        });
        const double study = SecondsOf([&] {
            std::ostringstream out;
            WriteUncertainty(out, RunUncertainty(settings, OnThreads(1)));
            benchmark::DoNotOptimize(out.str().size());
        });
        state.counters["run_us"] = runs / settings.draws * 1e6;
        state.counters["draw_us"] = study / settings.draws * 1e6;
        state.counters["ratio"] = study / runs; // goal <= 1.2
    }
}
BENCHMARK(UncertaintyDrawAgainstBareRun)->Iterations(1)->Unit(benchmark::kMillisecond);

// 10^4 draws of a varied 250-generation set on 2 threads, written as
// quillmere-study writes them: goal under 3 s.
void Uncertainty10000DrawsOnTwoThreads(benchmark::State &state)
{
    const TUncertaintySettings settings = VariedSettings(10000);
    for (auto _ : state) {
        std::ostringstream out;
        WriteUncertainty(out, RunUncertainty(settings, OnThreads(2)));
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(Uncertainty10000DrawsOnTwoThreads)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
