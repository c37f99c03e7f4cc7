/*
 * Drives a state machine and the game's own state frame by frame. Scripted states push their type
 * into a vector that the fixture owns, so a test can compare the order of entries, and each entry
 * waits until the test finishes it or its token is cancelled. The second fixture enters a real
 * GameState with a message broker and a recording asset, and keeps the entry's task so that its
 * status can be read later. Tests act, run a few frames and then check, because a waiting
 * coroutine moves on when frames run.
 */
#include "app/states/GameState.h"
#include "app/states/ILoadingAssets.h"
#include "app/states/StateMachine.h"
#include "platform/broker/KeyedMessageBroker.h"
#include "platform/engine/core/GameObject.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Waits.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrune {
namespace {

using Reload = broker::KeyedMessageBroker<EStateType, bool>;

// A state that records its entries and waits until the test lets it go.
class ScriptedState final : public BaseState {
public:
    // Keeps a reference to the vector, so the vector must outlive the state.
    ScriptedState(EStateType type, EStateType next, std::vector<EStateType>& entered)
        : _type(type), _next(next), _entered(entered) {}

    EStateType StateType() const override { return _type; }
    tasks::Task<void> EnterAsync(tasks::CancellationToken token) override {
        _entered.push_back(_type);
        // A fresh source for this entry makes a state that is entered twice wait again, instead of
        // running through on the completion of its first visit.
        _done = tasks::CompletionSource<>();
        // The copy shares its completion with _done, so Finish still reaches it, and the loop
        // below reads no member of the state after a suspension.
        const tasks::CompletionSource<> done = _done;
        while (!done.Task().IsCompleted()) {
            // The token is checked after the yield, so a cancelled entry ends with an exception
            // when it is next resumed, not inside the call that cancels.
            co_await tasks::Yield();
            token.ThrowIfCancellationRequested();
        }
    }
    EStateType Next() override { return _next; }
    void Finish() { _done.TrySetResult(); }

private:
    EStateType _type;
    EStateType _next;
    std::vector<EStateType>& _entered;
    tasks::CompletionSource<> _done;
};

class StateMachineTest : public testsupport::EngineTest {
protected:
    std::shared_ptr<ScriptedState> State(EStateType type, EStateType next) {
        return std::make_shared<ScriptedState>(type, next, entered);
    }
    // A fixture member rather than a local of the test, since the states write to it by reference.
    std::vector<EStateType> entered;
};

TEST_F(StateMachineTest, StartsAtLoadingWhateverTheOrderAndFollowsEachNext) {
    auto game = State(EStateType::Game, EStateType::Loading);
    auto preloading = State(EStateType::PreloadingGame, EStateType::Game);
    auto loading = State(EStateType::Loading, EStateType::PreloadingGame);
    // Loading is passed last on purpose: its being entered first shows that the type decides, not
    // the position.
    StateMachine machine({game, preloading, loading});
    machine.Start();
    RunFrames(2);
    ASSERT_EQ(entered, std::vector<EStateType>{EStateType::Loading});
    loading->Finish();
    RunFrames(2);
    preloading->Finish();
    RunFrames(2);
    // The game state names Loading as its next, which closes the circle. Loading is then entered a
    // second time and waits there, so the list ends with four entries.
    game->Finish();
    RunFrames(2);
    EXPECT_EQ(entered, (std::vector<EStateType>{EStateType::Loading, EStateType::PreloadingGame,
                                                EStateType::Game, EStateType::Loading}));
    machine.Dispose();
    // The cancelled state ends at its next frame, within this test.
    RunFrames(2);
}

TEST_F(StateMachineTest, TwoStatesOfOneTypeOrAMissingStateAreRefused) {
    // Two separate objects with the same type: the constructor itself must throw, before any
    // Start.
    EXPECT_THROW(StateMachine({State(EStateType::Loading, EStateType::Game),
                               State(EStateType::Loading, EStateType::Game)}),
                 std::invalid_argument);
    EXPECT_THROW(StateMachine({nullptr}), std::invalid_argument);
}

TEST_F(StateMachineTest, DisposeCancelsTheRunningStateAndEntersNoOther) {
    auto loading = State(EStateType::Loading, EStateType::PreloadingGame);
    auto preloading = State(EStateType::PreloadingGame, EStateType::Game);
    StateMachine machine({loading, preloading});
    machine.Start();
    RunFrames(2);
    machine.Dispose();
    // Repeated on purpose: a second disposal must be accepted without effect.
    machine.Dispose();
    RunFrames(3);
    // This completion comes after the cancellation, so it must not lead on to PreloadingGame.
    loading->Finish();
    RunFrames(3);
    EXPECT_EQ(entered, std::vector<EStateType>{EStateType::Loading});
    EXPECT_FALSE(machine.Current().has_value());
}

TEST_F(StateMachineTest, AMachineDestroyedWhileItsStateWaitsIsNeverTouchedAgain) {
    auto loading = State(EStateType::Loading, EStateType::PreloadingGame);
    auto preloading = State(EStateType::PreloadingGame, EStateType::Game);
    {
        // The inner scope destroys the machine without a Dispose call, while the test still holds
        // both states. Finishing the first one afterwards would enter PreloadingGame if anything
        // still acted for the machine.
        StateMachine machine({loading, preloading});
        machine.Start();
        RunFrames(2);
    }
    loading->Finish();
    RunFrames(3);
    EXPECT_EQ(entered, std::vector<EStateType>{EStateType::Loading});
}

// The game asset as the game state sees it: counts unloads, or fails as with no session loaded.
class RecordingGameAsset final : public ILoadingAssets {
public:
    void InitAssetsHelper(std::function<void()> onDone) override { onDone(); }
    tasks::Task<void> InitAssetController(const std::string&) override { co_return; }
    void LoadUiFactory() override {}
    tasks::Task<void> LoadGameAssetAsync() override { co_return; }
    void UnloadGameAsset() override {
        // Throws before counting, so a failed unload leaves the counter as it was.
        if (!loaded) throw std::runtime_error("no session");
        ++unloads;
    }

