/*
 * Builds the scene behind the dungeon tests from text held in the code: a library of six leagues
 * and three bosses, and a map template packed into an art bundle. SetUp writes the bundle to the
 * streaming assets, loads the libraries, then joins a dungeon controller, a screens manager and
 * the map page over scripted requests. Bundle id 40 and the name dungeons/test-1 tie the library,
 * the cache list and the art together, so they must change together. SetProgress and ShowMap work
 * on what SetUp made, and TearDown takes it down again.
 */
#include "DungeonMapScene.h"

#include "content/assets/AssetsHelper.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/assets/AssetBundleWriter.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/json/FieldSerializer.h"
#include "platform/json/Value.h"
#include "player/CharactersController.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "ui/dungeons/DungeonScreen.h"
#include "ui/framework/GameContentScreens.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace uitest {
namespace {

// Leagues 1 to 6, each behind the one before; league 2 has five bosses, league 4 an end date
// (2026-03-01 UTC). Bosses 7 to 9 share the art bundle with the dungeons.
constexpr const char* kDungeonLibrary = R"({
    "locale": {"dungeons": {"leaguesWindow": {
        "title": "dungeons.leaguesWindow.title",
        "itemTimeEnd": "dungeons.leaguesWindow.itemTimeEnd",
        "itemTimeLeft": "dungeons.leaguesWindow.itemTimeLeft",
        "itemTimeEndAt": "dungeons.leaguesWindow.itemTimeEndAt"}}},
    "bundle": [
        {"id": 2, "title": "fonts",
         "file": {"binary": "fonts/eu-1", "version": 1, "crc": "undefined"}},
        {"id": 3, "title": "ui",
         "file": {"binary": "ui/game_ui-1", "version": 1, "crc": "undefined"}},
        {"id": 6, "title": "audio",
         "file": {"binary": "audio/shared-1", "version": 1, "crc": "undefined"}},
        {"id": 40, "title": "dungeons",
         "file": {"binary": "dungeons/test-1", "version": 1, "crc": "undefined"}}],
    "boss": [{"id": 7, "title": "The Gravekeeper", "hp": 10, "bundle": 40},
             {"id": 8, "title": "The Bone Queen", "hp": 20, "bundle": 40},
             {"id": 9, "title": "The Iron Warden", "hp": 30, "bundle": 40}],
    "dungeon": [
        {"id": 1, "title": "Catacombs", "duration": 72, "bundle": 40, "previousDungeon": 0,
         "bosses": [{"boss": 7, "winDrop": [{"id": 2, "data": {"currency2": 300}}]},
                    {"boss": 8, "winDrop": [{"id": 2, "data": {"currency2": 600}},
                                            {"id": 3, "data": {"energy": 5}}]},
                    {"boss": 9, "winDrop": []}],
         "finalDrop": [{"id": 1, "data": {"currency1": 50}}, {"id": 3, "data": {"energy": 10}}]},
        {"id": 2, "title": "Citadel", "duration": 72, "bundle": 40, "previousDungeon": 1,
         "bosses": [{"boss": 7, "winDrop": []}, {"boss": 8, "winDrop": []},
                    {"boss": 9, "winDrop": []}, {"boss": 7, "winDrop": []},
                    {"boss": 8, "winDrop": []}],
         "finalDrop": []},
        {"id": 3, "title": "Hollow", "duration": 72, "bundle": 40, "previousDungeon": 2,
         "bosses": [{"boss": 7, "winDrop": []}], "finalDrop": []},
        {"id": 4, "title": "Spire", "duration": 72, "bundle": 40, "previousDungeon": 3,
         "endDate": 1772323200, "bosses": [{"boss": 7, "winDrop": []}], "finalDrop": []},
        {"id": 5, "title": "Depths", "duration": 72, "bundle": 40, "previousDungeon": 4,
         "bosses": [{"boss": 7, "winDrop": []}], "finalDrop": []},
        {"id": 6, "title": "Throne", "duration": 72, "bundle": 40, "previousDungeon": 5,
         "bosses": [{"boss": 7, "winDrop": []}], "finalDrop": []}]})";

// One boss node ("Boss<i>") or dot row ("Steps<i>") of the map, 1000 units apart.
std::string MapNode(const char* pattern, int index) {
    // Each '#' becomes the index and each capital 'Y' the height, so a pattern must use neither
    // character for anything else. For index 2, "Boss#" becomes "Boss2" and Y becomes 2000. The
    // search goes on from the replaced spot, which is fine because digits match neither mark.
    std::string text = pattern;
    const std::string name = std::to_string(index);
    for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at)) {
        text.replace(at, 1, name);
    }
    const std::string y = std::to_string(index * 1000);
    for (std::size_t at = text.find('Y'); at != std::string::npos; at = text.find('Y', at)) {
        text.replace(at, 1, y);
    }
    return text;
}

