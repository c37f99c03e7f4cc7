// The cost of one engine frame as the number of scripts grows.
//
// Anchor: BM_EngineFrameAnchorVirtualLoop does the same trivial work (one increment) through one
// virtual call per object over a vector of N objects, with no engine around it. The ratio
// BM_EngineFrame / BM_EngineFrameAnchorVirtualLoop at the same N is the engine's overhead per
// script per frame (the live/started checks, the exception guard, the empty Start/LateUpdate walks
// and the fixed cost of the frame's passes), measured in one run.

#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Script.h"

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

void BM_EngineFrame(benchmark::State& state) {
    engine::Log::SetDefaultSinkEnabled(false);
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Application app(clock);
    std::int64_t total = 0;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        engine::GameObject::Create("Counter")->AddComponent<Counter>(&total);
    app.Frame(1.0f / 60.0f);  // the Start step of every script, outside the measurement

    for (auto _ : state) {
        clock->Advance(1.0 / 60.0);
        app.Frame(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * count);
}

struct Tickable {
    virtual ~Tickable() = default;
    virtual void Tick() = 0;
};

class TickCounter final : public Tickable {
public:
    explicit TickCounter(std::int64_t* total) : total_(total) {}
    void Tick() override { ++*total_; }

private:
    std::int64_t* total_;
};

void BM_EngineFrameAnchorVirtualLoop(benchmark::State& state) {
    std::int64_t total = 0;
    std::vector<std::unique_ptr<Tickable>> objects;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) objects.push_back(std::make_unique<TickCounter>(&total));

    for (auto _ : state) {
        for (const auto& object : objects) object->Tick();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_EngineFrameAnchorVirtualLoop)->Arg(10)->Arg(1000)->Arg(100000);
