// SPDX-License-Identifier: GPL-3.0-or-later
// quillmere-run's outputs against its runs: a thousand varied runs written
// as the report, the table and the precise table, each against the same
// runs with nothing written, in one benchmark so that the machine's speed
// cancels out.
#include <algorithm>
#include <ctime>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Batch/BatchRun.h"
#include "Batch/CommandLine.h"
#include "Batch/CommandLineDocument.h"
#include "testsupport/TMemoryFileSystem.h"

namespace {

using namespace Batch;

// A stream that throws away what it is given, as fast as it can.
class TNullBuffer : public std::streambuf {
protected:
    std::streamsize xsputn(const char *, std::streamsize count) override { return count; }
    int overflow(int c) override { return c; }
};

// Every cyclic and stochastic change on, 250 generations.
const std::vector<std::string> Varied = {
    "--check", "CyclesCheckBox", "--check", "StochasticCheckBox", "--set", "StochasticVariance=10",
    "--set", "CyclePeriod=20", "--set", "CycleScale=0.2", "--check", "CycleNCheck", "--check", "CycleMCheck",
    "--check", "CyclePCheck", "--check", "CycleBCheck", "--check", "StochasticNCheck", "--check",
    "StochasticMCheck", "--check", "StochasticDFCheck"};
constexpr int Runs = 1000;

// The calling thread's processor time: on a shared machine the time others
// take from it is not its own.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The fastest of a few tries: the least disturbed by the rest of the machine.
template <typename Work>
double SecondsOf(Work work, int tries = 3)
{
    double best = 1e300;
    for (int i = 0; i < tries; ++i) {
        const double start = ThreadSeconds();
        work();
        best = std::min(best, ThreadSeconds() - start);
    }
    return best;
}

TRunRequest Request(const std::string &output)
{
    std::vector<std::string> arguments = Varied;
    arguments.insert(arguments.end(), {"--runs", std::to_string(Runs)});
    if (!output.empty())
        arguments.push_back(output);
    return std::get<TRunRequest>(ParseCommandLine(arguments));
}

// The same document and runs as the runner's, with nothing written.
double RunsAlone()
{
    return SecondsOf([] {
        Ecoform::TMemoryFileSystem files;
        std::ostringstream err;
        TCommandLineDocument base("quillmere-run", files, err);
        const TRunRequest request = Request("");
        base.Open(request.file, request.changes);
        for (int run = 0; run < Runs; ++run)
            benchmark::DoNotOptimize(base.Document().EcoForm1OK().outcome);
    });
}

void OutputsAgainstRunsAlone(benchmark::State &state)
{
    for (auto _ : state) {
        const double alone = RunsAlone();
        for (const auto &[name, option] :
             {std::pair{"report", ""}, std::pair{"tsv", "--tsv"}, std::pair{"precise", "--precise"}}) {
            const TRunRequest request = Request(option);
            const double written = SecondsOf([&] {
                Ecoform::TMemoryFileSystem files;
                TNullBuffer nothing;
                std::ostream out(&nothing);
                std::ostringstream err;
                benchmark::DoNotOptimize(RunBatch(request, files, out, err));
            });
            state.counters[name] = written / alone; // goals: report <= 1.5, tsv <= 1.3, precise <= 1.5
        }
        state.counters["run_us"] = alone / Runs * 1e6;
    }
}
BENCHMARK(OutputsAgainstRunsAlone)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
