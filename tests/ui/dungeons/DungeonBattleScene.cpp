/*
 * Builds the stage for the dungeon battle tests: a small game library, seven cards, a real
 * controller and battle page, and a request object that leaves the answers to the test. SetUp
 * wires data to controllers and controllers to pages; Open then creates a battle and slides the
 * page in, and the tap helpers drive it through clicks on the screen. The read helpers look up
 * objects by their path below the page or search the events and errors collected so far. The clock
 * source and the file host are process-wide, so TearDown puts both back.
 */
#include "DungeonBattleScene.h"

#include "content/cache/FileCacheConfiguration.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/Value.h"
#include "player/CharactersController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/responses/DungeonCompleteResponse.h"
#include "server/responses/DungeonProcessBossResponse.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/dungeons/CardItem.h"
#include "ui/dungeons/CardListItem.h"
#include "ui/dungeons/ChooseCardsPanel.h"
#include "ui/dungeons/DungeonBattleScreen.h"
#include "ui/framework/GameContentScreens.h"

#include <gtest/gtest.h>

#include <chrono>
#include <tuple>

namespace uitest {
namespace {

// One document feeds all the libraries. Most locale values repeat their own key path, so a test
// can tell from a shown text which key was used. Multipliers are read from the attacker's element
// to the target's: boss 7 hits with 10 from element 1, which costs b (element 2) 10 * 2.0 = 20 hp
// and c (element 3) 10 * 0.5 = 5. Character 999 is in no element's list, which makes x the card
// without an element.
constexpr const char* kLibrary = R"({
    "locale": {"shared": {"age": "Age"},
               "windows": {"tapText": "windows.tapText"},
               "dungeons": {"battle": {"fightBtn": "dungeons.battle.fightBtn",
                                       "itemResting": "dungeons.battle.itemResting"},
                            "cancelWindow": {"title": "dungeons.cancelWindow.title",
                                             "description": "dungeons.cancelWindow.description",
                                             "okBtn": "dungeons.cancelWindow.okBtn"},
                            "winWindow": {"title": "dungeons.winWindow.title"},
                            "loseWindow": {"title": "dungeons.loseWindow.title",
                                           "description": "dungeons.loseWindow.description",
                                           "replayBtn": "dungeons.loseWindow.replayBtn"}}},
    "char": [{"id": 101, "rarity": 2}, {"id": 102, "rarity": 2}, {"id": 103, "rarity": 2},
             {"id": 104, "rarity": 2}, {"id": 105, "rarity": 2}, {"id": 106, "rarity": 2},
             {"id": 999, "rarity": 2}],
    "dungeon": [{"id": 1, "bosses": [{"boss": 7, "winDrop": []}, {"boss": 8, "winDrop": []},
                                     {"boss": 9, "winDrop": []}],
                 "charRarityScales": [{"value": 5.0, "charRarity": 2}]}],
    "boss": [{"id": 7, "title": "The Gravekeeper", "hp": 100,
              "attacks": [{"power": 10, "element": 1}, {"power": 10, "element": 1}]},
             {"id": 8, "title": "The Moth", "hp": 10, "attacks": [{"power": 1000, "element": 2}]},
             {"id": 9, "title": "The Wall", "hp": 1000,
              "attacks": [{"power": 1000, "element": 1}]}],
    "dungeonElement": [
        {"id": 1, "multipliers": [{"value": 1.0, "target": 1}, {"value": 2.0, "target": 2},
                                  {"value": 0.5, "target": 3}, {"value": 1.0, "target": 4}],
         "chars": [{"char": 101}, {"char": 105}]},
        {"id": 2, "multipliers": [{"value": 1.0, "target": 1}, {"value": 1.0, "target": 2},
                                  {"value": 1.0, "target": 3}, {"value": 1.0, "target": 4}],
         "chars": [{"char": 102}, {"char": 106}]},
        {"id": 3, "multipliers": [{"value": 1.0, "target": 1}, {"value": 1.0, "target": 2},
                                  {"value": 1.0, "target": 3}, {"value": 1.0, "target": 4}],
         "chars": [{"char": 103}]},
        {"id": 4, "multipliers": [{"value": 1.0, "target": 1}, {"value": 1.0, "target": 2},
                                  {"value": 1.0, "target": 3}, {"value": 1.0, "target": 4}],
         "chars": [{"char": 104}]}],
    "control": {"client": {"dungeon": {"charRecoveryDuration": 600, "modsFactor": 2,
                                       "cardHpMultiplier": 10}}}})";

