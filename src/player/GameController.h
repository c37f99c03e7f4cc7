#pragma once

#include "core/types/Event.h"
#include "player/CharactersData.h"
#include "player/IGameScreens.h"
#include "server/game/EDropPlace.h"
#include "server/requests/BetBattleTutorialCreateRequest.h"
#include "server/responses/EBetStatus.h"
#include "server/responses/ResponseBattle.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseEvent.h"
#include "server/responses/ResponseUser.h"
#include "server/responses/ResponseWekQuestChanges.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tween {
class Sequence;
}

namespace kestrune {

class AnalyticsService;
class ArenaLibItem;
class BankOffersController;
class BetRewardController;
class CharactersController;
class DailyQuestsController;
class DropController;
class EnergyController;
class EventsController;
class FixedQuestsController;
class GameRequestController;
class IDungeonController;
class IGameHudDropController;
class IGameWindows;
class ITutorialController;
class ModifiersController;
class MoneyController;
class NewsController;
class PlayerController;
class Price;
class RateUsController;
class ReadyCharOffersController;
class SaveBurningCardOffersController;
class SettingsController;
class ShopOffersController;
class ShopScreenController;
struct BattleBetResponse;
struct CharDestroyResponse;
struct CharHistoryResponse;
struct CharSwitchModResponse;
struct ModifierDestroyResponse;
struct NewsCompleteResponse;
struct ShopBuyResponse;

// The session's facade between the user interface and the game rules. Screens and windows start
// every game action through it (it sends the request through the game request controller's
// wrapper, applies at once what must be seen at once and finishes the rule on the answer), and
// it is the one subscriber that turns what the server sends back (events, drops, quest and
// bet-reward progress) into changes of the feature controllers and into pop-ups: level-ups in
// level order, warnings before a card burns, the news after entering the game.
//
// One per session; dependencies that a session does not have may be null (what would use them
// is skipped). The server client is the game request controller's instance at each use. Main
// thread only; a request answered after the controller is gone changes nothing.
class GameController {
public:
    using Character = CharactersData::Character;
    using ScreenType = IGameScreens::ScreenType;
    // Drop places whose drops fly only when the window or screen that owns them asks.
    static bool IsShownLater(EDropPlace place);

    GameController(std::shared_ptr<kestrune::PlayerController> playerController,
                   std::shared_ptr<SettingsController> settingsController,
                   std::shared_ptr<DropController> dropController,
                   std::shared_ptr<MoneyController> moneyController,
                   std::shared_ptr<EnergyController> energyController,
                   std::shared_ptr<CharactersController> charactersController,
                   std::shared_ptr<ModifiersController> modifiersController,
                   std::shared_ptr<RateUsController> rateUsController,
                   std::shared_ptr<DailyQuestsController> dailyQuestsController,
                   std::shared_ptr<FixedQuestsController> fixedQuestsController,
                   std::shared_ptr<EventsController> eventsController,
                   std::shared_ptr<IGameScreens> screensManager,
                   std::shared_ptr<IGameWindows> windowsManager,
                   std::shared_ptr<AnalyticsService> analyticsService,
                   std::shared_ptr<BankOffersController> bankOffersController,
                   std::shared_ptr<IGameHudDropController> gameHudDropController,
                   std::shared_ptr<BetRewardController> betRewardController,
                   std::shared_ptr<ShopScreenController> shopScreenController,
                   std::shared_ptr<SaveBurningCardOffersController> saveBurningCardOffersController,
                   std::shared_ptr<ShopOffersController> shopOffersController,
                   std::shared_ptr<ReadyCharOffersController> readyCharOffersController,
                   std::shared_ptr<IDungeonController> dungeonController,
                   std::shared_ptr<NewsController> newsController);
    ~GameController();
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // Raised for every server event of a batch, in stamp order, before it is handled.
    vornhald::Event<const ResponseEvent&> OnEventGet;
    // Raised after every answer of a battle-information request.
    vornhald::Event<const ResponseBattle&> OnBattleInfoGet;

