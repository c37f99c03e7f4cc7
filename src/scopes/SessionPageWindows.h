/*
 * Gathers the window openers of several pages into one class, so that a single object can be
 * handed to each page as the narrow interface that page knows. The windows manager and analytics
 * arrive through the constructor, while the dungeon model is set separately and has to be there
 * before the leagues window is asked for. The openers return nothing; where an outcome matters to
 * the caller, it comes back through a callback parameter, such as a shop click or a close.
 */
#pragma once

#include "ui/bets/IBetResultWindows.h"
#include "ui/bets/IBetScreenWindows.h"
#include "ui/bets/IEventsWindows.h"
#include "ui/collection/ICharacterInfoWindows.h"
#include "ui/collection/ICollectionWindows.h"
#include "ui/collection/IModificationWindows.h"
#include "ui/dungeons/IDungeonMapWindows.h"
#include "ui/shop/IQuestsWindows.h"
#include "ui/windows/INotEnoughWindows.h"

#include <memory>

namespace kestrune::ui {
// Forward declarations are enough for the members below: a std::shared_ptr can be held and
// destroyed with an incomplete type, because its deleter is fixed when the pointer is first made.
// Code that calls through these pointers needs the full types.
class DungeonController;
class WindowsManager;
}  // namespace kestrune::ui

namespace kestrune {

class AnalyticsService;

// The windows that the pages (collections, card information, bets, events, battle result,
// quests, the dungeon map) and the windows they open ask for, over the one windows manager: each
// call goes to the manager's opener of the same name. One object of the session scope.
class SessionPageWindows final : public ui::ICollectionWindows,
                                 public ui::IModificationWindows,
                                 public ui::ICharacterInfoWindows,
                                 public ui::IBetResultWindows,
                                 public ui::IBetScreenWindows,
                                 public ui::IEventsWindows,
                                 public ui::IDungeonMapWindows,
                                 public ui::INotEnoughWindows,
                                 public ui::IQuestsWindows {
public:
    SessionPageWindows(std::shared_ptr<ui::WindowsManager> manager,
                       std::shared_ptr<AnalyticsService> analytics);

    // The collections page and its grid.
    void ShowSelectArena(const Card& card, CharactersController& charactersController,
                         std::function<void()> onArenaItemClick) override;
    // Unlike the two other arena openers, this one has no click callback, so the caller gets no
    // word through it that an arena was chosen.
    void ShowSelectArenaTutorialCommon(const Card& card,
                                       CharactersController& charactersController) override;
    void ShowSelectArenaTutorialShowMeHow(const Card& card,
                                          CharactersController& charactersController,
                                          std::function<void()> onArenaItemClick) override;
    void ShowBattle(const std::string& characterId,
                    CharactersController& charactersController) override;
    // This overload takes a Card and a controller reference; the later one of the same name takes
    // a CharactersData::Character and a controller pointer. The argument types alone choose
    // between them.
    void ShowCharacterMutationProgress(ui::ScreensManager* screensManager,
                                       CharactersController& charactersController,
                                       const Card& card) override;
    // Only the two controllers' parameter kind separates this from the card information page's
    // overload: passing `controller` objects picks this one, passing their addresses picks the
    // other. Both must stay, since each carries its own `override`.
    void ShowModification(const std::string& characterId,
                          CharactersController& charactersController,
                          ModifiersController& modifiersController,
                          ui::ScreensManager* screensManager) override;
    void ShowCharacterAdd(ui::ScreensManager* screensManager) override;
    void ShowSlotBuy(ui::ScreensManager* screensManager, AnalyticsService* analyticsService,
                     const ShopLibItem& offer, std::function<void(std::int32_t)> onShopBuy,
                     std::function<void()> onOkCanBuyClick) override;
    // The leagues window opens with the session's dungeon model; without one it is written to
    // the application log and opens nothing.
    void SetDungeonController(std::shared_ptr<ui::DungeonController> dungeonController);
    // The dungeon model is not a parameter but comes from the field. SetDungeonController is no
    // override, so it has to be called on this concrete type, and before this opener.
    void ShowDungeonLeagues(ui::ScreensManager* screensManager) override;

    // The modification and energy windows.
    void ShowNotEnoughCoins(ui::ScreensManager* screensManager,
                            std::function<void()> onShopClick) override;
    void ShowNotEnoughDiamonds(ui::ScreensManager* screensManager,
                               std::function<void()> onShopClick) override;
    void ShowCharacterMutationProgress(ui::ScreensManager* screensManager,
                                       CharactersController* charactersController,
                                       const CharactersData::Character& character) override;
    void ShowCharacterMutationProgressTutorialShowMeHow(
        ui::ScreensManager* screensManager, CharactersController* charactersController,
        const CharactersData::Character& character) override;

    // The card information page.
    void ShowModification(const std::string& characterId,
                          CharactersController* charactersController,
                          ModifiersController* modifiersController,
                          ui::ScreensManager* screensManager) override;
    void ShowCharacterInfoMiniTutorial() override;

    // The battle result page and the bet page.
    void ShowCharacterInfo(const ResponseChar& character, const std::string& openFrom) override;
    void ShowBetInfoMiniTutorial() override;

    // The events page.
    void ShowBetResult(const ResponseEvent& data, const std::string& openFrom) override;
    void ShowCharacterMutationInfo(const ResponseChar& from, const ResponseChar& to,
                                   Action onClose) override;
    void ShowCharacterRevertInfo(const ResponseChar& from, const ResponseChar& to,
                                 Action onClose) override;
    void ShowUserLevelUpInfo(const ResponseEvent& responseEvent, Action onClose) override;
    void ShowCharacterLevelUpInfo(const ResponseChar& responseChar, Action onClose) override;
    // Takes an optional, so it can be called without an event, whereas ShowUserLevelUpInfo above
    // demands one.
    void ShowUserLevelUp(const std::optional<ResponseEvent>& responseEvent, Action onDone) override;
    // The news item is shared and const: a holder can keep it beyond the call but cannot change it
    // through this pointer.
    void ShowNewsWindow(std::shared_ptr<const NewsLibItem> news, bool isNeedRequestComplete,
                        Action callback) override;

    // The dungeon map.
    void ShowDungeonTutorInfo(std::function<void()> onClose) override;

    // The quests page.
    void ShowDailyQuestInfoMiniTutorial() override;
    void ShowShowMeHowNotEnoughSmth(ui::ScreensManager* screensManager,
                                    ui::IQuestsWindows::ShowMeHowNotEnoughType type,
                                    Action onShopClick) override;

private:
    // Shared ownership: the manager cannot be destroyed while this object still holds it.
    std::shared_ptr<ui::WindowsManager> _manager;
    std::shared_ptr<AnalyticsService> _analytics;
    // Empty until SetDungeonController is called. This is a strong reference, so it keeps the
    // model alive, whereas SessionWindows holds its dungeon controller weakly.
    std::shared_ptr<ui::DungeonController> _dungeonController;
};

}  // namespace kestrune
