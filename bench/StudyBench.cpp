// SPDX-License-Identifier: GPL-3.0-or-later
// The studies against the runs they are made of, each ratio measured within
// one benchmark so that the machine's speed cancels out: a sweep point
// (check, transfer, run, summary, output) against a bare run of the same
// values, replicates with their statistics and output against their runs
// alone, throughput on T threads against one; then the peak memory of 10^4
// replicates and the two sizes a user waits for.
#include <sstream>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "GeneEng/GenerationLoop.h"
#include "Studies/PointRunner.h"
#include "Studies/ReplicateValues.h"
#include "Studies/StudyFile.h"
#include "StudyTiming.h"
#include "testsupport/DefaultRun.h"

namespace {

using namespace Studies;
using Ecoform::TCheck;
using Ecoform::TEdit;

TSweepAxis Axis(const std::string &assignment) { return std::get<TSweepAxis>(ParseSweepAxis(assignment)); }

// Every cyclic and stochastic change on, 250 generations.
TStudyForm VariedForm()
{
    TStudyForm form = DefaultStudyForm();
    const auto set = [&](TEdit edit, const char *text) { form.texts[static_cast<int>(edit)] = text; };
    set(TEdit::CyclePeriod, "20");
    set(TEdit::CycleScale, "0.2");
    set(TEdit::StochasticVariance, "10");
    set(TEdit::CorrelationValue, "0.3");
    for (int check = 0; check < Ecoform::CheckCount; ++check)
        form.checked[check] = true;
    return form;
}

template <typename Result>
std::size_t WrittenSize(void (*write)(std::ostream &, const Result &), const Result &result)
{
    std::ostringstream out;
    write(out, result);
    return out.str().size();
}

void SweepPointAgainstBareRun(benchmark::State &state)
{
    const TSweepSettings settings{DefaultStudyForm(), {Axis("s=10:29.999:0.001")}, 1, {}};
    const std::vector<std::string> &texts = settings.axes[0].texts;
    EcoformTesting::DefaultRun bare;
    for (auto _ : state) {
        const double runs = SecondsOf([&] {
            for (const std::string &text : texts) {
                bare.engine.Data->s[0] = GeneEng::Real6(std::stold(text));
                bare.engine.InitRun();
                benchmark::DoNotOptimize(GeneEng::RunGenerations(bare.engine, 0).generation);
            }
        });
        // As quillmere-study makes a sweep: each row written as its point is kept.
        const double sweep = SecondsOf([&] {
            std::string text;
            RunSweepInto(text, settings, OnThreads(1));
            benchmark::DoNotOptimize(text.size());
        });
        const double held = SecondsOf([&] {
            benchmark::DoNotOptimize(WrittenSize(WriteSweep, RunSweep(settings, OnThreads(1))));
        });
        const TSweepResult result = RunSweep(settings, OnThreads(1));
        const double write = SecondsOf([&] { benchmark::DoNotOptimize(WrittenSize(WriteSweep, result)); });
        const auto points = static_cast<double>(texts.size());
        state.counters["write_us"] = write / points * 1e6;
        state.counters["bare_run_us"] = runs / points * 1e6;
        state.counters["point_us"] = sweep / points * 1e6;
        state.counters["ratio"] = sweep / runs; // goal <= 1.5
        // The study window's way: the whole result held, then written.
        state.counters["held_ratio"] = held / runs;
    }
}
BENCHMARK(SweepPointAgainstBareRun)->Iterations(1)->Unit(benchmark::kMillisecond);

void ReplicatesAgainstTheirRuns(benchmark::State &state)
{
    const TReplicatesSettings settings{VariedForm(), 2000};
    for (auto _ : state) {
        const double runs = SecondsOf([&] {
            TPointRunner runner;
            runner.Prepare(settings.form);
            GeneEng::TUniformRandom random;
            for (int i = 0; i < settings.replicates; ++i)
                benchmark::DoNotOptimize(runner.Run(random).generations);
        });
        const double study = SecondsOf([&] {
            const TReplicatesResult result = RunReplicates(settings, OnThreads(1));
            benchmark::DoNotOptimize(WrittenSize(WriteReplicates, result) + WrittenSize(WriteReplicateRuns, result));
        });
        const TReplicatesResult result = RunReplicates(settings, OnThreads(1));
        const double write = SecondsOf([&] {
            benchmark::DoNotOptimize(WrittenSize(WriteReplicates, result) + WrittenSize(WriteReplicateRuns, result));
        });
        state.counters["write_us"] = write / settings.replicates * 1e6;
        state.counters["run_us"] = runs / settings.replicates * 1e6;
        state.counters["replicate_us"] = study / settings.replicates * 1e6;
        state.counters["ratio"] = study / runs; // goal <= 1.10
    }
}
BENCHMARK(ReplicatesAgainstTheirRuns)->Iterations(1)->Unit(benchmark::kMillisecond);

// Replicates per second on T threads over those on one; goal >= 0.85 T.
void ScalingOnThreads(benchmark::State &state)
{
    const auto threads = static_cast<unsigned>(state.range(0));
    const TReplicatesSettings settings{VariedForm(), 4000};
    for (auto _ : state) {
        const double one = SecondsOf([&] { benchmark::DoNotOptimize(RunReplicates(settings, OnThreads(1)).census); });
        const double many =
            SecondsOf([&] { benchmark::DoNotOptimize(RunReplicates(settings, OnThreads(threads)).census); });
        state.counters["speedup"] = one / many;
        state.counters["per_thread"] = one / many / threads; // goal >= 0.85
    }
}
BENCHMARK(ScalingOnThreads)->Arg(2)->Arg(4)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond);

