/*
 * Builds the windows' test scene on top of the general one: library documents are made in memory
 * and loaded first, then controllers are created over the player those documents describe. SetUp
 * hands the game controller to the window manager's services as a raw pointer, while the fixture's
 * shared pointers keep it alive. TearDown therefore undoes this in reverse, with the base scene
 * last. Between the two, a test shapes its state through Seed, SetEnergy and SetDiamonds.
 */
#include "SmallWindowsScene.h"

#include "content/cache/CacheContainer.h"
#include "content/cache/CacheFileName.h"
#include "content/cache/FileCacheConfiguration.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/json/Value.h"
#include "player/EnergyController.h"
#include "player/GameController.h"
#include "player/MoneyController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace uitest {
namespace {

// Each listed key becomes one leaf: group("news", {"okBtn"}) gives locale.windows.news.okBtn the
// text "windows.news.okBtn". The two share windows are written by hand because their title and
// message sit one level deeper, under "share".
json::Value Texts() {
    json::Value windows = json::Value::object();
    const auto group = [&](const std::string& name, std::vector<std::string> keys) {
        json::Value texts = json::Value::object();
        for (const std::string& key : keys) texts[key] = "windows." + name + "." + key;
        windows[name] = std::move(texts);
    };
    group("energyBuy", {"title", "description"});
    group("energyRestore", {"title", "description", "closeBtn"});
    group("chestBuy", {"title", "description", "shopBtn", "closeBtn"});
    group("loader", {"title"});
    group("news", {"okBtn"});
    for (const char* share : {"shareOneCharacter", "shareConfrontation"}) {
        const std::string name = share;
        windows[name]["title"] = "windows." + name + ".title";
        windows[name]["share"]["title"] = "windows." + name + ".share.title";
        windows[name]["share"]["message"] = "windows." + name + ".share.message";
    }
    json::Value document = json::Value::object();
    document["locale"]["windows"] = std::move(windows);
    document["locale"]["shared"]["buttons"]["cancel"] = "shared.buttons.cancel";
    return document;
}

}  // namespace

void SmallWindowsTest::SetUp() {
    GeneralWindowsTest::SetUp();
    locale.Load(kestrune::LibrariesData::Parse(json::Dump(Texts())));
    control.Load(kestrune::LibrariesData::Parse(R"({"control":{"client":{
        "shareOneUrl":"https://one.example","shareConfrontationUrl":"https://battle.example",
        "shareDropCountPerDay":3}}})"));
    levels.Load(kestrune::LibrariesData::Parse(
        R"({"userLevel":[{"id":1,"xp":0,"maxEnergy":10}]})"));
    // The id and the price repeat kFullEnergyShopId (31) and kPerPoint (2) from the header; change
    // them together.
    shop.Load(kestrune::LibrariesData::Parse(
        R"({"shop":[{"id":31,"type":4,"price":[{"_id":1,"data":{"currency1":2}}]}]})"));
    kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");

    // Level 1 is the only row loaded into levels above, the one with maxEnergy 10.
    player->ServerData().Level = 1;
    money = std::make_shared<kestrune::MoneyController>(player);
    energy = std::make_shared<kestrune::EnergyController>(player, nullptr);
    game = std::make_shared<kestrune::GameController>(
        player, nullptr, nullptr, money, energy, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr);
    manager->Services().gameController = game.get();
    manager->Services().rewardUiFactory = uiFactory;
}

void SmallWindowsTest::TearDown() {
    // Cleared before the reset, or the services would hold a pointer to a destroyed controller.
    manager->Services().gameController = nullptr;
    game.reset();
    energy.reset();
    money.reset();
    // The host is set without an object, so it would otherwise outlast this test.
    kestrune::caching::FileCacheConfiguration::SetHost({});
    GeneralWindowsTest::TearDown();
}

void SmallWindowsTest::Seed(const std::string& key, int width, int height, engine::Color color) {
    engine::Texture2D texture(width, height);
    // One colour per pixel: a 4 by 3 picture needs 12. The product is taken in int before the
    // cast, so both sides must be small and not negative.
    texture.SetPixels(
        std::vector<engine::Color>(static_cast<std::size_t>(width * height), color));
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    const std::string folder =
        kestrune::caching::GetContainerFolder(kestrune::caching::CacheContainer::Player);
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the picture is on disk when
    // Seed returns. Binary mode keeps the PNG bytes unchanged.
    std::ofstream(folder + "/" + kestrune::caching::CacheFileName::Of(key), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

void SmallWindowsTest::SetEnergy(int count) {
    player->ServerData().Energy.Count = count;
    energy->SyncData();
}

void SmallWindowsTest::SetDiamonds(int count) {
    // Replaces the whole list, so currency2 drops to 0 whatever it held before.
    player->ServerData().Money.Counts = {{"currency1", count}, {"currency2", 0}};
    money->SyncData();
}

}  // namespace uitest
