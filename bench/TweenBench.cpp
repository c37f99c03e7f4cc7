// Advancing many float tweens per frame.
//
// Anchor: a bare loop over the same number of floats that computes the same values (start plus
// change times the OutQuad ease of the looped, mirrored time) without the tween library.
// BM_TweenUpdate reports its time as a multiple of that loop ("x_bare_loop", measured in the same
// run) and the heap allocations per frame in steady state ("allocs_per_frame"), which should be
// 0: the update walks its list in place and the values go through the tweens' own setters.

#include "AnchoredRun.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

float DurationOf(std::size_t index) { return 0.5f + 0.001f * static_cast<float>(index % 500); }

// A running engine with `count` endless yoyo tweens of floats (they never complete, so every
// frame does the same work).
class TweenFixture {
public:
    explicit TweenFixture(std::size_t count) : values_(count, 0.0f) {
        engine::Log::SetDefaultSinkEnabled(false);
        app_ = std::make_unique<engine::Application>(std::make_shared<engine::ManualClock>());
        for (std::size_t i = 0; i < count; ++i) {
            float* value = &values_[i];
            tween::Tweens::To<float>([value] { return *value; }, [value](float v) { *value = v; },
                                     1.0f, DurationOf(i))
                ->SetLoops(-1, tween::LoopType::Yoyo);
        }
    }
    ~TweenFixture() {
        tween::Tweens::KillAll();
        engine::Log::SetDefaultSinkEnabled(true);
    }

    void Step() {
        engine::Time::BeginFrame(kFrame);
        tween::Tweens::Update();
    }

private:
    std::vector<float> values_;
    std::unique_ptr<engine::Application> app_;
};

// The anchor: the same values computed directly.
class BareLoop {
public:
    explicit BareLoop(std::size_t count) : values_(count, 0.0f), elapsed_(count, 0.0) {}

    void Step() {
        for (std::size_t i = 0; i < values_.size(); ++i) {
            const double duration = DurationOf(i);
            elapsed_[i] += kFrame;
            const double cycles = std::floor(elapsed_[i] / duration);
            double local = elapsed_[i] - cycles * duration;
            if (std::fmod(cycles, 2.0) != 0.0) local = duration - local;
            const float eased =
                tween::Easing::Evaluate(tween::Ease::OutQuad, static_cast<float>(local / duration));
            values_[i] = 0.0f + 1.0f * eased;
        }
    }

private:
    std::vector<float> values_;
    std::vector<double> elapsed_;
};

void BM_TweenUpdate(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    TweenFixture fixture(count);
    // Steady state: every tween started and read its start value.
    for (int i = 0; i < 3; ++i) fixture.Step();

    BareLoop bare(count);
    benchsupport::RunAgainstAnchor(
        state, [&] { fixture.Step(); }, [&] { bare.Step(); });
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenUpdate)->Arg(10000);

void BM_TweenAnchorBareLoop(benchmark::State& state) {
    BareLoop bare(static_cast<std::size_t>(state.range(0)));
    benchsupport::RunFrames(state, [&] { bare.Step(); });
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenAnchorBareLoop)->Arg(10000);

}  // namespace
