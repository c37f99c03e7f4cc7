/*
 * Sets up a player, a small modifier and card library and the controllers that the collection
 * windows work with, then offers short helpers to change that state and inspect a shown window.
 * SetUp builds on the general windows fixture and hands the game controller to the window manager;
 * TearDown takes it back before releasing anything. Tests set coins, modifiers or settings, and
 * then read or press objects by window name and the path below it. Object does the lookup for both
 * TextAt and Press.
 */
#include "CollectionScene.h"

#include "content/cache/FileCacheConfiguration.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/Value.h"
#include "player/CharactersController.h"
#include "player/EnergyController.h"
#include "player/GameController.h"
#include "player/LocalData.h"
#include "player/ModifiersController.h"
#include "player/MoneyController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"

#include <gtest/gtest.h>

namespace uitest {
namespace {

json::Value Texts() {
    json::Value windows = json::Value::object();
    const auto group = [&](const std::string& name, std::vector<std::string> keys) {
        json::Value texts = json::Value::object();
        for (const std::string& key : keys) texts[key] = "windows." + name + "." + key;
        // Fills the shared windows object by reference, so the groups must all be added before it
        // is moved into the document below.
        windows[name] = std::move(texts);
    };
    group("modifierInfo", {"useBtn", "shopBtn", "titleRarity"});
    group("modifierDestroy", {"title", "description", "destroyBtn"});
    group("modification", {"selectedTitle", "inventoryTitle", "modifyBtn", "bubbleDescription",
                           "currentModsTitle"});
    json::Value document = json::Value::object();
    document["locale"]["windows"] = std::move(windows);
    document["locale"]["shared"]["buttons"]["cancel"] = "shared.buttons.cancel";
    document["locale"]["shared"]["lvl"] = "Lvl ";
    document["locale"]["shared"]["age"] = "Age";
    document["locale"]["screen"]["collection"]["inventoryItem"]["titleNew"] = "New!";
    return document;
}

// Rows refer to each other by rarity: modifier 7 has rarity 3, so it uses the "Epic" row and its
// two drops. In each card rarity, slotLevel and modificationPrice have the same length, two
// entries for rarity 1 and one for rarity 2. Prices are in currency2, the count SetCoins changes.
constexpr const char* kLibraries = R"({
    "modifier": [{"id": 7, "title": "Horns", "description": "Sharp", "parts": 10, "rarity": 3,
                  "bundle": 3},
                 {"id": 8, "title": "Halo", "description": "Bright", "parts": 4, "rarity": 2,
                  "bundle": 3},
                 {"id": 9, "title": "Tail", "description": "Long", "parts": 5, "rarity": 1,
                  "bundle": 3}],
    "modifierRarity": [
        {"id": 1, "title": "Common", "drop": [{"id": 2, "data": {"currency2": 10}}]},
        {"id": 2, "title": "Rare",
         "drop": [{"id": 13, "data": {"currency": [{"id": 1, "min": 2, "max": 4}]}}]},
        {"id": 3, "title": "Epic",
         "drop": [{"id": 2, "data": {"currency2": 10}},
                  {"id": 13, "data": {"currency": [{"id": 1, "min": 5, "max": 5}]}}]}],
    "char": [{"id": 1, "rarity": 1}, {"id": 2, "rarity": 2}],
    "charRarity": [
        {"id": 1, "title": "Common", "slotLevel": [3, 6], "modificationDuration": 5400,
         "modificationPrice": [{"price": [{"_id": 2, "data": {"currency2": 100}}]},
                               {"price": [{"_id": 2, "data": {"currency2": 150}}]}]},
        {"id": 2, "title": "Rare", "slotLevel": [2], "modificationDuration": 3600,
         "modificationPrice": [{"price": [{"_id": 2, "data": {"currency2": 200}}]}]}]})";

}  // namespace

