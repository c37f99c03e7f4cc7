/*
 * Writes small scenes as JSON, loads them with SceneLoader and checks that the content components
 * end up pointing at the right objects. A reference is a string that starts with "@" and walks the
 * object names down from a root. A reference may be null and then stays empty, but its key has to
 * be there: a component without it fails to load. That is why the tests first set every known key
 * to null and then fill in the few they look at.
 */
#include "platform/engine/EngineComponents.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/SceneLoader.h"
#include "platform/engine/ui/Canvas.h"
#include "scopes/GameComponents.h"
#include "support/EngineFixture.h"
#include "ui/framework/AppContent.h"
#include "ui/framework/GameContent.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

// Every field of the component null, then the given ones.
json::Value Component(const char* type, std::initializer_list<const char*> fields,
                      const json::Value& given) {
    json::Value component = {{"type", type}};
    // The nulls go in first so that the given values replace them; the other way round, each
    // reference would be wiped out again. An empty given object leaves the component with nulls
    // only.
    for (const char* field : fields) component[field] = nullptr;
    for (const auto& [key, value] : given.items()) component[key] = value;
    return component;
}

// These are the keys written for AppContent in both tests below. A reference field added to that
// component needs its key here too, or the loads that should succeed may fail on it. The list can
// be passed by value, since a copy only points at the array, which lives as long as the program.
constexpr std::initializer_list<const char*> kAppFields = {"_mainCanvas",
                                                           "_mainCamera",
                                                           "_loadingScreen",
                                                           "_windowsHider",
                                                           "_disconnectionWindow",
                                                           "_serverDeathWindow",
                                                           "_windowsParent",
                                                           "_gameParent",
                                                           "_audio",
                                                           "_hudDropLayer",
                                                           "_nonGuiInteractionLocker",
                                                           "_hider",
                                                           "_layer",
                                                           "_contentLayer",
                                                           "_maskCamera",
                                                           "_maskCanvas",
                                                           "_maskImageTemplate",
                                                           "_juggler",
                                                           "_shareContent",
                                                           "_shareParent",
                                                           "_shareCamera"};

class SceneContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scenes name their components by type string, so the engine's and the game's types
        // are registered before anything is loaded.
        engine::EngineComponents::RegisterAll();
        GameComponents::RegisterAll();
    }
};

TEST_F(SceneContentTest, TheScenesReferencesReachTheServices) {
    // App is the first root, while its references lead to objects in later roots, so the test also
    // covers references to things further down the document. App starts with an empty component
    // list, which is filled below with the help of Component.
    json::Value scene = json::Parse(R"({"name": "App", "roots": [
        {"name": "App", "components": []},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Windows", "children": [{"name": "Hider",
                "components": [{"type": "Hider", "_image": null}]}]},
            {"name": "Game"}, {"name": "Loading"}]},
        {"name": "Audio", "components": [{"type": "AppAudio"}]},
        {"name": "ShareCanvas", "components": [{"type": "Canvas"}]}]})");
    // The same "@" form serves fields of different kinds. "@Canvas/Windows/Hider" ends up as the
    // Hider component on that object, while "@ShareCanvas" ends up as the object's transform.
    scene["roots"][0]["components"].push_back(Component("AppContent", kAppFields,
                                                        {{"_mainCanvas", "@Canvas"},
                                                         {"_windowsParent", "@Canvas/Windows"},
                                                         {"_windowsHider", "@Canvas/Windows/Hider"},
                                                         {"_gameParent", "@Canvas/Game"},
                                                         {"_loadingScreen", "@Canvas/Loading"},
                                                         {"_audio", "@Audio"},
                                                         {"_shareParent", "@ShareCanvas"}}));
    engine::SceneLoader::LoadSceneJson(scene, "App");

    const auto* content = engine::GameObject::Find("App")->GetComponent<AppContent>();
    // Stops the test here if the component was not created, before the pointer is used.
    ASSERT_NE(content, nullptr);
    // The first checks go through the interface, so they prove that its accessors give the loaded
    // references. The later ones use the component itself.
    const IAppContent& seen = *content;
    EXPECT_EQ(seen.WindowsParent()->gameObject()->name(), "Windows");
    EXPECT_EQ(seen.GameParent()->gameObject()->name(), "Game");
    ASSERT_NE(seen.WindowsHider(), nullptr);
    EXPECT_EQ(content->LoadingScreen()->name(), "Loading");
    EXPECT_NE(content->Audio(), nullptr);
    // Compares the pointers and not just the names, so a different object with the same name would
    // not pass.
    EXPECT_EQ(content->ShareParent(), engine::GameObject::Find("ShareCanvas")->transform());
    EXPECT_EQ(content->MainCanvas()->gameObject()->name(), "Canvas");
    // What the scene gives as null stays empty.
    EXPECT_EQ(content->MaskCamera(), nullptr);
    // The key was present with a null value, which is allowed and differs from the erased key in
    // the next test.
    EXPECT_EQ(content->HudDropLayer(), nullptr);
}

