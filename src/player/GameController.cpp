// GameController: construction, the session's start and end, and the drops of every answer.

#include "player/GameController.h"

#include "content/drops/Drops.h"
#include "content/drops/DropsLogTag.h"
#include "core/logging/Debug.h"
#include "platform/tween/Sequence.h"
#include "player/BankOffersController.h"
#include "player/CharactersController.h"
#include "player/DropController.h"
#include "player/DropTransaction.h"
#include "player/EventsController.h"
#include "player/IDungeonController.h"
#include "player/IGameHudDropController.h"
#include "player/IGameWindows.h"
#include "player/NewsController.h"
#include "player/ReadyCharOffersController.h"
#include "player/SaveBurningCardOffersController.h"
#include "player/ShopOffersController.h"
#include "player/ShopScreenController.h"
#include "server/game/GameRequestController.h"
#include "server/game/TimeUtil.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <utility>

namespace kestrune {
namespace {

// The declared name of a drop place, for log lines.
std::string DropPlaceName(EDropPlace place) {
    // A place without a case here is logged as its number, so a warning can still be traced to the
    // enumerator.
    switch (place) {
        case EDropPlace::None: return "None";
        case EDropPlace::EventCardDeleted: return "EventCardDeleted";
        case EDropPlace::EventUserLevelUp: return "EventUserLevelUp";
        case EDropPlace::RequestModifierDestroy: return "RequestModifierDestroy";
        case EDropPlace::RequestShopBuy: return "RequestShopBuy";
        case EDropPlace::RequestBillingCallback: return "RequestBillingCallback";
        case EDropPlace::RequestTakeRewards: return "RequestTakeRewards";
        default: return std::to_string(static_cast<std::int32_t>(place));
    }
}

}  // namespace

GameController::GameController(
    std::shared_ptr<kestrune::PlayerController> playerController,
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
    std::shared_ptr<IGameScreens> screensManager, std::shared_ptr<IGameWindows> windowsManager,
    std::shared_ptr<AnalyticsService> analyticsService,
    std::shared_ptr<BankOffersController> bankOffersController,
    std::shared_ptr<IGameHudDropController> gameHudDropController,
    std::shared_ptr<BetRewardController> betRewardController,
    std::shared_ptr<ShopScreenController> shopScreenController,
    std::shared_ptr<SaveBurningCardOffersController> saveBurningCardOffersController,
    std::shared_ptr<ShopOffersController> shopOffersController,
    std::shared_ptr<ReadyCharOffersController> readyCharOffersController,
    std::shared_ptr<IDungeonController> dungeonController,
    std::shared_ptr<NewsController> newsController)
    : _playerController(std::move(playerController)),
      _settingsController(std::move(settingsController)),
      _dropController(std::move(dropController)),
      _moneyController(std::move(moneyController)),
      _energyController(std::move(energyController)),
      _charactersController(std::move(charactersController)),
      _modifiersController(std::move(modifiersController)),
      _rateUsController(std::move(rateUsController)),
      _dailyQuestsController(std::move(dailyQuestsController)),
      _fixedQuestsController(std::move(fixedQuestsController)),
      _eventsController(std::move(eventsController)),
      _screensManager(std::move(screensManager)),
      _windowsManager(std::move(windowsManager)),
      _analyticsService(std::move(analyticsService)),
      _bankOffersController(std::move(bankOffersController)),
      _gameHudDropController(std::move(gameHudDropController)),
      _betRewardController(std::move(betRewardController)),
      _shopScreenController(std::move(shopScreenController)),
      _saveBurningCardOffersController(std::move(saveBurningCardOffersController)),
      _shopOffersController(std::move(shopOffersController)),
      _readyCharOffersController(std::move(readyCharOffersController)),
      _dungeonController(std::move(dungeonController)),
      _newsController(std::move(newsController)) {
    // The windows manager is shared and may outlive this object, so it gets a plain pointer here
    // that the destructor takes back.
    if (_windowsManager) _windowsManager->SetGameController(this);
}

// Ends the subscriptions first, so that no handler can run or schedule anything new during the
// teardown. Deactivate leaves the scheduled burn warnings running, which is why they are killed
// here one by one.
GameController::~GameController() {
    Deactivate();
    for (auto& [id, calls] : _burnPopups) {
        for (auto& call : calls) call->Kill();
    }
    if (_windowsManager) _windowsManager->SetGameController(nullptr);
}

GameRequestController* GameController::Requests() { return GameRequestController::Instance(); }

void GameController::SetTutorialController(
    std::shared_ptr<ITutorialController> tutorialController) {
    _tutorialController = std::move(tutorialController);
}

void GameController::SetBlockShowLevelUp(bool block) {
    // Only the change from blocked to free counts: clearing a block that was not set shows
    // nothing.
    const bool released = _needBlockShowLevelUp && !block;
    _needBlockShowLevelUp = block;
    // What came while the block held stays queued: it shows now, or once the windows close.
    if (released) ShowLevelUp();
}

void GameController::Activate() {
    // A second call while active would subscribe every handler twice, and each drop would then be
    // applied twice.
    if (_isActive) return;
    _isActive = true;
    auto* requests = Requests();

    // A user sync when the state of each card ends, so that its outcome arrives on time.
    if (requests && _charactersController) {
        // Read once, so that all cards are compared with the same moment.
        const auto now = TimeUtil::GetCachedServerTime();
        for (const auto* list : {&_charactersController->GetCollectionItems(),
                                 &_charactersController->GetBurnItems()}) {
            for (const auto& card : *list) {
                // Only stamps still ahead get a sync. With now at 1000, a card ending at 1060
                // schedules one, while a stamp of 1000 or 0 is skipped.
                if (now < card.StateCompleteStamp)
                    requests->ForceSyncAtTime(card.StateCompleteStamp);
            }
        }
    }

    if (_eventsController) _eventsController->Activate();

    // The handlers capture this object, so their subscriptions are kept in one list that
    // Deactivate empties, which the destructor relies on too.
    if (requests) {
        _subscriptions.push_back(requests->OnEventsGet.Subscribe(
            [this](const std::vector<ResponseEvent>& events) { OnEventsGet(events); }));
        _subscriptions.push_back(
            requests->OnDropsGet.Subscribe([this](const std::vector<ResponseDrop>& drops,
                                                  EDropPlace place) { OnDropsGet(drops, place); }));
        _subscriptions.push_back(requests->OnQuestsChanges.Subscribe(
            [this](const std::vector<ResponseWekQuestChanges>& quests) {
                OnQuestsChanges(quests);
            }));
        _subscriptions.push_back(requests->OnBetRewardGet.Subscribe(
            [this](const ResponseUser::BetReward& betReward) { OnBetRewardGet(betReward); }));
    }
    if (_charactersController) {
        // These two keep the burn warnings in step with the list during the session; cards already
        // burning at the start are handled further down.
        _subscriptions.push_back(_charactersController->OnAddBurnCharacter.Subscribe(
            [this](const Character& card) { OnAddBurnCharacter(card); }));
        _subscriptions.push_back(_charactersController->OnRemoveBurnCharacter.Subscribe(
            [this](const std::string& id) { OnRemoveBurnCharacter(id); }));
    }
    if (_screensManager) {
        _subscriptions.push_back(_screensManager->OnSwitch().Subscribe(
            [this](ScreenType type) { OnSwitchScreens(type); }));
    }
    if (_windowsManager) {
        _subscriptions.push_back(
            _windowsManager->OnAllWindowsHided().Subscribe([this] { OnAllWindowsHided(); }));
    }

    // Called after the handlers above are in place, so events and drops that come in from here on
    // reach them. The null callback means that nobody waits for the battles.
    if (requests) GetActiveBattles(nullptr);
    if (requests) CheckDailyQuest();

    if (_charactersController) {
        // A copy: scheduling reads the cards, and a list may change under a delayed call.
        const auto burning = _charactersController->GetBurnItems();
        for (const auto& card : burning) AddBurnInfo(card);
    }

    if (_dungeonController) {
        _dungeonController->GetDungeonsInfo();
        _dungeonController->GetCharsModsCount(nullptr);
    }

    if (_bankOffersController) _bankOffersController->TryUpdateOffer();
    if (_shopOffersController) _shopOffersController->TryUpdateOffer();
    if (_shopScreenController) _shopScreenController->TryUpdateShop();
    if (_saveBurningCardOffersController) _saveBurningCardOffersController->TryUpdateOffer();
    if (_readyCharOffersController) _readyCharOffersController->TryUpdateOffer();

    // Needs both sides: the news list is read from the game request controller and handed to the
    // news controller for display.
    if (_newsController && requests) _newsController->UpdateViewDataNews(requests->News());
}

// Resetting the flag lets a later Activate run in full again. Queued level-ups and scheduled burn
// warnings are not touched here.
void GameController::Deactivate() {
    _isActive = false;
    _subscriptions.clear();
    // The wait for closed windows before a level-up is held apart from the list above, so it has
    // to be ended separately.
    _levelUpOnAllWindowsHided.Dispose();
}

// For these places OnDropsGet applies the drop but leaves its transaction open, until ShowFakeDrop
// is called with the place or the id. A place not listed here flies as soon as the drop arrives.
bool GameController::IsShownLater(EDropPlace place) {
    switch (place) {
        case EDropPlace::EventCardDeleted:
        case EDropPlace::EventUserLevelUp:
        case EDropPlace::RequestModifierDestroy:
        case EDropPlace::RequestShopBuy:
        case EDropPlace::RequestBillingCallback:
        case EDropPlace::RequestTakeRewards: return true;
        default: return false;
    }
}

// The real values change first; the transaction then gets its own model built from the same drops,
// which the later flight refers to by the returned id.
int GameController::ApplyRealDrop(const std::vector<ResponseDrop>& drops, EDropPlace place) {
    if (!_dropController) return -1;
    _dropController->ApplyRealDrop(drops, place);
    auto model = std::make_shared<Drops>();
    model->LoadFromServer(drops);
    return _dropController->CreateTransaction(place, std::move(model));
}

void GameController::OnDropsGet(const std::vector<ResponseDrop>& drops, EDropPlace place) {
    const int transactionId = ApplyRealDrop(drops, place);
    // Tested before the battle screen, so a RequestShopBuy drop that arrives during a dungeon
    // battle still keeps its transaction open for its owner. A drop with place None goes on to the
    // checks below.
    if (IsShownLater(place)) return;
    if (CurrentScreenType() == ScreenType::DungeonBattle) {
        // The battle screen shows no flights: the displayed values take the drop at once, and
        // the transaction closes with it so that the displayed values meet the real ones again.
        if (_dropController) {
            _dropController->ApplyFakeDrop(drops);
            _dropController->CloseTransaction(transactionId);
        }
        return;
    }
    ShowFakeDrop(transactionId);
}

void GameController::ShowFakeDrop(int transactionId) {
    // Without a HUD drop controller nothing flies, and the transaction is left as it is, not
    // closed.
    if (!_gameHudDropController) return;
    _gameHudDropController->ShowHudDrop({std::array<float, 3>{0.0f, 0.0f, 0.0f}}, transactionId,
                                        nullptr);
}

// Looks up the transaction by place for callers that do not know its id, then hands over to the
// overload above.
void GameController::ShowFakeDrop(EDropPlace place) {
    const auto transaction = _dropController ? _dropController->GetTransaction(place) : nullptr;
    // A missing drop controller and a place without an open transaction both end here, with the
    // same warning and no flight.
    if (!transaction) {
        VH_LOG_WARNING(debugging::LogTag::Drops, fmt::format("{} transaction by place-{} not found",
                                                             "ShowFakeDrop", DropPlaceName(place)));
        return;
    }
    ShowFakeDrop(transaction->Id());
}

}  // namespace kestrune
