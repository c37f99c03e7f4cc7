/*
 * Checks which scene an object belongs to as it is created, parented, unparented and kept across
 * unloads, and what unloading does to the objects inside. The tests drive the static calls of
 * SceneManager and GameObject and read the outcome back through Scene handles. Scripts write their
 * hooks into the fixture's journal, which shows what was torn down and in which order. Since the
 * scene list and the active scene are static state, the tests count on starting with one active
 * scene, "Main", and no others.
 */
#include "RecordingScript.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneManager.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Scene;
using engine::SceneManager;
using enginetest::Journal;
using enginetest::RecordingScript;
using testing::ElementsAre;

class SceneTest : public testsupport::EngineTest {
protected:
    // Scripts append to this very vector, so a test can read what they wrote even after the
    // scripts are destroyed.
    Journal journal;
};

TEST_F(SceneTest, NewObjectsGoIntoTheActiveScene) {
    const Scene first = SceneManager::GetActiveScene();
    EXPECT_EQ(first.name(), "Main");
    // Created before the switch, so it has to stay in the first scene: changing the active scene
    // affects later creations only.
    auto a = GameObject::Create("A");
    const Scene second = SceneManager::CreateScene("Second");
    EXPECT_TRUE(SceneManager::SetActiveScene(second));
    auto b = GameObject::Create("B");

    EXPECT_EQ(a->scene(), first);
    EXPECT_EQ(b->scene(), second);
    EXPECT_THAT(second.GetRootGameObjects(), ElementsAre(b.get()));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneByName("Second"), second);
    // A name that is taken and an empty name both throw, so no caller gets back a handle to some
    // other scene.
    EXPECT_THROW(SceneManager::CreateScene("Second"), std::invalid_argument);
    EXPECT_THROW(SceneManager::CreateScene(""), std::invalid_argument);
}

TEST_F(SceneTest, UnloadingDestroysTheRootsButNotWhatSurvivesLoads) {
    const Scene level = SceneManager::CreateScene("Level");
    SceneManager::SetActiveScene(level);
    auto doomed = GameObject::Create("Doomed");
    doomed->AddComponent<RecordingScript>(journal, "Doomed");
    auto keeper = GameObject::Create("Keeper");
    auto keeperChild = GameObject::Create("KeeperChild");
    keeperChild->transform()->SetParent(keeper->transform());
    keeperChild->AddComponent<RecordingScript>(journal, "KeeperChild");
    // Only the root is marked; its child has to come along through the hierarchy.
    GameObject::DontDestroyOnLoad(keeper->transform());
    // Drops whatever was journaled while the objects were set up, so that the match below sees
    // only what unloading causes.
    journal.clear();

    EXPECT_TRUE(SceneManager::UnloadScene(level));

    // KeeperChild must be absent altogether: an object that survives is not even disabled for a
    // moment.
    EXPECT_THAT(journal, ElementsAre("Doomed.OnDisable", "Doomed.OnDestroy"));
    // The handle can still be followed after the destruction, which is what allows asking IsAlive
    // here.
    EXPECT_FALSE(doomed->IsAlive());
    EXPECT_FALSE(level.IsValid());
    // The unloaded scene was the active one, so the remaining scene has to take over.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(keeperChild->scene(), keeper->scene());
    EXPECT_EQ(GameObject::Find("KeeperChild"), keeperChild.get());
    // Main alone makes 1: the scene that holds the keeper is not counted.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, SomeScenesCannotBeUnloadedOrActivated) {
    auto keeper = GameObject::Create("Keeper");
    GameObject::DontDestroyOnLoad(keeper.get());
    const Scene dontDestroy = keeper->scene();
    // The keeper's scene exists by now, yet it does not count as another scene that would let this
    // one go.
    EXPECT_FALSE(SceneManager::UnloadScene(SceneManager::GetActiveScene()));  // the last one
    EXPECT_FALSE(SceneManager::UnloadScene(dontDestroy));
    // A default-constructed Scene refers to no scene; it is refused with false, not with an
    // exception.
    EXPECT_FALSE(SceneManager::UnloadScene(Scene()));
    EXPECT_FALSE(SceneManager::SetActiveScene(dontDestroy));
    EXPECT_FALSE(SceneManager::SetActiveScene(Scene()));
    EXPECT_TRUE(keeper->IsAlive());
}

TEST_F(SceneTest, OnlyRootsSurviveLoads) {
    auto parent = GameObject::Create("Parent");
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    // The child is not a root, so the call leaves its parent and scene as they are and logs a
    // warning.
    GameObject::DontDestroyOnLoad(child.get());
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    EXPECT_EQ(child->scene(), SceneManager::GetActiveScene());
    // An assertion that ends the test, because the next line indexes the first entry.
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_EQ(logged()[0].type, engine::LogType::Warning);
}

TEST_F(SceneTest, AChildMovesIntoItsParentsSceneAndStaysThereWhenUnparented) {
    const Scene main = SceneManager::GetActiveScene();
    auto child = GameObject::Create("Child");
    const Scene other = SceneManager::CreateScene("Other");
    SceneManager::SetActiveScene(other);
    auto parent = GameObject::Create("Parent");

    child->transform()->SetParent(parent->transform());
    EXPECT_EQ(child->scene(), other);
    EXPECT_EQ(main.rootCount(), 0);
    // Unparenting makes it a root of the scene it is in now, not of the one it was created in, so
    // with Parent there are 2 roots.
    child->transform()->SetParent(nullptr);
    EXPECT_EQ(child->scene(), other);
    EXPECT_EQ(other.rootCount(), 2);
}

TEST_F(SceneTest, FindSeesOnlyActiveObjectsOfLoadedScenes) {
    auto hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto shown = GameObject::Create("Shown");
    auto nested = GameObject::Create("Nested");
    // Nested is no longer a root, but its bare name must still find it.
    nested->transform()->SetParent(shown->transform());
    auto persistent = GameObject::Create("Persistent");
    GameObject::DontDestroyOnLoad(persistent.get());

    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Nested"), nested.get());
    EXPECT_EQ(GameObject::Find("Persistent"), persistent.get());
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);
    // Nested itself is never switched off; it drops out because an ancestor is inactive.
    shown->SetActive(false);
    EXPECT_EQ(GameObject::Find("Nested"), nullptr);
}

}  // namespace