    bool loaded = true;
    int unloads = 0;
};

class GameStateTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        reload = std::make_shared<Reload>();
        asset = std::make_shared<RecordingGameAsset>();
        // The state shares the broker and the asset with the fixture, which lets a test publish to
        // it and read its unloads.
        state = std::make_shared<GameState>(reload, asset);
    }

    // Has to run before a test looks into the optional task.
    void Enter() { task = state->EnterAsync(source.Token()); }

    std::shared_ptr<Reload> reload;
    std::shared_ptr<RecordingGameAsset> asset;
    std::shared_ptr<GameState> state;
    tasks::CancellationTokenSource source;
    std::optional<tasks::Task<void>> task;
};

TEST_F(GameStateTest, AReloadEndsTheSessionAtTheNextFrameAndUnloadsTheGameAsset) {
    Enter();
    RunFrames(3);
    reload->Publish(EStateType::Game, false);
    RunFrames(3);
    EXPECT_FALSE(task->IsCompleted()) << "a message with false leaves the state waiting";
    reload->Publish(EStateType::Loading, true);
    RunFrames(3);
    EXPECT_FALSE(task->IsCompleted()) << "only the game state's key counts";
    EXPECT_EQ(asset->unloads, 0);
    // Key and value both match now, so the wait ends. The two messages before failed on one of
    // them each: Game with false, and Loading with true.
    reload->Publish(EStateType::Game, true);
    RunFrames(3);
    ASSERT_TRUE(task->IsCompleted());
    EXPECT_EQ(task->Status(), tasks::TaskStatus::Succeeded);
    EXPECT_EQ(asset->unloads, 1);
    EXPECT_EQ(state->Next(), EStateType::Loading);
}

TEST_F(GameStateTest, AReloadBeforeTheEntryIsForgotten) {
    reload->Publish(EStateType::Game, true);
    Enter();
    RunFrames(5);
    EXPECT_FALSE(task->IsCompleted());
    EXPECT_EQ(asset->unloads, 0);
    // Ends the entry that is still waiting, so that it finishes within this test.
    source.Cancel();
    RunFrames(2);
}

TEST_F(GameStateTest, WithoutASessionLoadedTheEntryFails) {
    asset->loaded = false;
    Enter();
    // No frame runs between the entry and this message, so the state must already be listening
    // when EnterAsync returns.
    reload->Publish(EStateType::Game, true);
    RunFrames(3);
    ASSERT_TRUE(task->IsCompleted());
    // The exception from UnloadGameAsset ends up in the task's status and does not escape from
    // RunFrames.
    EXPECT_EQ(task->Status(), tasks::TaskStatus::Faulted);
}

}  // namespace
}  // namespace kestrune
