/*
 * Checks how scenes are loaded, by name from the shipped data and directly from JSON, and how they
 * replace or join the scenes already there. Synchronous calls finish or throw at once, while
 * asynchronous ones return an operation whose result is there after the next frame. The Hub
 * component records, at the moment it wakes, whether its reference was bound and how many scenes
 * existed, which shows the order of steps inside a load.
 */
#include "platform/engine/prefabs/SceneLoader.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Script.h"
#include "scopes/GameComponents.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::SceneLoader;
using engine::SceneManager;

// Points at another root; records what it saw when it woke.
class Hub : public engine::Script {
public:
    // The reference leads to another root of the same scene, not to a node below this one.
    void Bind(engine::Binder& b) { b.Reference("app", app); }

    engine::Ref<GameObject> app;
    bool sawApp = false;
    // Taken inside Awake because a count read after the load could not tell whether the old scene
    // went before or after the waking.
    int scenesWhenAwake = 0;

protected:
    void Awake() override {
        sawApp = app != nullptr;
        scenesWhenAwake = SceneManager::sceneCount();
    }
};

class SceneLoaderTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ComponentRegistry::Register<Hub>("Hub");
        // The shipped first scene carries the application's scene components.
        kestrune::GameComponents::RegisterAll();
    }
};

TEST_F(SceneLoaderTest, TheFirstSceneLoadsFromTheShippedData) {
    const engine::Scene scene = SceneLoader::LoadScene("App");
    EXPECT_EQ(scene.name(), "App");
    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
    // No mode was given, and the load replaced the scene that was there before instead of adding
    // to it.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_NE(GameObject::Find("App"), nullptr);
}

TEST_F(SceneLoaderTest, AsynchronousLoadsAndUnloadsRunInTheNextFrame) {
    SceneLoader::LoadScene("App");
    // Only a request so far: the scene must not exist until a frame has run.
    auto load = SceneLoader::LoadSceneAsync("Game", SceneLoader::Mode::Additive);
    EXPECT_FALSE(load->isDone());
    EXPECT_FALSE(SceneManager::GetSceneByName("Game").IsValid());
    RunFrames(1);
    ASSERT_TRUE(load->isDone());
    ASSERT_TRUE(load->succeeded()) << load->error();
    EXPECT_EQ(load->scene(), SceneManager::GetSceneByName("Game"));
    EXPECT_EQ(SceneManager::sceneCount(), 2);

    auto unload = SceneManager::UnloadSceneAsync(load->scene());
    // Unloading is put off in the same way, so the handle is still valid here.
    EXPECT_TRUE(SceneManager::GetSceneByName("Game").IsValid());
    RunFrames(1);
    EXPECT_TRUE(unload->succeeded());
    EXPECT_FALSE(SceneManager::GetSceneByName("Game").IsValid());

    // The handle is stale by now. The unload does not throw; it finishes as failed and carries an
    // error text.
    auto again = SceneManager::UnloadSceneAsync(load->scene());
    RunFrames(1);
    EXPECT_TRUE(again->isDone());
    EXPECT_FALSE(again->succeeded());
    EXPECT_FALSE(again->error().empty());
}

TEST_F(SceneLoaderTest, AnAsynchronousLoadOfAMissingSceneFailsAndABadNameThrows) {
    auto load = SceneLoader::LoadSceneAsync("NoSuchScene", SceneLoader::Mode::Additive);
    RunFrames(1);
    ASSERT_TRUE(load->isDone());
    EXPECT_FALSE(load->succeeded());
    EXPECT_NE(load->error().find("NoSuchScene"), std::string::npos) << load->error();
    EXPECT_FALSE(load->scene().IsValid());
    // A malformed name is refused at the call itself, whereas a well-formed name without a scene
    // is reported through the operation.
    EXPECT_THROW(SceneLoader::LoadSceneAsync("../App"), std::invalid_argument);
}

