/*
 * Sets up the world the HUD tests share: a clock the test moves by hand, a player with fresh data,
 * and thirteen plain test pages behind a ScreensManager. Derived fixtures run this set-up first,
 * then fill the player's data and connect their panels to `screens`. SwitchTo changes pages
 * through the manager's own methods, so panels react as they would to a real switch.
 */
#include "ui/hud/HudTestScene.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/engine/core/SystemClock.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/game/SyncController.h"
#include "support/GameClientParts.h"
#include "ui/framework/ScreensTestScene.h"

namespace uitest {
namespace {

using kestrune::ui::ScreenType;
using kestrune::ui::SlideDirection;

// Start of the fixed clock in seconds since its epoch; Now() returns this value until AdvanceClock
// is called.
constexpr std::int64_t kStart = 1773144000;

}  // namespace

void HudTest::SetUp() {
    ShippedUiTest::SetUp();
    clock = std::make_shared<engine::FixedSystemClock>(
        engine::FixedSystemClock::TimePoint{std::chrono::seconds{kStart}});
    // Installed before the controllers and the player are built, so nothing they read from
    // SystemClock comes from the real time.
    engine::SystemClock::SetSource(clock);
    sync = std::make_shared<kestrune::SyncController>();
    player = std::make_shared<kestrune::PlayerController>(testsupport::MakeTestGameStorage(), sync);
    player->Load(std::make_shared<kestrune::ServerData>());
    player->LoadLocalData(std::make_shared<kestrune::LocalData>());
    kestrune::ui::GameContentScreens content;
    // Fills one slot of `content` through the reference. The object is switched off before its
    // page component is added, so no page starts out visible.
    auto make = [&](engine::Ref<kestrune::ui::Screen>& slot, const char* name) {
        engine::GameObject* object = MakeRect(canvas, name, {1080.0f, 1920.0f});
        object->SetActive(false);
        slot = object->AddComponent<TestScreen>().get();
    };
    make(content.Tutorial1, "Tutorial1");
    make(content.Tutorial2, "Tutorial2");
    make(content.BetScreenTutorial, "BetTutorial");
    make(content.Shop, "Shop");
    make(content.Collections, "Collections");
    make(content.CharacterInfo, "CharacterInfo");
    make(content.CharacterLog, "CharacterLog");
    make(content.Bet, "Bet");
    make(content.BetResult, "BetResult");
    make(content.Events, "Events");
    make(content.DailyQuest, "DailyQuest");
    make(content.Dungeon, "Dungeon");
    make(content.DungeonBattle, "DungeonBattle");
    // Built only after all slots are filled, since it takes the pages from `content`.
    screens = std::make_shared<kestrune::ui::ScreensManager>(content);
    // A second pass is needed because Init takes the manager, which could not exist before the
    // pages did.
    for (const auto* slot :
         {&content.Tutorial1, &content.Tutorial2, &content.BetScreenTutorial, &content.Shop,
          &content.Collections, &content.CharacterInfo, &content.CharacterLog, &content.Bet,
          &content.BetResult, &content.Events, &content.DailyQuest, &content.Dungeon,
          &content.DungeonBattle}) {
        (*slot)->Init(screens.get(), nullptr, nullptr, nullptr);
    }
}

void HudTest::TearDown() {
    screens.reset();
    player->Dispose();
    player.reset();
    // Clears stored preferences so that nothing one test saved reaches the next.
    engine::PlayerPrefs::DeleteAll();
    ShippedUiTest::TearDown();
}

// Changes page without a slide, using fixed sample arguments such as "c1" or dungeon 1 where a
// page needs them. A type with no case here leaves the current page as it is.
void HudTest::SwitchTo(ScreenType type) {
    auto& m = *screens;
    const auto none = SlideDirection::None;
    switch (type) {
        case ScreenType::Tutorial1: m.SwitchToTutorial1(none); break;
        case ScreenType::Tutorial2: m.SwitchToTutorial2(none); break;
        case ScreenType::Shop:
            m.SwitchToShop(none, kestrune::PaymantPlace::Manual,
                           kestrune::ui::ShopAssortmentType::Default);
            break;
        case ScreenType::Collections:
            m.SwitchToCollections(none,
                                  kestrune::ui::ICollectionsScreen::ECollectionTab::Characters);
            break;
        case ScreenType::CharacterInfo: m.SwitchToCharacterInfo("c1", false, none); break;
        case ScreenType::CharacterLog: m.SwitchToCharacterLog("c1", none); break;
        case ScreenType::Bet: m.SwitchToBet(none); break;
        case ScreenType::BetResult: m.SwitchToBetResult("b1", {}, none); break;
        case ScreenType::Events:
            m.SwitchToEvents(none, kestrune::ui::IEventsScreen::EEventsTab::Bets);
            break;
        case ScreenType::DailyQuest: m.SwitchToDailyQuest(none); break;
        case ScreenType::BetTutorial: m.SwitchToBetTutorial(none); break;
        case ScreenType::Dungeon: m.SwitchToDungeon(1, none); break;
        case ScreenType::DungeonBattle: m.SwitchToDungeonBattle(1, none); break;
    }
}

// Moves only the clock; it runs no frames, so a test does that itself before checking what a panel
// shows.
void HudTest::AdvanceClock(std::int64_t seconds) { clock->Advance(std::chrono::seconds{seconds}); }

// Whole seconds in 32 bits, the form in which the energy stamp is stored, so tests can subtract
// from it directly.
std::int32_t HudTest::Now() const {
    return static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(clock->UtcNow().time_since_epoch())
            .count());
}

// Null when the manager's screen for this type is not a TestScreen.
TestScreen* HudTest::Page(ScreenType type) const {
    return dynamic_cast<TestScreen*>(screens->GetScreenByType(type));
}

}  // namespace uitest