    // ---- Session, server events and drops ----
    void Activate();
    void Deactivate();
    bool IsActive() const { return _isActive; }
    void SetTutorialController(std::shared_ptr<ITutorialController> tutorialController);
    void SetBlockShowLevelUp(bool block);
    bool IsBlockShowLevelUp() const { return _needBlockShowLevelUp; }
    // Drops from the level-up queue the first event of level 2 (the tutorial shows it itself).
    void ResetShowDataLevelUpTutor();
    // The vote multiplier the bet tutorial leaves for the bet page; -1 for none.
    std::int32_t GetVoteMultiplierAfterClickMultiplyButtonInTutor() const {
        return _voteMultiplierAfterClickMultiplyButtonInTutor;
    }
    void SetVoteMultiplierAfterClickMultiplyButtonInTutor(std::int32_t value) {
        _voteMultiplierAfterClickMultiplyButtonInTutor = value;
    }
    // Applies the drop for real and opens its transaction; returns the transaction id (-1
    // without a drop controller).
    int ApplyRealDrop(const std::vector<ResponseDrop>& drops, EDropPlace place);
    // Flies the drop of that transaction into the HUD counters.
    void ShowFakeDrop(int transactionId);
    // Flies the oldest open transaction of that place; a warning when there is none.
    void ShowFakeDrop(EDropPlace place);
    const std::vector<ResponseEvent>& UserLevelUpEvents() const { return _userLevelUpEvents; }
    // Shows the next queued level-up now, or once every window has closed.
    void ShowLevelUp();
    // Shows one waiting burn warning when the screen and the popup stack allow.
    void TryShowBurnInfoWindows();
    void TryShowNewsWindow();
    // The burn warnings still to fire for a card, and the warnings waiting to be shown.
    std::size_t ScheduledBurnPopups(const std::string& characterId) const;
    const std::vector<std::string>& BurnPopupsDelay() const { return _burnPopupsDelay; }
    const std::vector<std::string>& BurnPopupsTimeDelay() const { return _burnPopupsTimeDelay; }