TEST_F(SceneLoaderTest, SingleReplacesTheLoadedScenesAndReloadsByName) {
    auto old = GameObject::Create("FromMain");
    auto kept = GameObject::Create("Kept");
    // Takes this object out of the fate of its scene, so the replacing load below spares it and
    // destroys the other one.
    GameObject::DontDestroyOnLoad(kept.get());
    // Hub stands before App, the root it refers to. References can therefore be resolved only once
    // the nodes of all roots exist.
    const json::Value document = json::Parse(R"({"name": "Game", "roots": [
        {"name": "Hub", "components": [{"type": "Hub", "app": "@App"}]},
        {"name": "App", "children": [{"name": "Child"}]}]})");

    // The second argument is a name for documents that have none; this one names itself "Game".
    const engine::Scene scene = SceneLoader::LoadSceneJson(document, "fallback");
    EXPECT_EQ(scene.name(), "Game");
    EXPECT_FALSE(old->IsAlive());
    EXPECT_TRUE(kept->IsAlive());
    auto* hub = GameObject::Find("Hub")->GetComponent<Hub>();
    EXPECT_TRUE(hub->sawApp);
    // The old scene was gone before the new one woke.
    EXPECT_EQ(hub->scenesWhenAwake, 1);

    const engine::Scene again = SceneLoader::LoadSceneJson(document, "fallback");
    EXPECT_EQ(again.name(), "Game");
    // Loading the same document again creates a new scene. The earlier handle goes invalid
    // although the name is the same.
    EXPECT_FALSE(scene.IsValid());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneLoaderTest, AdditiveKeepsTheActiveScene) {
    const engine::Scene main = SceneManager::GetActiveScene();
    // This document has no "name", so the scene takes the name passed with it.
    const engine::Scene added = SceneLoader::LoadSceneJson(
        json::Parse(R"({"roots": [{"name": "Extra"}]})"), "Extra", SceneLoader::Mode::Additive);
    EXPECT_EQ(added.name(), "Extra");
    EXPECT_EQ(SceneManager::GetActiveScene(), main);
    EXPECT_EQ(GameObject::Find("Extra")->scene(), added);
    // A document without "roots" is not taken as an empty scene; it is an invalid argument.
    EXPECT_THROW(
        SceneLoader::LoadSceneJson(json::Parse("{}"), "Extra", SceneLoader::Mode::Additive),
        std::invalid_argument);
}

TEST_F(SceneLoaderTest, AFailedSceneLeavesTheLoadedOnesAsTheyWere) {
    auto old = GameObject::Create("FromMain");
    const engine::Scene before = SceneManager::GetActiveScene();
    const json::Value broken = json::Parse(R"({"name": "Broken", "roots": [
        {"name": "Hub", "components": [{"type": "Hub", "app": "@Missing"}]}]})");
    try {
        // This would replace the loaded scene, so the broken reference has to surface before
        // anything old is removed. The checks after the catch block confirm that.
        SceneLoader::LoadSceneJson(broken, "Broken");
        FAIL() << "the scene should not load";
    } catch (const engine::BindError& error) {
        // For a scene, the scene's name stands in the place of the template name in the error.
        EXPECT_NE(std::string(error.what())
                      .find("template 'Broken', node 'Hub', component 'Hub': "
                            "field 'app' references '@Missing'"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(old->IsAlive());
    EXPECT_EQ(SceneManager::GetActiveScene(), before);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneLoaderTest, SceneNamesCannotBePaths) {
    // The dot is refused too, so a name cannot bring its own file extension, and neither can it be
    // empty.
    for (const char* name : {"../secrets", "a/b", "", "App.json"}) {
        EXPECT_THROW(SceneLoader::LoadScene(name), std::invalid_argument) << name;
    }
    // An acceptable name without a scene gives a different exception type, so callers can tell a
    // bad name from missing data.
    EXPECT_THROW(SceneLoader::LoadScene("NoSuchScene"), std::runtime_error);
}

}  // namespace