void CollectionWindowsTest::SetUp() {
    // Runs first because the player and manager used below are not created in this method.
    GeneralWindowsTest::SetUp();
    locale.Load(kestrune::LibrariesData::Parse(json::Dump(Texts())));
    auto document = kestrune::LibrariesData::Parse(kLibraries);
    modifierLibrary.Load(document);
    modifierRarities.Load(document);
    cards.Load(document);
    cardRarities.Load(document);
    LoadSettings(R"({"slotsMaxCount": 3, "destroyModifierMaxCount": 5})");
    kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");

    money = std::make_shared<kestrune::MoneyController>(player);
    energy = std::make_shared<kestrune::EnergyController>(player, nullptr);
    characters = std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr);
    modifiers = std::make_shared<kestrune::ModifiersController>(player, nullptr, nullptr);
    characters->Load(player->ServerData(), player->LocalData());
    modifiers->Load(player->ServerData(), player->LocalData());
    // Only the player and the four controllers made above are supplied. The other arguments are
    // null, so a window under test can't rely on them.
    game = std::make_shared<kestrune::GameController>(
        player, nullptr, nullptr, money, energy, characters, modifiers, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr);
    // The manager gets a plain pointer while the fixture's game member keeps ownership.
    manager->Services().gameController = game.get();
    manager->Services().rewardUiFactory = uiFactory;
    // Must come after money is created, since it calls SyncData on it.
    SetCoins(0);
}

void CollectionWindowsTest::TearDown() {
    // Cleared before game is reset, or the manager would keep a pointer to a destroyed controller.
    // The controllers go after the game that was built from them, and the base fixture goes last.
    manager->Services().gameController = nullptr;
    game.reset();
    modifiers.reset();
    characters.reset();
    energy.reset();
    money.reset();
    kestrune::caching::FileCacheConfiguration::SetHost({});
    GeneralWindowsTest::TearDown();
}

// clientJson must be a complete JSON object: {"slotsMaxCount": 3} becomes
// {"control":{"client":{"slotsMaxCount": 3}}}.
void CollectionWindowsTest::LoadSettings(const std::string& clientJson) {
    control.Load(
        kestrune::LibrariesData::Parse(R"({"control":{"client":)" + clientJson + "}}"));
}

void CollectionWindowsTest::SetModifiers(
    const std::vector<kestrune::ModifiersData::Modifier>& list) {
    // Replaces the whole list in the server data. Unlike SetCoins, it doesn't tell any controller
    // about the change.
    player->ServerData().Modifiers.Modifiers = list;
}

void CollectionWindowsTest::SetCoins(int count) {
    // Replaces all the counts, so currency1 goes back to 0 on each call. The sync follows the
    // write so that it works from the new counts.
    player->ServerData().Money.Counts = {{"currency1", 0}, {"currency2", count}};
    money->SyncData();
}

// Null means either that the window isn't shown or that nothing lies at the path below it; callers
// can't tell which.
engine::GameObject* CollectionWindowsTest::Object(const std::string& window,
                                                  const std::string& below) const {
    engine::GameObject* shown = Shown(window);
    if (shown == nullptr) return nullptr;
    engine::Transform* found = shown->transform()->Find(below);
    return found != nullptr ? found->gameObject() : nullptr;
}

std::string CollectionWindowsTest::TextAt(const std::string& window,
                                          const std::string& below) const {
    engine::GameObject* object = Object(window, below);
    // The marker lets a comparison fail with a readable value when the object isn't there. An
    // object that is found must carry a Text.
    return object != nullptr ? object->GetComponent<engine::Text>()->text() : "<missing>";
}

void CollectionWindowsTest::Press(const std::string& window, const std::string& below) {
    engine::GameObject* object = Object(window, below);
    // A failed ASSERT returns from this helper only; the calling test is marked failed but carries
    // on with its next statement.
    ASSERT_NE(object, nullptr) << window << "/" << below;
    // Invokes the click handlers directly, without going through pointer input, so this says
    // nothing about whether a player could reach the button.
    object->GetComponent<engine::Button>()->onClick().Invoke();
}

int CollectionWindowsTest::EventsOfType(const std::string& type) const {
    int count = 0;
    for (const auto& [name, context] : events) {
        // Matches the "type" field inside the context, not the event's name. Contexts that aren't
        // objects or have no type are skipped before the field is read.
        if (context.is_object() && context.contains("type") && context["type"] == type) ++count;
    }
    return count;
}

}  // namespace uitest