TEST_F(SceneContentTest, AMissingReferenceIsAnErrorNamingIt) {
    json::Value scene = json::Parse(R"({"name": "App", "roots": [{"name": "App"}]})");
    // With no values given, all fields are null. This would load, so the erased key below is the
    // only thing wrong with the component.
    json::Value component = Component("AppContent", kAppFields, json::Value::object());
    component.erase("_gameParent");
    // This root was parsed without a component list, so the list is assigned whole instead of
    // being appended to.
    scene["roots"][0]["components"] = json::Value::array({component});
    try {
        engine::SceneLoader::LoadSceneJson(scene, "App");
        // Reached only when nothing was thrown. FAIL records the failure and returns from the
        // test, so the handler below does not take it for the expected error.
        FAIL() << "loaded without _gameParent";
    } catch (const std::exception& error) {
        // Any exception would end the load, but only one whose text holds the key tells the writer
        // of a scene which reference to add.
        EXPECT_NE(std::string(error.what()).find("_gameParent"), std::string::npos) << error.what();
    }
}

TEST_F(SceneContentTest, TheGameAssetNamesItsPanelsAndPages) {
    json::Value scene = json::Parse(R"({"name": "Game", "roots": [
        {"name": "Game", "components": [],
         "children": [{"name": "Hud", "children": [{"name": "Energy"}]}, {"name": "Shop"}]}]})");
    // The keys here are flat: "_panels.EnergyPanel" is one key with a dot in it, not an object
    // inside an object. The prefix tells apart the two groups that GameContent hands out through
    // PanelsContent and ScreensContent.
    json::Value component = {{"type", "GameContent"}};
    for (const char* panel : {"ProfilePanel", "SettingsPanel", "Currency1Panel", "Currency2Panel",
                              "EnergyPanel", "BottomPanel", "NotificationPanel", "FullscreenPanel"})
        component[std::string("_panels.") + panel] = nullptr;
    // The pages are set to null in the same way as the panels above, under their own prefix.
    for (const char* page :
         {"Tutorial1", "Tutorial2", "BetScreenTutorial", "Shop", "Collections", "CharacterInfo",
          "CharacterLog", "Bet", "BetResult", "Events", "DailyQuest", "Dungeon", "DungeonBattle"})
        component[std::string("_screens.") + page] = nullptr;
    // Must come after the loops, which would otherwise reset both references to null. The path
    // starts at the root's own name and passes through Hud to reach Energy.
    component["_panels.EnergyPanel"] = "@Game/Hud/Energy";
    component["_screens.Shop"] = "@Game/Shop";
    scene["roots"][0]["components"].push_back(component);
    engine::SceneLoader::LoadSceneJson(scene, "Game");

    const auto* content = engine::GameObject::Find("Game")->GetComponent<GameContent>();
    ASSERT_NE(content, nullptr);
    // Each reference is read back through its group, so a value stored under the wrong prefix or
    // name would show up here.
    EXPECT_EQ(content->PanelsContent().EnergyPanel->name(), "Energy");
    EXPECT_EQ(content->ScreensContent().Shop->name(), "Shop");
    // A panel given as null is empty after loading, even though its neighbour in the same group is
    // set.
    EXPECT_EQ(content->PanelsContent().BottomPanel, nullptr);
}

}  // namespace
}  // namespace kestrune
