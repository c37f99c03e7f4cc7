#pragma once

#include "player/CharactersData.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kestrune {
class CharactersController;
class ModifiersController;
class AnalyticsService;
class ShopLibItem;
}  // namespace kestrune

namespace kestrune::ui {

class ScreensManager;

// The windows that the collections page and its grid open and do not build themselves: the
// arena chooser, the battle window, the card windows, the modification windows, the card-slot
// purchase and the dungeon leagues. Each opener takes what the windows manager's opener of that
// window takes.
class ICollectionWindows {
public:
    using Card = CharactersData::Character;

    virtual ~ICollectionWindows() = default;

    virtual void ShowSelectArena(const Card& card, CharactersController& charactersController,
                                 std::function<void()> onArenaItemClick) = 0;
    virtual void ShowSelectArenaTutorialCommon(const Card& card,
                                               CharactersController& charactersController) = 0;
    virtual void ShowSelectArenaTutorialShowMeHow(const Card& card,
                                                  CharactersController& charactersController,
                                                  std::function<void()> onArenaItemClick) = 0;
    virtual void ShowBattle(const std::string& characterId,
                            CharactersController& charactersController) = 0;
    virtual void ShowCharacterMutationProgress(ScreensManager* screensManager,
                                               CharactersController& charactersController,
                                               const Card& card) = 0;
    virtual void ShowModification(const std::string& characterId,
                                  CharactersController& charactersController,
                                  ModifiersController& modifiersController,
                                  ScreensManager* screensManager) = 0;
    virtual void ShowCharacterAdd(ScreensManager* screensManager) = 0;
    // onOkCanBuyClick once an affordable purchase is on its way; onShopBuy(offer id) once the
    // server confirmed it.
    virtual void ShowSlotBuy(ScreensManager* screensManager, AnalyticsService* analyticsService,
                             const ShopLibItem& offer, std::function<void(std::int32_t)> onShopBuy,
                             std::function<void()> onOkCanBuyClick) = 0;
    virtual void ShowDungeonLeagues(ScreensManager* screensManager) = 0;
};

}  // namespace kestrune::ui
