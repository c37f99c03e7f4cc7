/*
 * Tests switching between scenes with a manager whose loads and unloads take later frames. Each
 * test starts from the App scene, steps frames until the returned task ends, and compares the
 * engine's scenes with what the manager reports. The switch to the loading state is a case of its
 * own: it loads no scene and leaves the manager without a valid current one.
 */
#include "app/ScenesManager.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/prefabs/SceneLoader.h"
#include "scopes/GameComponents.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using engine::SceneManager;

class ScenesManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The shipped first scene carries the application's scene components.
        GameComponents::RegisterAll();
        engine::SceneLoader::LoadScene("App");
    }

    // Runs frames until the task has ended (a switch takes a frame per load and unload).
    template <class T>
    void Finish(const tasks::Task<T>& task) {
        // Ten frames are the limit, so a switch that hangs fails the test instead of looping
        // forever. A faulted task counts as completed too, which the missing-scene test relies on.
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) RunFrames(1);
        ASSERT_TRUE(task.IsCompleted());
    }

    // Tells present from absent, not one copy from two; sceneCount() is what shows a single load.
    int ScenesNamed(const std::string& name) const {
        return SceneManager::GetSceneByName(name).IsValid() ? 1 : 0;
    }

    ScenesManager manager;
};

TEST_F(ScenesManagerTest, SwitchingToTheGameTwiceLoadsItOnceAndMakesItActive) {
    auto first = manager.SwitchToGameSceneAsync();
    EXPECT_FALSE(first.IsCompleted()) << "loads in a later frame";
    Finish(first);
    EXPECT_EQ(ScenesNamed("Game"), 1);
    EXPECT_EQ(SceneManager::GetActiveScene(), SceneManager::GetSceneByName("Game"));
    EXPECT_EQ(SceneManager::sceneCount(), 2) << "beside the first scene";

    auto second = manager.SwitchToGameSceneAsync();
    // Complete without a frame being run, as the scene is already loaded.
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_NE(engine::GameObject::Find("GameRoot"), nullptr);
}

TEST_F(ScenesManagerTest, TheLoadingSceneUnloadsTheGameAndLoadsNothingOfItsOwn) {
    Finish(manager.SwitchToGameSceneAsync());
    auto loading = manager.SwitchToLoadingSceneAsync();
    Finish(loading);
    EXPECT_EQ(ScenesNamed("Game"), 0);
    EXPECT_EQ(ScenesNamed("Loading"), 0);
    EXPECT_EQ(manager.CurrentSceneKey(), ScenesManager::SceneKey::Loading);
    EXPECT_FALSE(manager.CurrentScene().IsValid());

    Finish(manager.SwitchToGameSceneAsync());
    EXPECT_EQ(ScenesNamed("Game"), 1) << "loaded again";
}

TEST_F(ScenesManagerTest, AfterDisposePendingSwitchesEndCancelledAndLeaveNoSceneBehind) {
    auto pending = manager.SwitchToGameSceneAsync();
    manager.Dispose();
    EXPECT_EQ(pending.Status(), tasks::TaskStatus::Canceled);
    // Gives the load begun before Dispose time to arrive, so the check below sees the cleanup and
    // not just a load still under way.
    RunFrames(3);
    EXPECT_EQ(ScenesNamed("Game"), 0) << "the load that arrived after the cancel was undone";

    // After Dispose a new request ends cancelled at once, with no frame run.
    auto later = manager.PrepareSceneAsync("Game");
    EXPECT_EQ(later.Status(), tasks::TaskStatus::Canceled);
}

TEST_F(ScenesManagerTest, AMissingSceneFailsTheSwitch) {
    auto task = manager.PrepareSceneAsync("NoSuchScene");
    Finish(task);
    EXPECT_EQ(task.Status(), tasks::TaskStatus::Faulted);
    EXPECT_FALSE(manager.CurrentScene().IsValid());
}

}  // namespace
}  // namespace kestrune
