// The frame-loop hub's per-frame dispatch of update handlers.
//
// Anchor: a bare loop making the same number of virtual calls through a vector of interface
// pointers, to handlers whose hook is compiled apart (as the hub's handlers are), so that the
// loop cannot skip the call. BM_JugglerUpdate reports its time as a multiple of that loop
// ("x_bare_loop", measured in the same run) and the heap allocations per frame in steady state
// ("allocs_per_frame"), which must be 0: the dispatch walks its array in place.

#include "AnchoredRun.h"
#include "CountingHandler.h"
#include "core/juggler/IUpdateHandler.h"
#include "core/juggler/Juggler.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using benchsupport::CountingHandler;

// Gives the benchmark the hub's update step without the rest of the engine's frame.
class BenchHub final : public vornhald::Juggler {
public:
    void Step() { Update(); }
};

// A running engine with a hub and `count` registered update handlers; unregisters them again,
// since the hub's registries are class-wide.
class HubFixture {
public:
    explicit HubFixture(std::size_t count) : handlers_(count) {
        engine::Log::SetDefaultSinkEnabled(false);
        app_ = std::make_unique<engine::Application>(std::make_shared<engine::ManualClock>());
        hub_ = engine::GameObject::Create("Juggler")->AddComponent<BenchHub>();
        for (auto& handler : handlers_) vornhald::Juggler::AddUpdateHandler(&handler);
    }
    ~HubFixture() {
        for (auto& handler : handlers_) vornhald::Juggler::RemoveUpdateHandler(&handler);
    }

    BenchHub& hub() { return *hub_; }

private:
    std::vector<CountingHandler> handlers_;
    std::unique_ptr<engine::Application> app_;
    std::shared_ptr<BenchHub> hub_;
};

// The anchor: the same calls without the hub.
class BareLoop {
public:
    explicit BareLoop(std::size_t count) : handlers_(count) {
        for (auto& handler : handlers_) pointers_.push_back(&handler);
    }
    void Step() {
        for (vornhald::IUpdateHandler* handler : pointers_) handler->OnUpdate();
    }

private:
    std::vector<CountingHandler> handlers_;
    std::vector<vornhald::IUpdateHandler*> pointers_;
};

void BM_JugglerUpdate(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    HubFixture fixture(count);
    fixture.hub().Step();  // steady state: nothing left pending

    BareLoop bare(count);
    benchsupport::RunAgainstAnchor(
        state, [&] { fixture.hub().Step(); }, [&] { bare.Step(); });
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_JugglerUpdate)->Arg(10)->Arg(1000)->Arg(100000);

void BM_JugglerAnchorVirtualCalls(benchmark::State& state) {
    BareLoop bare(static_cast<std::size_t>(state.range(0)));
    benchsupport::RunFrames(state, [&] { bare.Step(); });
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_JugglerAnchorVirtualCalls)->Arg(10)->Arg(1000)->Arg(100000);

}  // namespace
