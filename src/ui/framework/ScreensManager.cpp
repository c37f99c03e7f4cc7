/*
 * Maps page types to the pages of the game content and moves the display from one to another. The
 * typed operations look up their page, preload its arguments where it takes any, and then all go
 * through SwitchToScreen. That method alone changes the current type and page, which later
 * switches use to skip repeats, choose a direction and find the page to hide. Arguments have to be
 * in place before it runs, because it calls the page's Load.
 */
#include "ui/framework/ScreensManager.h"

#include "core/logging/Syslog.h"
#include "ui/framework/IBetResultScreen.h"
#include "ui/framework/ICharacterInfoScreen.h"
#include "ui/framework/ICharacterLogScreen.h"
#include "ui/framework/IDungeonBattleScreen.h"
#include "ui/framework/IDungeonScreen.h"

#include <utility>

namespace kestrune::ui {
namespace {

const char* NameOf(ScreenType type) {
    switch (type) {
        case ScreenType::Tutorial1: return "Tutorial1";
        case ScreenType::Tutorial2: return "Tutorial2";
        case ScreenType::Shop: return "Shop";
        case ScreenType::Collections: return "Collections";
        case ScreenType::CharacterInfo: return "CharacterInfo";
        case ScreenType::CharacterLog: return "CharacterLog";
        case ScreenType::Bet: return "Bet";
        case ScreenType::BetResult: return "BetResult";
        case ScreenType::Events: return "Events";
        case ScreenType::DailyQuest: return "DailyQuest";
        case ScreenType::BetTutorial: return "BetTutorial";
        case ScreenType::Dungeon: return "Dungeon";
        case ScreenType::DungeonBattle: return "DungeonBattle";
    }
    // Reached for a value outside the enumeration, such as the 0 held before the first switch;
    // TypeText then writes "0".
    return nullptr;
}

// An enumeration without a name for the value writes the number.
std::string TypeText(ScreenType type) {
    const char* name = NameOf(type);
    return name != nullptr ? name : std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace

ScreensManager::ScreensManager(GameContentScreens screens) : _screens(std::move(screens)) {}

// A new page type needs a case here as well as in NameOf; without one its page counts as missing
// and cannot be shown.
Screen* ScreensManager::GetScreenByType(ScreenType type) const {
    switch (type) {
        case ScreenType::Tutorial1: return _screens.Tutorial1.get();
        case ScreenType::Tutorial2: return _screens.Tutorial2.get();
        case ScreenType::Shop: return _screens.Shop.get();
        case ScreenType::Collections: return _screens.Collections.get();
        case ScreenType::CharacterInfo: return _screens.CharacterInfo.get();
        case ScreenType::CharacterLog: return _screens.CharacterLog.get();
        case ScreenType::Bet: return _screens.Bet.get();
        case ScreenType::BetResult: return _screens.BetResult.get();
        case ScreenType::Events: return _screens.Events.get();
        case ScreenType::DailyQuest: return _screens.DailyQuest.get();
        case ScreenType::BetTutorial: return _screens.BetScreenTutorial.get();
        case ScreenType::Dungeon: return _screens.Dungeon.get();
        case ScreenType::DungeonBattle: return _screens.DungeonBattle.get();
    }
    return nullptr;
}

void ScreensManager::SwitchToTutorial1(SlideDirection direction) {
    SwitchToScreen(ScreenType::Tutorial1, direction);
}

void ScreensManager::SwitchToTutorial2(SlideDirection direction) {
    SwitchToScreen(ScreenType::Tutorial2, direction);
}

void ScreensManager::SwitchToShop(SlideDirection direction, PaymantPlace place,
                                  ShopAssortmentType assortmentType) {
    // PageAs gives null when the page is missing or does not implement the interface; the
    // arguments are then dropped and the switch is still attempted. The other operations with
    // arguments work the same way.
    if (auto* page = PageAs<IShopScreen>(ScreenType::Shop)) page->Preload(place, assortmentType);
    SwitchToScreen(ScreenType::Shop, direction);
}

void ScreensManager::SwitchToDailyQuest(SlideDirection direction) {
    SwitchToScreen(ScreenType::DailyQuest, direction);
}

void ScreensManager::SwitchToEvents(SlideDirection direction, IEventsScreen::EEventsTab tab) {
    if (auto* page = PageAs<IEventsScreen>(ScreenType::Events)) page->Preload(tab);
    SwitchToScreen(ScreenType::Events, direction);
}

void ScreensManager::SwitchToCollections(SlideDirection direction,
                                         ICollectionsScreen::ECollectionTab tab) {
    if (auto* page = PageAs<ICollectionsScreen>(ScreenType::Collections)) page->Preload(tab);
    SwitchToScreen(ScreenType::Collections, direction);
}

void ScreensManager::SwitchToCharacterInfo(const std::string& characterId, bool isBurn,
                                           SlideDirection direction) {
    // Preload runs even when this page is already the current one. The switch then returns early,
    // so Load and Show do not run again for the new character.
    if (auto* page = PageAs<ICharacterInfoScreen>(ScreenType::CharacterInfo)) {
        page->Preload(characterId, isBurn);
    }
    SwitchToScreen(ScreenType::CharacterInfo, direction);
}

void ScreensManager::SwitchToCharacterLog(const std::string& characterId,
                                          SlideDirection direction) {
    if (auto* page = PageAs<ICharacterLogScreen>(ScreenType::CharacterLog)) {
        page->Preload(characterId);
    }
    SwitchToScreen(ScreenType::CharacterLog, direction);
}

void ScreensManager::SwitchToBet(SlideDirection direction) {
    SwitchToScreen(ScreenType::Bet, direction);
}

void ScreensManager::SwitchToBetTutorial(SlideDirection) {
    // The caller's direction is dropped. None lets SwitchToScreen choose by type order, so coming
    // from Bet (30) to BetTutorial (60) gives Left; as the very first switch it stays None.
    SwitchToScreen(ScreenType::BetTutorial, SlideDirection::None);
}

void ScreensManager::SwitchToBetResult(const std::string& battleId,
                                       const std::vector<ResponseDrop>& drops,
                                       SlideDirection direction) {
    if (auto* page = PageAs<IBetResultScreen>(ScreenType::BetResult)) {
        page->Preload(battleId, drops);
    }
    SwitchToScreen(ScreenType::BetResult, direction);
}

void ScreensManager::SwitchToDungeon(std::int32_t dungeonId, SlideDirection direction) {
    if (auto* page = PageAs<IDungeonScreen>(ScreenType::Dungeon)) page->Preload(dungeonId);
    SwitchToScreen(ScreenType::Dungeon, direction);
}

void ScreensManager::SwitchToDungeonBattle(std::int32_t dungeonId, SlideDirection direction) {
    // Dungeon and DungeonBattle each keep their own id, so it has to be passed again when going
    // from one to the other.
    if (auto* page = PageAs<IDungeonBattleScreen>(ScreenType::DungeonBattle)) {
        page->Preload(dungeonId);
    }
    SwitchToScreen(ScreenType::DungeonBattle, direction);
}

void ScreensManager::SwitchToScreen(ScreenType newType, SlideDirection direction) {
    // Logged before the same-type test, so a request that changes nothing still shows in the log.
    LogSys("SwitchToScreen(" + TypeText(newType) + ")...");
    if (newType == _currentScreenType) return;

    const auto current = static_cast<std::int32_t>(_currentScreenType);
    // Going from Shop (10) to Bet (30) gives Left: the old page leaves to the left and the new one
    // enters from the right. The way back gives Right. On the first switch there is no type to
    // compare with, so None is passed on.
    if (direction == SlideDirection::None && current != 0) {
        direction = current < static_cast<std::int32_t>(newType) ? SlideDirection::Left
                                                                 : SlideDirection::Right;
    }
    // Null on the first switch, and also once the old page has been destroyed.
    if (Screen* old = _currentScreen.get()) old->Hide(direction);
    _currentScreenType = newType;

    Screen* page = GetScreenByType(newType);
    // By now the old page is already sliding out and the new type is recorded, but CurrentScreen
    // still gives the old page and OnSwitch is not raised.
    if (page == nullptr) return;
    // Load comes first so that the page has built its content from the preloaded arguments before
    // Show activates it.
    page->Load();
    page->Show(direction);
    // Set after Show, so code running inside Load or Show sees the new CurrentScreenType but still
    // the previous CurrentScreen.
    _currentScreen = page;
    // Raised last, when the type and the page agree, so a listener can read both or start a
    // further switch.
    OnSwitch.Raise(newType);
}

void ScreensManager::LogSys(const std::string& message) {
    vornhald::debugging::Syslog::LogInfo("ScreenManager: " + message);
}

}  // namespace kestrune::ui
