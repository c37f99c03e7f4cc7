#pragma once

#include "core/types/Event.h"
#include "ui/framework/GameContentScreens.h"
#include "ui/framework/ICollectionsScreen.h"
#include "ui/framework/IEventsScreen.h"
#include "ui/framework/IShopScreen.h"
#include "ui/framework/ScreenType.h"
#include "ui/widgets/SlideDirection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kestrune {
struct ResponseDrop;
}

namespace kestrune::ui {

// Switches the one visible page. It hides the current page and shows the requested one, both
// sliding the same way (the given direction, or with None one derived from the order of the
// types, but for the very first switch), and announces every switch after the new page's Show.
// A switch to the type already current changes nothing but the arguments its typed operation
// stored in the page. The typed operations hand each page its arguments before the switch;
// mind that the direction is the first argument of some and the last of others.
//
// One per session scope, living as long as the game content.
class ScreensManager {
public:
    // After each switch that showed a page, with its type.
    vornhald::Event<ScreenType> OnSwitch;

    explicit ScreensManager(GameContentScreens screens);
    ScreensManager(const ScreensManager&) = delete;
    ScreensManager& operator=(const ScreensManager&) = delete;

    // The page of that type, or null (also for a value that is no page type).
    Screen* GetScreenByType(ScreenType type) const;

    // The page shown by the last switch that found one, or null.
    Screen* CurrentScreen() const { return _currentScreen.get(); }
    // The type of the last switch that got past the same-type test; 0 at first.
    ScreenType CurrentScreenType() const { return _currentScreenType; }

    void SwitchToTutorial1(SlideDirection direction);
    void SwitchToTutorial2(SlideDirection direction);
    void SwitchToShop(SlideDirection direction, PaymantPlace place,
                      ShopAssortmentType assortmentType);
    void SwitchToDailyQuest(SlideDirection direction);
    void SwitchToEvents(SlideDirection direction, IEventsScreen::EEventsTab tab);
    void SwitchToCollections(SlideDirection direction, ICollectionsScreen::ECollectionTab tab);
    void SwitchToCharacterInfo(const std::string& characterId, bool isBurn,
                               SlideDirection direction);
    void SwitchToCharacterLog(const std::string& characterId, SlideDirection direction);
    void SwitchToBet(SlideDirection direction);
    // Always shows in place: the direction is not used.
    void SwitchToBetTutorial(SlideDirection direction);
    void SwitchToBetResult(const std::string& battleId, const std::vector<ResponseDrop>& drops,
                           SlideDirection direction);
    void SwitchToDungeon(std::int32_t dungeonId, SlideDirection direction);
    void SwitchToDungeonBattle(std::int32_t dungeonId, SlideDirection direction);

private:
    void SwitchToScreen(ScreenType newType, SlideDirection direction);
    // The page of that type as the seam its arguments go through, or null.
    template <class T>
    T* PageAs(ScreenType type) const {
        return dynamic_cast<T*>(GetScreenByType(type));
    }
    static void LogSys(const std::string& message);

    GameContentScreens _screens;
    engine::Ref<Screen> _currentScreen;
    ScreenType _currentScreenType = static_cast<ScreenType>(0);
};

}  // namespace kestrune::ui
