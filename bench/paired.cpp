/*
 * Times an operation against its baselines in turn, one sample per job per iteration, rotating
 * which job goes first. It reports each job's median in microseconds, the operation's ratio to
 * each baseline, and the target.
 */
#include "paired.h"

#include <algorithm>
#include <chrono>

namespace {

double Seconds(const Paired::Step& step, int repeat) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeat; ++i) {
        step();
    }
    // The mean of repeat runs, so short jobs time as one sample.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeat;
}

double Median(std::vector<double> samples) {
    if (samples.empty()) {
        return 0;
    }
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    // The upper middle for an even count: four samples give index 2; no samples give 0.
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

}  // namespace

void RunPaired(benchmark::State& state, const Paired& pair) {
    const std::size_t jobs = pair.baselines.size() + 1;  // job 0 is the operation
    std::vector<std::vector<double>> samples(jobs);
    std::size_t turn = 0;
    for (auto _ : state) {
        // Who goes first changes every iteration, so that no job always finds the caches warm.
        for (std::size_t k = 0; k < jobs; ++k) {
            // With one baseline, iteration 0 runs the operation first and iteration 1 the baseline
            // first.
            const std::size_t job = (turn + k) % jobs;
            if (pair.prepare) {
                pair.prepare();
            }
            const double seconds =
                Seconds(job == 0 ? pair.operation : pair.baselines[job - 1].second, pair.repeat);
            samples[job].push_back(seconds);
            if (job == 0) {
                // Only the operation's time becomes Google Benchmark's own.
                state.SetIterationTime(seconds);
            }
        }
        ++turn;
    }
    const double operation = Median(samples[0]);
    state.counters["op_us"] = operation * 1e6;
    for (std::size_t b = 0; b < pair.baselines.size(); ++b) {
        const double baseline = Median(samples[b + 1]);
        state.counters[pair.baselines[b].first + "_us"] = baseline * 1e6;
        // A zero baseline reports a ratio of 0 rather than dividing by zero.
        state.counters["x_" + pair.baselines[b].first] = baseline > 0 ? operation / baseline : 0;
    }
    state.counters["target"] = pair.target;
}