    // ---- Game actions ----
    void StartCharacterModify(const std::string& characterId,
                              const std::vector<std::int32_t>& mods);
    void StartCharacterRegenerate(const std::string& characterId,
                                  const std::vector<std::int32_t>& mods,
                                  std::function<void()> onDone);
    // speedupType: 1 half, 2 full. onFailed (optional) hears a failed or refused request.
    void StartCharacterModifySpeedUp(const std::string& characterId, std::int32_t speedupType,
                                     std::function<void()> onDone,
                                     std::function<void()> onFailed = nullptr);
    // onFailed (optional) hears a failed or refused destroy.
    void StartCharacterDestroy(const std::string& characterId,
                               std::function<void(const CharDestroyResponse&)> onDone,
                               std::function<void()> onFailed = nullptr);
    void ApplyCharacterModification(const std::string& characterId);
    // `onFailed` hears a failure.
    void GetModificationsInfo(const std::vector<std::string>& generations,
                              std::function<void(const CharHistoryResponse&)> callback,
                              std::function<void()> onFailed = nullptr);
    void SwitchGeneration(const std::string& characterId, const std::string& generationId,
                          std::function<void(const CharSwitchModResponse&)> onDone);
    void StartBattle(const std::string& characterId, const ArenaLibItem& arena,
                     std::function<void()> onDone);
    void StartTutorialBattle(const std::string& characterId, const ArenaLibItem& arena,
                             std::function<void(const std::string&)> onDone);
    void GetBattleInfo(const std::string& battleId,
                       std::function<void(const ResponseBattle&)> onDone);
    // A live battle that ends late enough to bet on, or null when there is none.
    void GetBattleForBet(std::function<void(const ResponseBattle*)> onDone);
    void GetActiveBattles(std::function<void()> onDone);
    void GetBattleForBetTutorial(
        std::int32_t count,
        const std::vector<BetBattleTutorialCreateRequest::ArenaSettingsItem>& arenas,
        std::function<void(const std::vector<std::string>&)> onDone);
    void TutorialFinishBets(std::function<void()> onDone);
    void BetBattle(const std::string& battleId, const std::string& characterId,
                   std::int32_t voteCount, std::function<void(EBetStatus)> onDone);
    bool BetTutorialBattle(const std::string& battleId, const std::string& characterId,
                           bool complete, std::int32_t voteCount,
                           std::function<void(const BattleBetResponse&)> callback);
    bool CheckPrice(const Price& price, std::string& currencyId) const;
    void PayPrice(const Price& price);
    // Gives back what PayPrice took, for a purchase the server did not take.
    void RefundPrice(const Price& price);
    // onFailed (optional) hears a failed or refused purchase.
    void ShopBuy(
        std::int32_t shopId, std::int32_t count,
        std::function<void(std::int32_t, const ShopBuyResponse&, const std::vector<ResponseDrop>&)>
            onDone,
        std::function<void()> onFailed = nullptr);
    void ModifierDestroy(std::int32_t modifierId, std::int32_t destroyCount,
                         std::function<void(const ModifierDestroyResponse&)> callback,
                         std::function<void()> onFailed = nullptr);
    void GetQuestWeekReward(std::int32_t index,
                            std::function<void(const std::vector<ResponseDrop>&)> drop,
                            std::function<void()> onDone,
                            std::function<void()> onFailure = nullptr);
    void GetQuestWeekQuestReward(std::int32_t questId, std::function<void()> onDone);
    // Tells the server that the player watched the advert of a weekly quest (the week's quest
    // changes come with the answer); onDone after the answer.
    void QuestWeekQuestAdsWatched(std::int32_t dayIndex, std::int32_t questId,
                                  std::function<void()> onDone);
    void GetFixedQuestQuestReward(std::int32_t questId, std::function<void()> onDone);
    void NewsComplete(const std::vector<std::int32_t>& newsIds,
                      std::function<void(const NewsCompleteResponse&)> callback);
    void TryShowRateUsWindow(std::int32_t type, std::function<void()> onDone);
    // The weekly programme check of the session start.
    void CheckDailyQuest();
    const std::vector<ResponseBattle>& ActiveBattles() const { return _activeBattles; }
    bool IsGetActiveBattlesRequestInProcess() const { return _getActiveBattlesRequestInProcess; }

    // ---- Write-off lines of the windows that spend something ----
    static void ShowLogBetWriteOff(const std::string& text, std::int32_t voteCount);
    static void ShowLogShopWriteOff(const std::string& text, std::int32_t shopId);
    void ShowLogCharModifyWriteOff(const std::string& text, const std::vector<std::int32_t>& mods,
                                   const std::string& characterId);
    static void ShowLogCharacterDestroyWriteOff(const std::string& text,
                                                const std::string& characterId);
    static void ShowLogCharacterModifySpeedUpWriteOff(const std::string& text,
                                                      const std::string& characterId,
                                                      const Price& price);
    static void ShowLogModifierDestroyWriteOff(const std::string& text, std::int32_t modifierId,
                                               std::int32_t count);

    // The write-off texts, as the lines above log them.
    static std::string BetWriteOffText(const std::string& text, std::int32_t voteCount);
    static std::string ShopWriteOffText(const std::string& text, std::int32_t shopId);
    std::string CharModifyWriteOffText(const std::string& text,
                                       const std::vector<std::int32_t>& mods,
                                       const std::string& characterId) const;
    static std::string CharacterDestroyWriteOffText(const std::string& text,
                                                    const std::string& characterId);
    static std::string CharacterModifySpeedUpWriteOffText(const std::string& text,
                                                          const std::string& characterId,
                                                          const Price& price);
    static std::string ModifierDestroyWriteOffText(const std::string& text, std::int32_t modifierId,
                                                   std::int32_t count);

private:
    std::int32_t _voteMultiplierAfterClickMultiplyButtonInTutor = -1;
    // Handlers of what the server sends.
    void OnEventsGet(const std::vector<ResponseEvent>& events);
    void HandleEvent(const ResponseEvent& e, bool& levelUpAdded);
    void OnDropsGet(const std::vector<ResponseDrop>& drops, EDropPlace place);
    void OnQuestsChanges(const std::vector<ResponseWekQuestChanges>& quests);
    void OnBetRewardGet(const ResponseUser::BetReward& betReward);
    void OnAddBurnCharacter(const Character& character);
    void OnRemoveBurnCharacter(const std::string& id);
    void OnSwitchScreens(ScreenType type);
    void OnAllWindowsHided();
    void ShowNextLevelUp();
    void OpenRateUsWindow(const std::string& triggerType);