// The map is only a place to go back to: a bare screen stretched over its parent.
constexpr const char* kMapPage = R"({"name": "Dungeon",
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
    "components": [{"type": "Screen"}]})";

}  // namespace

// Writes the call as one line that a test can compare whole. Each card is followed by a semicolon,
// so dungeon 1, boss index 1, card a and no revives give "processBoss 1 1 [a;] 0". Nothing is
// answered here; a second request replaces the callbacks held from the first.
void HeldDungeonRequests::DungeonProcessBoss(
    std::int32_t dungeonId, std::int32_t bossIndex, const std::vector<std::string>& cards,
    std::int32_t revives, Callback<kestrune::DungeonProcessBossResponse> callback,
    Failed onFailed) {
    std::string call =
        "processBoss " + std::to_string(dungeonId) + " " + std::to_string(bossIndex) + " [";
    for (const auto& card : cards) call += card + ";";
    calls.push_back(call + "] " + std::to_string(revives));
    onBoss = std::move(callback);
    onBossFailed = std::move(onFailed);
}

void HeldDungeonRequests::DungeonComplete(std::int32_t dungeonId,
                                          Callback<kestrune::DungeonCompleteResponse> callback,
                                          Failed onFailed) {
    calls.push_back("complete " + std::to_string(dungeonId));
    onComplete = std::move(callback);
    onCompleteFailed = std::move(onFailed);
}

// The base fixture goes first because player, manager and canvas are used below. The clock is
// replaced before the controllers and pages exist, so they start out on the fixed time.
void DungeonBattleTest::SetUp() {
    GeneralWindowsTest::SetUp();
    clock = std::make_shared<engine::FixedSystemClock>(
        engine::FixedSystemClock::TimePoint{std::chrono::seconds{kNow}});
    engine::SystemClock::SetSource(clock);
    kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
    auto document = kestrune::LibrariesData::Parse(kLibrary);
    locale.Load(document);
    characterLibrary.Load(document);
    dungeons.Load(document);
    bosses.Load(document);
    elements.Load(document);
    control.Load(document);
    // The order here is the collection order that the list tests expect. The level also sets the
    // age, so each text can be traced to a card: a at level 3 is 23 years old.
    for (const auto& [id, libId, level] :
         std::vector<std::tuple<std::string, int, int>>{{"a", 101, 3},
                                                        {"b", 102, 2},
                                                        {"c", 103, 1},
                                                        {"x", 999, 1},
                                                        {"d", 104, 2},
                                                        {"e", 105, 1},
                                                        {"f", 106, 1}}) {
        kestrune::CharactersData::Character card;
        card.Id = id;
        card.LibId = libId;
        card.Level = level;
        card.Age = 20 + level;
        card.State = kestrune::ECharState::Collection;
        player->ServerData().Characters.Characters.push_back(card);
    }
    characters = std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr);
    requests = std::make_shared<HeldDungeonRequests>();
    dungeon = std::make_shared<kestrune::ui::DungeonController>(player, characters, requests);
    manager->Services().rewardUiFactory = uiFactory;

    mapPage = BuildTemplate(kMapPage, canvas->transform()).get();
    mapPage->SetActive(false);
    root = Create(kestrune::ui::DungeonBattleScreen::TemplateName);
    root->SetActive(false);
    screen = root->GetComponent<kestrune::ui::DungeonBattleScreen>();
    // Pages lie behind the windows, as in the game.
    root->transform()->SetSiblingIndex(0);
    // Moving the map to index 0 after the battle page pushes the battle page to index 1, so the
    // map ends up behind it and both stay behind the windows.
    mapPage->transform()->SetSiblingIndex(0);
    kestrune::ui::GameContentScreens pages;
    pages.Dungeon = mapPage->GetComponent<kestrune::ui::Screen>();
    pages.DungeonBattle = screen;
    screens = std::make_unique<kestrune::ui::ScreensManager>(pages);
    // Both pages first get the shared screen services; the battle page then gets its own
    // controllers through a second Init.
    for (kestrune::ui::Screen* page : {pages.Dungeon.get(), pages.DungeonBattle.get()})
        page->Init(screens.get(), manager, nullptr, uiFactory);
    screen->Init(dungeon, characters, nullptr, player, nullptr, analytics);
    // The listener is added last, so errors logged while the stage is built are not collected. It
    // captures this and has to be removed before the fixture goes away.
    logListener_ = engine::Log::AddListener(
        [this](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
        });
}

