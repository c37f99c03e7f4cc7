#pragma once

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace benchsupport {

// One frame step per benchmark iteration.
template <class Step>
void RunFrames(benchmark::State& state, Step&& step) {
    for (auto _ : state) {
        step();
        benchmark::ClobberMemory();
    }
}

// Times `step` over the benchmark's iterations, then `anchor` over as many frames, and reports
// the measured code's time as a multiple of the anchor's ("x_bare_loop") and its heap
// allocations per frame ("allocs_per_frame"). Bring the measured code to its steady state first.
template <class Step, class Anchor>
void RunAgainstAnchor(benchmark::State& state, Step&& step, Anchor&& anchor) {
    const std::uint64_t allocationsBefore = AllocationCounter::Count();
    const auto start = std::chrono::steady_clock::now();
    RunFrames(state, step);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::uint64_t allocations = AllocationCounter::Count() - allocationsBefore;

    const auto anchorStart = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < state.iterations(); ++i) {
        anchor();
        benchmark::ClobberMemory();
    }
    const double anchorSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - anchorStart).count();

    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["x_bare_loop"] = anchorSeconds > 0.0 ? seconds / anchorSeconds : 0.0;
}

}  // namespace benchsupport