    // Burn warnings.
    void AddBurnInfo(const Character& character);
    void ShowBurnInfo(const std::string& characterId, const std::string& time);
    void CancelBurnPopups(const std::string& characterId);
    bool CanShowBurnInfo() const;
    bool HasCurrentWindow() const;
    ScreenType CurrentScreenType() const;

    // Game actions.
    void ReloadCharacter(const std::string& characterId, const ResponseChar& card);
    void LogModifyMismatch(const char* answer, const std::string& characterId) const;
    void ForceSyncAtCardStamp(const std::string& characterId) const;
    void PollBattle(const std::string& characterId, const std::string& battleId);
    void OnActiveBattlesFailed(std::function<void()> onDone);
    void LogQuestReward(std::int32_t place, std::int32_t step,
                        const std::vector<ResponseDrop>& drops) const;
    static GameRequestController* Requests();

    std::shared_ptr<kestrune::PlayerController> _playerController;
    std::shared_ptr<SettingsController> _settingsController;
    std::shared_ptr<DropController> _dropController;
    std::shared_ptr<MoneyController> _moneyController;
    std::shared_ptr<EnergyController> _energyController;
    std::shared_ptr<CharactersController> _charactersController;
    std::shared_ptr<ModifiersController> _modifiersController;
    std::shared_ptr<RateUsController> _rateUsController;
    std::shared_ptr<DailyQuestsController> _dailyQuestsController;
    std::shared_ptr<FixedQuestsController> _fixedQuestsController;
    std::shared_ptr<EventsController> _eventsController;
    std::shared_ptr<IGameScreens> _screensManager;
    std::shared_ptr<IGameWindows> _windowsManager;
    std::shared_ptr<AnalyticsService> _analyticsService;
    std::shared_ptr<BankOffersController> _bankOffersController;
    std::shared_ptr<IGameHudDropController> _gameHudDropController;
    std::shared_ptr<BetRewardController> _betRewardController;
    std::shared_ptr<ShopScreenController> _shopScreenController;
    std::shared_ptr<SaveBurningCardOffersController> _saveBurningCardOffersController;
    std::shared_ptr<ShopOffersController> _shopOffersController;
    std::shared_ptr<ReadyCharOffersController> _readyCharOffersController;
    std::shared_ptr<IDungeonController> _dungeonController;
    std::shared_ptr<NewsController> _newsController;
    std::shared_ptr<ITutorialController> _tutorialController;

    bool _isActive = false;
    std::vector<ResponseBattle> _activeBattles;
    std::vector<ResponseEvent> _userLevelUpEvents;
    bool _needBlockShowLevelUp = false;
    std::map<std::string, std::vector<std::shared_ptr<tween::Sequence>>> _burnPopups;
    std::vector<std::string> _burnPopupsDelay;
    std::vector<std::string> _burnPopupsTimeDelay;
    bool _getActiveBattlesRequestInProcess = false;
    // Callers that asked for a battle while live battles were being fetched, in order.
    std::vector<std::function<void(const ResponseBattle*)>> _getBattleForBetCallbacks;

    std::vector<vornhald::Subscription> _subscriptions;
    vornhald::Subscription _levelUpOnAllWindowsHided;
    // Expires with the controller, for answers and delayed calls still to come.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace kestrune