// Replicates too many for every value at once run twice, a block at a
// time: their time over the same replicates held in memory; goal <= 1.2,
// which two passes cannot meet (they are about 2 and no more).
void TwoPassesAgainstInMemory(benchmark::State &state)
{
    const TReplicatesSettings settings{VariedForm(), 4000};
    TStudyControl twice = OnThreads(1);
    twice.memory = 4 * 1000 * TReplicateValues::BytesPerReplicate(1, GeneEng::MaxGeneration); // blocks of 1000
    for (auto _ : state) {
        const double inMemory =
            SecondsOf([&] { benchmark::DoNotOptimize(RunReplicates(settings, OnThreads(1)).census); }, 2);
        const double inBlocks = SecondsOf([&] { benchmark::DoNotOptimize(RunReplicates(settings, twice).census); }, 2);
        state.counters["ratio"] = inBlocks / inMemory;
    }
}
BENCHMARK(TwoPassesAgainstInMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// In a child process of its own, so that nothing else counts in its peak.
void PeakMemoryOf10000Replicates(benchmark::State &state)
{
    for (auto _ : state) {
        const pid_t child = ::fork();
        if (child == 0) {
            const TReplicatesResult result = RunReplicates({VariedForm(), 10000}, OnThreads(2));
            const bool written = WrittenSize(WriteReplicates, result) > 0 && WrittenSize(WriteReplicateRuns, result) > 0;
            ::_exit(written ? 0 : 1);
        }
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("the study failed");
        state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024; // goal <= 256
    }
}
BENCHMARK(PeakMemoryOf10000Replicates)->Iterations(1)->Unit(benchmark::kMillisecond);

// 10^6 points without variation on 2 threads, written as quillmere-study
// writes them: goal under 3 s.
void Sweep1000By1000OnTwoThreads(benchmark::State &state)
{
    const TSweepSettings settings{DefaultStudyForm(), {Axis("s=1:50.95:0.05"), Axis("df=0:0.999:0.001")}, 1, {}};
    for (auto _ : state) {
        std::string text;
        RunSweepInto(text, settings, OnThreads(2));
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(Sweep1000By1000OnTwoThreads)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// 10^4 varied 250-generation replicates on 2 threads, written: goal under 2.5 s.
void Replicates10000OnTwoThreads(benchmark::State &state)
{
    for (auto _ : state) {
        const TReplicatesResult result = RunReplicates({VariedForm(), 10000}, OnThreads(2));
        benchmark::DoNotOptimize(WrittenSize(WriteReplicates, result) + WrittenSize(WriteReplicateRuns, result));
    }
}
BENCHMARK(Replicates10000OnTwoThreads)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
