/*
 * Builds a scene with an inactive page in each of the screens manager's slots and lets tests read
 * back what was called on them. Each page appends a line of text to calls for the hooks and
 * Preload overloads it overrides, so a test checks order and arguments by comparing strings. SetUp
 * fills the slots first, then creates the manager from them, and only then initialises the pages,
 * because Init takes the manager. Page, Count and AppLogLines are the reading side, used once the
 * manager has acted.
 */
#include "ScreensTestScene.h"

#include "core/logging/Syslog.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <sstream>

namespace uitest {
namespace {

using kestrune::ui::ScreenType;

}  // namespace

// The record is made before the base class runs, so whatever the base call adds to calls comes
// after "Load".
void TestScreen::Load() {
    calls.push_back("Load");
    Screen::Load();
}

void TestScreen::Clear() {
    calls.push_back("Clear");
    Screen::Clear();
}

// A test that sets onBack replaces the base answer entirely; with onBack empty the base class
// decides.
bool TestScreen::CanGoBack() { return onBack ? onBack() : Screen::CanGoBack(); }

// The enum is written as its number, so value 2 gives "Preload(tab 2)". The EEventsTab overload
// writes the same form, and the text alone does not tell the two apart.
void TestScreen::Preload(ECollectionTab tab) {
    calls.push_back("Preload(tab " + std::to_string(static_cast<int>(tab)) + ")");
}

void TestScreen::Preload(const std::string& characterId, bool isBurn) {
    calls.push_back("Preload(" + characterId + ", " + (isBurn ? "burn" : "no burn") + ")");
}

void TestScreen::Preload(const std::string& characterId) {
    calls.push_back("Preload(" + characterId + ")");
}

void TestScreen::Preload(EEventsTab tab) {
    calls.push_back("Preload(tab " + std::to_string(static_cast<int>(tab)) + ")");
}

// Only the number of drops is kept: battle "b1" with two drops gives "Preload(b1, 2 drops)".
void TestScreen::Preload(const std::string& battleId,
                         const std::vector<kestrune::ResponseDrop>& drops) {
    calls.push_back("Preload(" + battleId + ", " + std::to_string(drops.size()) + " drops)");
}

void TestScreen::Preload(kestrune::PaymantPlace place,
                         kestrune::ui::ShopAssortmentType assortmentType) {
    calls.push_back("Preload(place " + std::to_string(static_cast<int>(place)) + ", section " +
                    std::to_string(static_cast<int>(assortmentType)) + ")");
}

void TestScreen::Preload(std::int32_t dungeonId) {
    calls.push_back("Preload(dungeon " + std::to_string(dungeonId) + ")");
}

float TestScreen::X() const {
    return gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x;
}

// Counts whole entries, not prefixes: "Preload" does not match "Preload(tab 2)", so the arguments
// must be spelled out.
int TestScreen::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void ScreensTest::SetUp() {
    UiTest::SetUp();
    SetStep(0.017f);
    engine::GameObject* canvas = MakeCanvas("Canvas");
    kestrune::ui::GameContentScreens screens;
    // The object is switched off before the page is added, so each page starts hidden until the
    // manager shows it.
    auto make = [&](engine::Ref<kestrune::ui::Screen>& slot, const std::string& name) {
        engine::GameObject* object = MakeRect(canvas, name, {1080.0f, 1920.0f});
        object->SetActive(false);
        slot = object->AddComponent<TestScreen>().get();
    };
    make(screens.Tutorial1, "Tutorial1");
    make(screens.Tutorial2, "Tutorial2");
    make(screens.BetScreenTutorial, "BetTutorial");
    make(screens.Shop, "Shop");
    make(screens.Collections, "Collections");
    make(screens.CharacterInfo, "CharacterInfo");
    make(screens.CharacterLog, "CharacterLog");
    make(screens.Bet, "Bet");
    make(screens.BetResult, "BetResult");
    make(screens.Events, "Events");
    make(screens.DailyQuest, "DailyQuest");
    make(screens.Dungeon, "Dungeon");
    make(screens.DungeonBattle, "DungeonBattle");
    manager = std::make_shared<kestrune::ui::ScreensManager>(screens);
    // This list must match the make calls above. A slot made but not listed would never get its
    // manager, and one listed but not made would be dereferenced while empty.
    for (const auto* slot : {&screens.Tutorial1, &screens.Tutorial2, &screens.BetScreenTutorial,
                             &screens.Shop, &screens.Collections, &screens.CharacterInfo,
                             &screens.CharacterLog, &screens.Bet, &screens.BetResult,
                             &screens.Events, &screens.DailyQuest, &screens.Dungeon,
                             &screens.DungeonBattle}) {
        (*slot)->Init(manager.get(), nullptr, nullptr, nullptr);
    }
}

void ScreensTest::TearDown() {
    // The manager goes first, while the scene objects it works on still exist.
    manager.reset();
    UiTest::TearDown();
}

// Gives null when the manager's screen is not a TestScreen, so callers should check before using
// it.
TestScreen* ScreensTest::Page(ScreenType type) const {
    return dynamic_cast<TestScreen*>(manager->GetScreenByType(type));
}

std::vector<std::string> ScreensTest::AppLogLines() const {
    std::vector<std::string> lines;
    std::istringstream text(vornhald::debugging::Syslog::AppLog());
    for (std::string line; std::getline(text, line);) {
        // "[i] 12:00:00 [0.00s] message": the message alone.
        const auto at = line.find("s] ");
        // The marker is three characters long. In the sample line it starts at index 18, so the
        // message is taken from index 21. A line without the marker is kept whole.
        lines.push_back(at == std::string::npos ? line : line.substr(at + 3));
    }
    return lines;
}

}  // namespace uitest
