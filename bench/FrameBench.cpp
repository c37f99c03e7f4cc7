// The cost of one engine frame as the number of scripts grows.
//
// Anchor: a bare loop that does the same trivial work (one increment) through one virtual call
// per object over a vector of N objects, with no engine around it; the objects' hook is compiled
// apart, as the scripts' hooks are for the engine. BM_EngineFrame reports its time as a multiple
// of that loop ("x_bare_loop", measured in the same run, at the same N), which is the engine's
// overhead per script per frame (the started and live checks, the exception guard, the frame's
// fixed passes and where the scripts lie in memory), and the heap allocations per frame in steady
// state ("allocs_per_frame"), which must be 0.

#include "AnchoredRun.h"
#include "TickCounter.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/core/Script.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

class Counter final : public engine::Script {
public:
    explicit Counter(std::int64_t* total) : total_(total) {}

protected:
    void Update() override { ++*total_; }

private:
    std::int64_t* total_;
};

// The anchor: the same calls without the engine.
class BareLoop {
public:
    BareLoop(std::size_t count, std::int64_t* total) {
        for (std::size_t i = 0; i < count; ++i)
            objects_.push_back(std::make_unique<benchsupport::TickCounter>(total));
    }
    void Step() {
        for (const auto& object : objects_) object->Tick();
    }

private:
    std::vector<std::unique_ptr<benchsupport::Tickable>> objects_;
};

// Times frames of an engine with N scripts against the bare loop. `withHooks` adds one
// player-loop hook per phase, each holding a shared token the way the engine's libraries
// register theirs.
void RunEngineFrames(benchmark::State& state, bool withHooks) {
    engine::Log::SetDefaultSinkEnabled(false);
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Application app(clock);
    std::int64_t total = 0;
    const auto count = static_cast<std::size_t>(state.range(0));
    for (std::size_t i = 0; i < count; ++i)
        engine::GameObject::Create("Counter")->AddComponent<Counter>(&total);
    auto token = std::make_shared<std::int64_t>(0);
    if (withHooks) {
        for (auto phase :
             {engine::LoopPhase::PreUpdate, engine::LoopPhase::Update, engine::LoopPhase::Tweens,
              engine::LoopPhase::Layout, engine::LoopPhase::EndOfFrame}) {
            engine::PlayerLoop::Add(phase, [token] { ++*token; });
        }
    }
    app.Frame(1.0f / 60.0f);  // the Start step of every script, outside the measurement

    std::int64_t bareTotal = 0;
    BareLoop bare(count, &bareTotal);
    benchsupport::RunAgainstAnchor(
        state,
        [&] {
            clock->Advance(1.0 / 60.0);
            app.Frame(1.0f / 60.0f);
        },
        [&] { bare.Step(); });
    // Both did every call.
    if (total != bareTotal + static_cast<std::int64_t>(count))
        state.SkipWithError("the engine and the anchor made different numbers of calls");
    if (withHooks && *token != 5 * (static_cast<std::int64_t>(state.iterations()) + 1))
        state.SkipWithError("a hook missed a frame");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_EngineFrame(benchmark::State& state) { RunEngineFrames(state, false); }
BENCHMARK(BM_EngineFrame)->Arg(10)->Arg(1000)->Arg(100000);

// Reports that the hooks' passes allocate nothing either.
void BM_EngineFrameWithLoopHooks(benchmark::State& state) { RunEngineFrames(state, true); }
BENCHMARK(BM_EngineFrameWithLoopHooks)->Arg(1000);

void BM_EngineFrameAnchorVirtualLoop(benchmark::State& state) {
    std::int64_t total = 0;
    BareLoop bare(static_cast<std::size_t>(state.range(0)), &total);
    benchsupport::RunFrames(state, [&] { bare.Step(); });
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineFrameAnchorVirtualLoop)->Arg(10)->Arg(1000)->Arg(100000);

}  // namespace
