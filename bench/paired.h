#pragma once

// Every figure of these benchmarks is a ratio to a baseline that does the same job's plain part on
// the same data in the same run. Each iteration times the operation and every baseline once, in
// turn, so a machine busy with other work slows them alike and the ratio holds where absolute times
// do not.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct Paired {
    using Step = std::function<void()>;

    Step operation;
    std::vector<std::pair<std::string, Step>> baselines;  // name (a counter's suffix), job
    Step prepare;       // untimed, before every timed run (for example: put the input file back)
    double target = 0;  // the operation may take at most target x each baseline; 0: none set
    int repeat = 1;     // runs per timed sample, for jobs too short to time one by one
};

// Times the pair for as many iterations as Google Benchmark asks (register with UseManualTime(): the
// benchmark's own time is the operation's). Counters: op_us and <name>_us, the medians of the
// samples in microseconds; x_<name>, the operation's median over that baseline's; target.
void RunPaired(benchmark::State& state, const Paired& pair);
