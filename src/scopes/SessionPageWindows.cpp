/*
 * Forwards requests for windows to one shared WindowsManager, so callers that hold only this
 * object can open them without knowing the manager. Most methods are a single call that adapts
 * argument types: references become pointers, callbacks taken by value are moved on, and an enum
 * or a shop item is converted where the manager wants another form. Two calls can end here without
 * reaching the manager: the dungeon leagues window when no dungeon controller has been set, and
 * the user level-up window when its response is empty. The manager and analytics are fixed at
 * construction, while the dungeon controller arrives later through its setter.
 */
#include "scopes/SessionPageWindows.h"

#include "content/library/ShopLibrary.h"
#include "core/logging/Debug.h"
#include "scopes/SessionWindows.h"
#include "server/responses/ResponseEvent.h"
#include "ui/framework/WindowsManager.h"
#include "ui/shop/ShowMeHowNotEnoughType.h"

#include <utility>

namespace kestrune {

// Takes a share of both services, so they live at least as long as this object. The manager must
// not be null: the forwarding methods dereference it with no check.
SessionPageWindows::SessionPageWindows(std::shared_ptr<ui::WindowsManager> manager,
                                       std::shared_ptr<AnalyticsService> analytics)
    : _manager(std::move(manager)), _analytics(std::move(analytics)) {}

// The controller comes in as a reference, so this overload can't be given a null one. Taking its
// address passes no ownership; the caller's side still decides how long it lives.
void SessionPageWindows::ShowSelectArena(const Card& card,
                                         CharactersController& charactersController,
                                         std::function<void()> onArenaItemClick) {
    _manager->ShowSelectArena(card, &charactersController, std::move(onArenaItemClick));
}

void SessionPageWindows::ShowSelectArenaTutorialCommon(const Card& card,
                                                       CharactersController& charactersController) {
    _manager->ShowSelectArenaTutorialCommon(card, &charactersController);
}

void SessionPageWindows::ShowSelectArenaTutorialShowMeHow(
    const Card& card, CharactersController& charactersController,
    std::function<void()> onArenaItemClick) {
    _manager->ShowSelectArenaTutorialShowMeHow(card, &charactersController,
                                               std::move(onArenaItemClick));
}

void SessionPageWindows::ShowBattle(const std::string& characterId,
                                    CharactersController& charactersController) {
    _manager->ShowBattle(characterId, &charactersController);
}

// Chosen when the caller has a Card and a controller reference. The overload that takes a
// CharactersData::Character has a pointer controller instead, and each reaches the manager's own
// overload for its data type.
void SessionPageWindows::ShowCharacterMutationProgress(ui::ScreensManager* screensManager,
                                                       CharactersController& charactersController,
                                                       const Card& card) {
    _manager->ShowCharacterMutationProgress(screensManager, &charactersController, card);
}

// Differs from the later overload only in taking the controllers by reference. Both end in the
// same manager call with the same argument order, so a change to one usually belongs in the other
// too.
void SessionPageWindows::ShowModification(const std::string& characterId,
                                          CharactersController& charactersController,
                                          ModifiersController& modifiersController,
                                          ui::ScreensManager* screensManager) {
    _manager->ShowModification(characterId, &charactersController, &modifiersController,
                               screensManager);
}

void SessionPageWindows::ShowCharacterAdd(ui::ScreensManager* screensManager) {
    _manager->ShowCharacterAdd(screensManager);
}

// The analytics parameter is unnamed and not used; the window gets the shared _analytics held
// here, because a raw pointer carries no ownership to share. The offer is copied into a new shared
// object, so it stays valid after the caller's reference is gone, and later changes to the
// caller's item don't show in it.
void SessionPageWindows::ShowSlotBuy(ui::ScreensManager* screensManager, AnalyticsService*,
                                     const ShopLibItem& offer,
                                     std::function<void(std::int32_t)> onShopBuy,
                                     std::function<void()> onOkCanBuyClick) {
    _manager->ShowSlotBuy(screensManager, _analytics, std::make_shared<ShopLibItem>(offer),
                          std::move(onShopBuy), std::move(onOkCanBuyClick));
}

// Must run before ShowDungeonLeagues can open anything. A second call replaces the controller and
// releases this object's share of the old one; passing null puts the leagues window back to only
// logging.
void SessionPageWindows::SetDungeonController(
    std::shared_ptr<ui::DungeonController> dungeonController) {
    _dungeonController = std::move(dungeonController);
}

void SessionPageWindows::ShowDungeonLeagues(ui::ScreensManager* screensManager) {
    if (!_dungeonController) {
        vornhald::debugging::Debug::Log("DungeonLeagues: no session dungeon model");
        return;
    }
    // Hands over a raw pointer, so the share held in _dungeonController is the only ownership this
    // class contributes.
    _manager->ShowDungeonLeagues(_dungeonController.get(), screensManager);
}

void SessionPageWindows::ShowNotEnoughCoins(ui::ScreensManager* screensManager,
                                            std::function<void()> onShopClick) {
    _manager->ShowNotEnoughCoins(screensManager, std::move(onShopClick));
}

void SessionPageWindows::ShowNotEnoughDiamonds(ui::ScreensManager* screensManager,
                                               std::function<void()> onShopClick) {
    _manager->ShowNotEnoughDiamonds(screensManager, std::move(onShopClick));
}

void SessionPageWindows::ShowCharacterMutationProgress(ui::ScreensManager* screensManager,
                                                       CharactersController* charactersController,
                                                       const CharactersData::Character& character) {
    _manager->ShowCharacterMutationProgress(screensManager, charactersController, character);
}

void SessionPageWindows::ShowCharacterMutationProgressTutorialShowMeHow(
    ui::ScreensManager* screensManager, CharactersController* charactersController,
    const CharactersData::Character& character) {
    _manager->ShowCharacterMutationProgressTutorialShowMeHow(screensManager, charactersController,
                                                             character);
}

// Pointer form of the call: null controllers are passed on as they are, with no check here.
void SessionPageWindows::ShowModification(const std::string& characterId,
                                          CharactersController* charactersController,
                                          ModifiersController* modifiersController,
                                          ui::ScreensManager* screensManager) {
    _manager->ShowModification(characterId, charactersController, modifiersController,
                               screensManager);
}

void SessionPageWindows::ShowCharacterInfoMiniTutorial() {
    _manager->ShowCharacterInfoMiniTutorial();
}

void SessionPageWindows::ShowCharacterInfo(const ResponseChar& character,
                                           const std::string& openFrom) {
    _manager->ShowCharacterInfo(character, openFrom);
}

void SessionPageWindows::ShowBetInfoMiniTutorial() { _manager->ShowBetInfoMiniTutorial(); }

void SessionPageWindows::ShowBetResult(const ResponseEvent& data, const std::string& openFrom) {
    _manager->ShowBetResult(data, openFrom);
}

void SessionPageWindows::ShowCharacterMutationInfo(const ResponseChar& from, const ResponseChar& to,
                                                   Action onClose) {
    _manager->ShowCharacterMutationInfo(from, to, std::move(onClose));
}

void SessionPageWindows::ShowCharacterRevertInfo(const ResponseChar& from, const ResponseChar& to,
                                                 Action onClose) {
    _manager->ShowCharacterRevertInfo(from, to, std::move(onClose));
}

void SessionPageWindows::ShowUserLevelUpInfo(const ResponseEvent& responseEvent, Action onClose) {
    _manager->ShowUserLevelUpInfo(responseEvent, std::move(onClose));
}

void SessionPageWindows::ShowCharacterLevelUpInfo(const ResponseChar& responseChar,
                                                  Action onClose) {
    _manager->ShowCharacterLevelUpInfo(responseChar, std::move(onClose));
}

// Accepts an absent response, unlike ShowUserLevelUpInfo, which needs a real one. When it is
// empty, the method logs and returns, and onDone is dropped without being called, so a caller
// can't rely on it to continue a sequence.
void SessionPageWindows::ShowUserLevelUp(const std::optional<ResponseEvent>& responseEvent,
                                         Action onDone) {
    if (!responseEvent) {
        vornhald::debugging::Debug::Log("ResponseEvent is null");
        return;
    }
    // Dereferencing the optional is valid only because the empty case has returned above.
    _manager->ShowUserLevelUp(*responseEvent, std::move(onDone));
}

// The news item is shared and const: moving the pointer passes this call's share on without
// copying the item.
void SessionPageWindows::ShowNewsWindow(std::shared_ptr<const NewsLibItem> news,
                                        bool isNeedRequestComplete, Action callback) {
    _manager->ShowNewsWindow(std::move(news), isNeedRequestComplete, std::move(callback));
}

void SessionPageWindows::ShowDungeonTutorInfo(std::function<void()> onClose) {
    _manager->ShowDungeonTutorInfo(std::move(onClose));
}

void SessionPageWindows::ShowDailyQuestInfoMiniTutorial() {
    _manager->ShowDailyQuestInfoMiniTutorial();
}

void SessionPageWindows::ShowShowMeHowNotEnoughSmth(ui::ScreensManager* screensManager,
                                                    ui::IQuestsWindows::ShowMeHowNotEnoughType type,
                                                    Action onShopClick) {
    // The cast carries over the number, not the name, so the two enums must keep their values in
    // step. For example, a type with value 1 becomes whichever ui::ShowMeHowNotEnoughType has
    // value 1; reordering just one enum would still compile but select a different case.
    _manager->ShowShowMeHowNotEnoughSmth(
        screensManager, static_cast<ui::ShowMeHowNotEnoughType>(type), std::move(onShopClick));
}

}  // namespace kestrune