// References that start with '@' are paths from the map's root, not from this node, so they repeat
// "Boss#" even for its own children. Renaming a child means changing its references as well.
// DropTemplate starts inactive, and Btn spans the whole node with an image of alpha 0.
constexpr const char* kBossNode = R"({"name": "Boss#", "rect": {"size": [300, 300],
    "anchoredPosition": [0, Y]},
    "components": [{"type": "BossItem", "_button": "@Boss#/Btn", "_contentRect": "@Boss#",
        "_current": "@Boss#/Current", "_locked": "@Boss#/Locked", "_cracked": "@Boss#/Cracked",
        "_title": "@Boss#/Title", "_dropsContent": "@Boss#/Drops",
        "_dropTemplate": "@Boss#/Drops/DropTemplate", "_bossImage": "@Boss#/Avatar"}],
    "children": [
        {"name": "Avatar", "rect": {"size": [300, 300]}, "components": [{"type": "Image"}]},
        {"name": "Current", "rect": {"size": [300, 300]}, "components": [{"type": "Image"}]},
        {"name": "Locked", "rect": {"size": [300, 300]}, "components": [{"type": "Image"}]},
        {"name": "Cracked", "rect": {"size": [300, 300]}, "components": [{"type": "Image"}]},
        {"name": "Title", "rect": {"size": [300, 60]},
         "components": [{"type": "Text", "text": ""}]},
        {"name": "Drops", "rect": {"size": [300, 60]},
         "components": [{"type": "HorizontalLayoutGroup"}],
         "children": [{"name": "DropTemplate", "active": false, "rect": {"size": [140, 60]},
             "components": [{"type": "UiDrop", "_image": "@Boss#/Drops/DropTemplate/Icon",
                             "_count": "@Boss#/Drops/DropTemplate/Count"}],
             "children": [
                 {"name": "Icon", "rect": {"size": [60, 60]}, "components": [{"type": "Image"}]},
                 {"name": "Count", "rect": {"size": [80, 60]},
                  "components": [{"type": "Text", "text": ""}]}]}]},
        {"name": "Btn", "rect": {"size": [300, 300]},
         "components": [{"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Button"},
                        {"type": "DummyBtn", "_button": "@Boss#/Btn"}]}]})";

// The two sprite names must match dot_closed and dot_open in the bundle made by
// DungeonBundleBytes.
constexpr const char* kStepsNode = R"({"name": "Steps#", "rect": {"size": [40, 200],
    "anchoredPosition": [0, Y]},
    "components": [{"type": "StepsItem", "_dots": ["@Steps#/Dot0", "@Steps#/Dot1"],
                    "_closedDotSprite": "dot_closed", "_openedDotSprite": "dot_open"}],
    "children": [
        {"name": "Dot0", "rect": {"size": [40, 40]}, "components": [{"type": "Image"}]},
        {"name": "Dot1", "rect": {"size": [40, 40]}, "components": [{"type": "Image"}]}]})";

// The map: 1080 by 3000, its picture 540 by 2000.
std::string MapTemplate() {
    // The background comes first and without a comma, so each node added below can bring its own
    // leading one and the array stays valid JSON.
    std::string children =
        R"({"name": "Background", "rect": {"size": [540, 2000]},
            "components": [{"type": "Image"}]})";
    for (int i = 0; i < 3; ++i) children += "," + MapNode(kBossNode, i);
    for (int i = 0; i < 3; ++i) children += "," + MapNode(kStepsNode, i);
    return R"({"name": "Map", "rect": {"size": [1080, 3000]},
        "components": [{"type": "DungeonScreenContent", "BackgroundTransform": "@Background",
                        "Items": ["@Boss0", "@Boss1", "@Boss2"],
                        "Steps": ["@Steps0", "@Steps1", "@Steps2"]}],
        "children": [)" +
           children + "]}";
}

std::string DungeonBundleBytes() {
    // The 40 in boss_bundleId_40 is the bundle id that all three bosses have in the library, so
    // they share this one picture.
    return engine::AssetBundleWriter::Pack(
        "dungeons", {{"Map.prefab.json", MapTemplate()},
                     {"boss_bundleId_40.sprite.json", R"({"size": [300, 300]})"},
                     {"dot_open.sprite.json", R"({"size": [40, 40]})"},
                     {"dot_closed.sprite.json", R"({"size": [40, 40]})"}});
}

}  // namespace