// Takes things down roughly in reverse: the listener first, then the page, then the objects the
// page was given, and the base fixture last.
void DungeonBattleTest::TearDown() {
    engine::Log::RemoveListener(logListener_);
    if (root != nullptr && root->IsAlive()) engine::Object::Destroy(root);
    // A frame runs after Destroy so that pending destruction can finish while the screens manager
    // and the controllers still exist.
    RunFrames(1);
    screens.reset();
    dungeon.reset();
    characters.reset();
    kestrune::caching::FileCacheConfiguration::SetHost({});
    engine::SystemClock::Reset();
    GeneralWindowsTest::TearDown();
}

// The battle is created before the switch, so it is already there when the page comes in. Half a
// second covers the slide.
void DungeonBattleTest::Open(std::int32_t bossId) {
    dungeon->CreateBattle(1, bossId);
    screens->SwitchToDungeonBattle(1, kestrune::ui::SlideDirection::Left);
    RunFor(0.5);
}

// The active state is not checked, so a hidden entry can be returned too. The pointer is borrowed
// from the chooser, which drops its entries when the fight starts.
kestrune::ui::CardListItem* DungeonBattleTest::Entry(const std::string& cardId) const {
    for (const auto& item : Chooser()->CardListItems()) {
        if (item && item->Data().Id == cardId) return item.get();
    }
    return nullptr;
}

// True means that the entry was there and was tapped. The card may still stay out of the deck, as
// a resting card or a sixth one does.
bool DungeonBattleTest::TapEntry(const std::string& cardId) {
    kestrune::ui::CardListItem* item = Entry(cardId);
    if (item == nullptr || !item->gameObject()->activeInHierarchy()) return false;
    ClickAt(testsupport::ScreenCenterOf(*item->Button()->gameObject()));
    RunFrames(1);
    return true;
}

// The cards join in the order given, so the first id ends up in slot 0. A failed ASSERT leaves
// this helper only, and the calling test runs on.
void DungeonBattleTest::Fight(const std::vector<std::string>& cardIds) {
    for (const std::string& id : cardIds) ASSERT_TRUE(TapEntry(id)) << id;
    ASSERT_TRUE(Click(PagePath("ChooseCards/FightBtn")));
    RunFrames(1);
}

// Taps without looking at the lock, which lets tests show that a waiting or dead card ignores it.
void DungeonBattleTest::TapSlot(int index) {
    ClickAt(testsupport::ScreenCenterOf(*Slot(index)->Button()->gameObject()));
    RunFrames(1);
}

// The index is not checked and must name one of the page's slots, 0 to 4.
kestrune::ui::CardItem* DungeonBattleTest::Slot(int index) const {
    return screen->CardList()[static_cast<std::size_t>(index)].get();
}

// Looks the panel up on each call. It is found while hidden as well, so a test can still read its
// list after the fight has begun.
kestrune::ui::ChooseCardsPanel* DungeonBattleTest::Chooser() const {
    return root->transform()
        ->Find("ChooseCards")
        ->gameObject()
        ->GetComponent<kestrune::ui::ChooseCardsPanel>();
}

// A missing path yields a text that names it, so a failed comparison shows which object was not
// found. An object that is found must carry a Text.
std::string DungeonBattleTest::At(const std::string& below) const {
    engine::Transform* found = root->transform()->Find(below);
    return found != nullptr ? found->gameObject()->GetComponent<engine::Text>()->text()
                            : "<no " + below + ">";
}

// False means hidden, under a hidden parent, or not there at all, so a false result does not prove
// that the path exists.
bool DungeonBattleTest::ActiveAt(const std::string& below) const {
    engine::Transform* found = root->transform()->Find(below);
    return found != nullptr && found->gameObject()->activeInHierarchy();
}

// Other events are left out, so tests can compare the dungeon statuses as one sequence.
std::vector<std::string> DungeonBattleTest::Statuses() const {
    std::vector<std::string> statuses;
    for (const auto& [name, context] : events) {
        if (name == "BattleArenaEvent") statuses.push_back(context["status"].get<std::string>());
    }
    return statuses;
}

// Matches a part of a line, so the caller need not know the whole message.
bool DungeonBattleTest::LoggedError(const std::string& text) const {
    for (const std::string& line : errors) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace uitest