void DungeonMapTest::SetUp() {
    // The base goes first, because manager, player and uiFactory, used below, are inherited and
    // not made here.
    GeneralWindowsTest::SetUp();
    clock = std::make_shared<engine::FixedSystemClock>(
        engine::FixedSystemClock::TimePoint{std::chrono::seconds{kNow}});
    // The clock source is global to the process, so TearDown has to reset it. The fixture keeps
    // its own pointer so that a test can advance the time.
    engine::SystemClock::SetSource(clock);

    // The art bundle joins the shipped ones in the streaming assets.
    const auto write = [this](const std::string& name, const std::string& bytes) {
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // before AssetsHelper::Init runs. Binary mode keeps them unchanged on every platform.
        std::ofstream(streamingPath() / name, std::ios::binary) << bytes;
    };
    // Opening the file this way replaces its content, so the three shipped bundles are listed
    // again beside the new one. Ids and file names match the library's bundle records.
    write("BundlesCacheInfo.txt", R"({"bundles": [
        {"id": 2, "fileName": "fonts/eu-1"}, {"id": 3, "fileName": "ui/game_ui-1"},
        {"id": 6, "fileName": "audio/shared-1"}, {"id": 40, "fileName": "dungeons/test-1"}]})");
    write("bundles_dungeons_test", DungeonBundleBytes());
    // Reset and Init come after both writes, so that the list read is the one with bundle 40.
    vornhald::assets::AssetsHelper::Reset();
    bool listRead = false;
    vornhald::assets::AssetsHelper::Init([&] { listRead = true; });
    // The list arrives through a callback while frames run. The limit of 100 frames turns a list
    // that never arrives into a failure instead of an endless loop, and a failed ASSERT here keeps
    // the test body from running.
    for (int i = 0; i < 100 && !listRead; ++i) RunFrames(1);
    ASSERT_TRUE(listRead);

    // One parsed document feeds the locale and the bundle, dungeon and boss libraries. Its locale
    // texts are their own keys, so tests compare against keys.
    auto document = kestrune::LibrariesData::Parse(kDungeonLibrary);
    locale.Load(document);
    // The shipped UI's bundle library takes the art bundle's record besides the shipped ones.
    vornhald::library::BundleLibrary::Instance()->Load(document);
    dungeonLibrary_.Load(document);
    bossLibrary_.Load(document);

    manager->Services().rewardUiFactory = uiFactory;
    requests = std::make_shared<ScriptedDungeonRequests>();
    characters = std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr);
    dungeons = std::make_shared<kestrune::ui::DungeonController>(player, characters, requests);

    engine::GameObject* page = Create("Dungeon");
    // The page starts hidden; it is the screens manager that shows it, when a test or a window
    // switches to the dungeon.
    page->SetActive(false);
    map = page->GetComponent<kestrune::ui::DungeonScreen>();
    kestrune::ui::GameContentScreens pages;
    pages.Dungeon = map;
    screens = std::make_unique<kestrune::ui::ScreensManager>(pages);
    // DungeonScreen has an Init of its own that hides the one in Screen, so the base version is
    // called by its full name. It gets the screens manager built just above, which is why the page
    // is set up in two steps.
    map->kestrune::ui::Screen::Init(screens.get(), manager, nullptr, uiFactory);
    map->Init(dungeons, player, nullptr, analytics, &tutorial);
}

void DungeonMapTest::TearDown() {
    // Users go before what they use: the screens, then the controller, then the characters and
    // requests it was built on. The base is torn down last. Each reset also accepts a null
    // pointer, which matters when SetUp stopped early.
    screens.reset();
    dungeons.reset();
    characters.reset();
    requests.reset();
    engine::SystemClock::Reset();
    GeneralWindowsTest::TearDown();
}

void DungeonMapTest::SetProgress(const std::string& dungeonsJson) {
    // The argument must be a JSON array of records. It is wrapped as {"dungeons": [...]} so that
    // the parser for the server's start answer can read it; a missing list counts as empty.
    const auto records =
        json::FromJson<kestrune::DungeonStartResponse>("{\"dungeons\": " + dungeonsJson + "}");
    dungeons->UpdateDungeonInfo(
        records.dungeons.value_or(std::vector<kestrune::UserDungeonItemResponse>{}), true);
}

void DungeonMapTest::ShowMap(std::int32_t dungeonId) {
    // Switching without a slide leaves no page animation to wait for; Settle then gives the map
    // time to load.
    screens->SwitchToDungeon(dungeonId, kestrune::ui::SlideDirection::None);
    Settle();
}

}  // namespace uitest
