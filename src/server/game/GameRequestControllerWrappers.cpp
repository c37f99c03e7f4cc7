// The request wrappers of GameRequestController: one per server method. Each sends its
// request, applies the parts of a successful answer that concern the whole game (events,
// drops, user record, week-quest changes, bet-reward progress) and calls back; a failure calls
// nobody back but where a wrapper says otherwise.

#include "server/game/GameRequestController.h"

#include "content/library/ControlLibrary.h"
#include "player/SettingsController.h"
#include "server/core/AuthData.h"
#include "server/requests/BattleBetRequest.h"
#include "server/requests/BattleBetTutorialRequest.h"
#include "server/requests/BattleCreateRequest.h"
#include "server/requests/BattleGetActiveRequest.h"
#include "server/requests/BattleGetInfoRequest.h"
#include "server/requests/BetBattleTutorialCreateRequest.h"
#include "server/requests/BillingCallbackRequest.h"
#include "server/requests/BillingCompleteRequest.h"
#include "server/requests/CharDestroyRequest.h"
#include "server/requests/CharGetModificatorCountRequest.h"
#include "server/requests/CharGetModificatorSummaryRequest.h"
#include "server/requests/CharHistoryRequest.h"
#include "server/requests/CharModifyRequest.h"
#include "server/requests/CharModifySpeedUpRequest.h"
#include "server/requests/CharRegenerateRequest.h"
#include "server/requests/CharSelectRequest.h"
#include "server/requests/CharSwitchModRequest.h"
#include "server/requests/CreateCardOfferRequest.h"
#include "server/requests/DungeonCompleteRequest.h"
#include "server/requests/DungeonGetRequest.h"
#include "server/requests/DungeonHackClearBossRequest.h"
#include "server/requests/DungeonHackClearRequest.h"
#include "server/requests/DungeonHackDefeatBossRequest.h"
#include "server/requests/DungeonHackProgressRequest.h"
#include "server/requests/DungeonProcessBossRequest.h"
#include "server/requests/DungeonStartRequest.h"
#include "server/requests/EventsHistoryRequest.h"
#include "server/requests/FixedQuestProgressQuestRequest.h"
#include "server/requests/FixedQuestQuestRewardRequest.h"
#include "server/requests/GetCardOfferRequest.h"
#include "server/requests/ModifierDestroyRequest.h"
#include "server/requests/NewsCompleteRequest.h"
#include "server/requests/QuestWeekAdsWatchedRequest.h"
#include "server/requests/QuestWeekBuyChestRequest.h"
#include "server/requests/QuestWeekCompleteRequest.h"
#include "server/requests/QuestWeekFreeShopRequest.h"
#include "server/requests/QuestWeekGenerateRequest.h"
#include "server/requests/QuestWeekHackCompleteDayRequest.h"
#include "server/requests/QuestWeekHackCompleteQuestsRequest.h"
#include "server/requests/QuestWeekHackUnlockDayRequest.h"
#include "server/requests/QuestWeekOpenChestRequest.h"
#include "server/requests/QuestWeekProgressQuestRequest.h"
#include "server/requests/QuestWeekQuestListRewardRequest.h"
#include "server/requests/QuestWeekQuestRewardRequest.h"
#include "server/requests/QuestWeekRewardRequest.h"
#include "server/requests/QuestWeekShareRequest.h"
#include "server/requests/ShopBuyRequest.h"
#include "server/requests/TutorialBattleCreateRequest.h"
#include "server/requests/TutorialFinishBetsRequest.h"
#include "server/requests/TutorialSelectModificationRequest.h"
#include "server/requests/UserHackDropsRequest.h"
#include "server/requests/UserMyRequest.h"
#include "server/requests/UserTimeHackRequest.h"
#include "server/responses/BattleBetResponse.h"
#include "server/responses/BattleCreateResponse.h"
#include "server/responses/BattleGetActiveResponse.h"
#include "server/responses/BetBattleTutorialCreateResponse.h"
#include "server/responses/BillingCallbackResponse.h"
#include "server/responses/BillingCompleteResponse.h"
#include "server/responses/CharDestroyResponse.h"
#include "server/responses/CharGetModificatorCountResponse.h"
#include "server/responses/CharGetModificatorSummaryResponse.h"
#include "server/responses/CharHistoryResponse.h"
#include "server/responses/CharModifyResponse.h"
#include "server/responses/CharModifySpeedUpResponse.h"
#include "server/responses/CharRegenerateResponse.h"
#include "server/responses/CharSelectResponse.h"
#include "server/responses/CharSwitchModResponse.h"
#include "server/responses/DungeonCompleteResponse.h"
#include "server/responses/DungeonGetResponse.h"
#include "server/responses/DungeonProcessBossResponse.h"
#include "server/responses/DungeonStartResponse.h"
#include "server/responses/EventsHistoryResponse.h"
#include "server/responses/FixedQuestProgressQuestResponse.h"
#include "server/responses/FixedQuestQuestRewardResponse.h"
#include "server/responses/ModifierDestroyResponse.h"
#include "server/responses/NewsCompleteResponse.h"
#include "server/responses/OfferItem.h"
#include "server/responses/QuestWeekAdsWatchedResponse.h"
#include "server/responses/QuestWeekBuyChestResponse.h"
#include "server/responses/QuestWeekCompleteResponse.h"
#include "server/responses/QuestWeekFreeShopResponse.h"
#include "server/responses/QuestWeekGenerateResponse.h"
#include "server/responses/QuestWeekHackCompleteDayResponse.h"
#include "server/responses/QuestWeekHackCompleteQuestsResponse.h"
#include "server/responses/QuestWeekHackUnlockDayResponse.h"
#include "server/responses/QuestWeekOpenChestResponse.h"
#include "server/responses/QuestWeekProgressQuestResponse.h"
#include "server/responses/QuestWeekQuestListRewardResponse.h"
#include "server/responses/QuestWeekQuestRewardResponse.h"
#include "server/responses/QuestWeekRewardResponse.h"
#include "server/responses/QuestWeekShareResponse.h"
#include "server/responses/ResponseBattle.h"
#include "server/responses/ResponseUserMy.h"
#include "server/responses/ShopBuyResponse.h"
#include "server/responses/TutorialFinishBetsResponse.h"
#include "server/responses/TutorialSelectModificationResponse.h"
#include "server/responses/UserHackDropsResponse.h"

#include <utility>

namespace kestrune {
namespace {

// Runs `onSuccess` with the answer of a successful result while the controller lives, else
// `onFailure` when given.
template <class T, class F>
void OnAnswer(const std::shared_ptr<vornhald::server::RequestSendProcess<T>>& process,
              std::weak_ptr<int> alive, F onSuccess, std::function<void()> onFailure = nullptr) {
    // With no process there is nothing to wait on, so neither callback runs. A caller that passes
    // `onFailure` must not count on hearing back in this case, because the failure path below
    // starts only from a delivered result.
    if (!process) return;
    // The handler owns both callbacks by move, so they may refer to nothing on the stack of the
    // wrapper that made them. It holds the controller only through the weak token, so a pending
    // request does not prolong that token's life.
    process->Handle(
        [alive = std::move(alive), onSuccess = std::move(onSuccess),
         onFailure = std::move(onFailure)](const vornhald::server::RequestResult<T>& result) {
            // This test must come first. The success handlers capture a raw `this`, which dangles
            // once the controller is gone. The failure callback is dropped here too, so code
            // waiting on it hears nothing after the controller ends. The weak pointer is only
            // tested, not locked, so the handler itself must not outlast the controller.
            if (alive.expired()) return;
            // A result marked successful but carrying no data counts as a failure. That is what
            // lets the success handlers take a plain reference and read the answer without a null
            // check.
            if (!result.isSuccess || !result.data) {
                if (onFailure) onFailure();
                return;
            }
            // The answer is handed on by reference into the result. A callback that needs any of
            // it after returning should take its own copy.
            onSuccess(*result.data);
        });
}

// The count comes from the content library each time it is asked for, so a reloaded value is used
// by the next request. If either the library or its client record is missing, the result is 0 and
// the request is still sent with that number.
std::int32_t ActiveBattleCount() {
    const ControlLibrary* library = ControlLibrary::Instance();
    const ControlClient* client = library ? library->Client() : nullptr;
    return client != nullptr ? client->getActiveBattleCount : 0;
}

// An empty callback is allowed, so wrappers can be used just for their effect on the game state. T
// is deduced from both arguments, so the callback's parameter type and the answer's type must
// match exactly or the call does not compile.
template <class T>
void Call(const std::function<void(const T&)>& callback, const T& answer) {
    if (callback) callback(answer);
}

}  // namespace

void GameRequestController::UserMyRequest(Callback<ResponseUserMy> callback) {
    // Inside a member function the bare name finds the method itself, so the full `::kestrune::`
    // path is needed to reach the request class of the same name. The same holds for the other
    // wrappers that share a name with their request. The player id is read at the moment of
    // sending.
    OnAnswer(::kestrune::UserMyRequest::Send(_settingsController->PlayerId()), _alive,
             [this, callback = std::move(callback)](const auto& a) {
                 // The shared state is brought up to date before the callback runs, so the
                 // callback can read the controller's data and find this answer already applied.
                 // Keep `Call` last when adding a step here or in the other wrappers.
                 HandleEvents(a.events, true, true);
                 HandleUser(a.user);
                 // The news part of the user record gets a step of its own after the general
                 // merge. The other wrappers that call `HandleUser` do not do this, so a news list
                 // in their answers is not saved through this path.
                 SaveDataViewNews(a.user.news);
                 Call(callback, a);
             });
}

void GameRequestController::CharModifyRequest(const std::string& characterId,
                                              const std::vector<std::int32_t>& mods,
                                              Callback<CharModifyResponse> callback) {
    OnAnswer(::kestrune::CharModifyRequest::Send(characterId, mods), _alive,
             [this, callback = std::move(callback)](const auto& a) {
                 HandleEvents(a.events, true, true);
                 // The second argument labels where the drops came from. Modifying a character
                 // uses 100 and speeding that up uses 101, so `HandleDrops` can tell the two apart
                 // although both wrappers run the same steps.
                 HandleDrops(a.drop, static_cast<EDropPlace>(100));
                 Call(callback, a);
             });
}

void GameRequestController::CharRegenerateRequest(const std::string& characterId,
                                                  Callback<CharRegenerateResponse> callback) {
    OnAnswer(::kestrune::CharRegenerateRequest::Send(characterId), _alive,
             [this, callback = std::move(callback)](const auto& a) {
                 HandleEvents(a.events, true, true);
                 // Place -1 is not special to this request: the boss, completion and boss-defeat
                 // wrappers for dungeons pass it too. Code that looks at the place therefore
                 // cannot tell these four sources apart.
                 HandleDrops(a.drop, static_cast<EDropPlace>(-1));
                 Call(callback, a);
             });
}

// `onFailed` runs when a result arrives that is unsuccessful or has no data, and it may be left
// empty. Only events are applied to the shared state here, so anything else that must change after
// the character is destroyed is up to the callback.
void GameRequestController::CharDestroyRequest(const std::string& characterId,
                                               Callback<CharDestroyResponse> callback,
                                               std::function<void()> onFailed) {
    OnAnswer(
        ::kestrune::CharDestroyRequest::Send(characterId), _alive,
        [this, callback = std::move(callback)](const auto& a) {
            HandleEvents(a.events, true, true);
            Call(callback, a);
        },
        std::move(onFailed));
}

void GameRequestController::CharModifySpeedUpRequest(const std::string& characterId,
                                                     SpeedupType speedupType,
                                                     Callback<CharModifySpeedUpResponse> callback,
                                                     std::function<void()> onFailed) {
    // Both callbacks are moved into the pending request, so the parameters are empty afterwards
    // and must not be used below this call. Exactly one of the two paths can run for a delivered
    // result: the state updates with `callback`, or `onFailed` alone.
    OnAnswer(
        ::kestrune::CharModifySpeedUpRequest::Send(characterId, speedupType), _alive,
        [this, callback = std::move(callback)](const auto& a) {
            HandleEvents(a.events, true, true);
            HandleDrops(a.drop, static_cast<EDropPlace>(101));
            Call(callback, a);
        },
        std::move(onFailed));
}

// One request covers the whole list of generations, so there is one answer and one callback
// however many are asked for. Events that come with the answer are applied first, even though the
// call itself only reads history.
void GameRequestController::CharHistoryRequest(const std::vector<std::string>& generations,
                                               Callback<CharHistoryResponse> callback,
                                               std::function<void()> onFailed) {
    OnAnswer(
        ::kestrune::CharHistoryRequest::Send(generations), _alive,
        [this, callback = std::move(callback)](const auto& a) {
            HandleEvents(a.events, true, true);
            Call(callback, a);
        },
        std::move(onFailed));
}

void GameRequestController::CharSwitchModRequest(const std::string& charId,
                                                 const std::string& modificationId,
                                                 Callback<CharSwitchModResponse> callback) {
    OnAnswer(::kestrune::CharSwitchModRequest::Send(charId, modificationId), _alive,
             [this, callback = std::move(callback)](const auto& a) {
                 HandleEvents(a.events, true, true);
                 // Switching a modification has its own drop place, 108, separate from the 100 of
                 // modifying a character. Changing either number changes which source the drops
                 // are reported under, not which drops are applied.
                 HandleDrops(a.drop, static_cast<EDropPlace>(108));
                 Call(callback, a);
             });
}

void GameRequestController::CharSelectRequest(const std::string& charId, std::int32_t selectIndex,
                                              Callback<CharSelectResponse> callback,
                                              std::function<void()> onFailed) {
    OnAnswer(
        ::kestrune::CharSelectRequest::Send(charId, selectIndex), _alive,
        [this, callback = std::move(callback)](const auto& a) {
            // Selecting applies events but hands no drops on. The index is passed to the request
            // as given, without a range check, so the caller must supply one that makes sense for
            // its selection.
            HandleEvents(a.events, true, true);
            Call(callback, a);
        },
        std::move(onFailed));
}

void GameRequestController::BattleCreateRequest(const std::string& characterId,
                                                std::int32_t arenaId,
                                                Callback<BattleCreateResponse> callback,
                                                std::function<void()> onFailed) {
    // The third argument is fixed at -1 here and in the tutorial variant, and callers have no way
    // to set it. A caller that needs another value needs a new parameter in both the method and
    // its declaration.
    OnAnswer(
        ::kestrune::BattleCreateRequest::Send(characterId, arenaId, -1), _alive,
        [this, callback = std::move(callback)](const auto& a) {
            HandleEvents(a.events, true, true);
            HandleDrops(a.drop, static_cast<EDropPlace>(109));
            Call(callback, a);
        },
        std::move(onFailed));
}

void GameRequestController::BattleGetInfoRequest(const std::string& battleId,
                                                 Callback<ResponseBattle> callback) {
    OnAnswer(::kestrune::BattleGetInfoRequest::Send(battleId), _alive,
             [this, callback = std::move(callback)](const auto& a) {
                 // Although this call only asks about a battle, its answer can still carry events,
                 // and they are applied before the callback sees the battle. Polling it therefore
                 // changes shared state as well as reading it.
                 HandleEvents(a.events, true, true);
                 Call(callback, a);
             });
}

void GameRequestController::BattleGetActiveRequest(Callback<BattleGetActiveResponse> callback,
                                                   std::function<void()> onFailed) {
    // The caller does not choose how many battles to ask for: the number is read from the loaded
    // content on each call. Sent before that content is there, the request goes out with 0, so
    // load the library first if the list matters.
    OnAnswer(
        ::kestrune::BattleGetActiveRequest::Send(ActiveBattleCount()), _alive,
        [this, callback = std::move(callback)](const auto& a) {
            HandleEvents(a.events, true, true);
            Call(callback, a);
        },
        std::move(onFailed));
}

void GameRequestController::BattleBetRequest(const std::string& battleId,
                                             const std::string& characterId, std::int32_t count,
                                             Callback<BattleBetResponse> callback,
                                             std::function<void()> onFailed) {
    OnAnswer(
        ::kestrune::BattleBetRequest::Send(battleId, characterId, count), _alive,
        [this, callback = std::move(callback)](const auto& a) {
            // Reward progress is applied before events, drops and week quests, so those later
            // steps already see the new progress. It is the only part of the answer's user record
            // applied here; the full merge through `HandleUser` does not take place.
            HandleBetReward(a.user.betRewardData);
            HandleEvents(a.events, true, true);
            HandleDrops(a.drop, static_cast<EDropPlace>(111));
            HandleWeekQuests(a.weekQuestChanges);
            Call(callback, a);
        },
        std::move(onFailed));
}

void GameRequestController::BattleBetTutorialRequest(const std::string& battleId,
                                                     const std::string& characterId, bool complete,
                                                     std::int32_t count,
                                                     Callback<BattleBetResponse> callback) {
    // The steps and the answer type match the ordinary bet, so one callback can serve both. What
    // differs is the extra `complete` flag sent along, the drop place of 112 instead of 111, and
    // that this variant has no failure callback.
    OnAnswer(::kestrune::BattleBetTutorialRequest::Send(battleId, characterId, complete, count),
             _alive, [this, callback = std::move(callback)](const auto& a) {
                 HandleBetReward(a.user.betRewardData);
                 HandleEvents(a.events, true, true);
                 HandleDrops(a.drop, static_cast<EDropPlace>(112));
                 HandleWeekQuests(a.weekQuestChanges);
                 Call(callback, a);
             });
}

void GameRequestController::BetBattleTutorialCreateRequest(
    std::int32_t count,
    const std::vector<::kestrune::BetBattleTutorialCreateRequest::ArenaSettingsItem>& arenas,
    Callback<BetBattleTutorialCreateResponse> callback) {
    // The arena settings use the item type nested in the request class, and its full path in the
    // signature is needed for the reason that applies to the method names. Drops from this answer
    // go under place 110, apart from the 109 of a normal battle creation.
    OnAnswer(::kestrune::BetBattleTutorialCreateRequest::Send(count, arenas), _alive,
             [this, callback = std::move(callback)](const auto& a) {
                 HandleEvents(a.events, true, true);
                 HandleDrops(a.drop, static_cast<EDropPlace>(110));
                 Call(callback, a);
             });
}

void GameRequestController::TutorialBattleCreateRequest(const std::string& characterId,
                                                        std::int32_t arenaId,
                                                        Callback<BattleCreateResponse> callback) {
    // This sends the same three arguments as the normal battle creation and gets the same answer
    // type, but through a different request. Its drops are labelled 114 rather than 109, and a
    // failure ends without a callback.
    OnAnswer(::kestrune::TutorialBattleCreateRequest::Send(characterId, arenaId, -1), _alive,
             [this, callback = std::move(callback)](const auto& a) {
                 HandleEvents(a.events, true, true);
                 HandleDrops(a.drop, static_cast<EDropPlace>(114));
                 Call(callback, a);
             });
}

void GameRequestController::TutorialSelectModificationRequest(
    const std::string& charId, const std::string& generationId,
    Callback<TutorialSelectModificationResponse> callback, std::function<void()> onFailed) {
    OnAnswer(
        ::kestrune::TutorialSelectModificationRequest::Send(charId, generationId), _alive,
        [this, callback = std::move(callback)](const auto& a) {
            HandleEvents(a.events, true, true);
            // Place 113 is used by this tutorial step alone among the wrappers here, so its drops
            // stay distinct from those of the normal modify call, which uses 100.
            HandleDrops(a.drop, static_cast<EDropPlace>(113));
            Call(callback, a);
        },
        std::move(onFailed));
}

void GameRequestController::ModifierDestroyRequest(std::int32_t modifierId,
                                                   std::int32_t destroyCount,
                                                   Callback<ModifierDestroyResponse> callback,
                                                   std::function<void()> onFailed) {
    // The count goes out unchecked, so zero, negative or too large values reach the request as
    // they are. Local stock is not reduced here before or after the answer: only the events and
    // drops it carries are applied.
    OnAnswer(
        ::kestrune::ModifierDestroyRequest::Send(modifierId, destroyCount), _alive,
        [this, callback = std::move(callback)](const auto& a) {
            HandleEvents(a.events, true, true);
            HandleDrops(a.drop, static_cast<EDropPlace>(102));
            Call(callback, a);
        },
        std::move(onFailed));
}

void GameRequestController::NewsCompleteRequest(const std::vector<std::int32_t>& newsIds,
                                                Callback<NewsCompleteResponse> callback) {
    // Nothing in the answer is applied to the shared state, so the callback is the only one to
    // learn of the result. With an empty callback the answer is simply dropped, and local news
    // data stays as it was.
    OnAnswer(::kestrune::NewsCompleteRequest::Send(newsIds), _alive,
             [this, callback = std::move(callback)](const auto& a) { Call(callback, a); });
}

void GameRequestController::CreateCardOfferRequest(std::int32_t offerId, std::int32_t charId,
                                                   Callback<OfferItem> callback) {
    // Here the character id is a number, while the character requests above take a string id, so
    // the two cannot be swapped by accident. The callback gets the single offer in the answer,
    // where the matching get request delivers a list.
    OnAnswer(::kestrune::CreateCardOfferRequest::Send(offerId, charId), _alive,
             [this, callback = std::move(callback)](const auto& a) { Call(callback, a); });
}

void GameRequestController::GetCardOfferRequest(Callback<std::vector<OfferItem>> callback) {
    OnAnswer(::kestrune::GetCardOfferRequest::Send(), _alive,
             [this, callback = std::move(callback)](const auto& a) { Call(callback, a); });
}

void GameRequestController::QuestWeekQuestRewardRequest(
    std::int32_t questId, Callback<QuestWeekQuestRewardResponse> callback) {
    OnAnswer(::kestrune::QuestWeekQuestRewardRequest::Send(questId), _alive,
             [this, callback = std::move(callback)](const auto& a) {
                 HandleEvents(a.events, true, true);
                 // Place 106 is shared with the fixed-quest reward below. Code that treats drops
                 // by place handles the two kinds of reward alike, so a change meant for one of
                 // them needs a new number first.
                 HandleDrops(a.drop, static_cast<EDropPlace>(106));
                 Call(callback, a);
             });
}

void GameRequestController::QuestWeekQuestListRewardRequest(
    const std::vector<std::int32_t>& questIds,
    Callback<QuestWeekQuestListRewardResponse> callback) {
    // All ids travel in one request, so events and drops are applied once for the whole batch.
    // Claiming quests 3, 5 and 8 this way gives one `HandleDrops` call under place 115, where
    // three single claims would give three calls under 106.
    OnAnswer(::kestrune::QuestWeekQuestListRewardRequest::Send(questIds), _alive,
             [this, callback = std::move(callback)](const auto& a) {
                 HandleEvents(a.events, true, true);
                 HandleDrops(a.drop, static_cast<EDropPlace>(115));
                 Call(callback, a);
             });
}

void GameRequestController::QuestWeekQuestAdsWatched(
    std::int32_t dayIndex, std::int32_t questId, Callback<QuestWeekAdsWatchedResponse> callback) {
    OnAnswer(::kestrune::QuestWeekAdsWatchedRequest::Send(dayIndex, questId), _alive,
             [this, callback = std::move(callback)](const auto& a) {
                 // Only the changed week quests are applied, not a full user record, so quests
                 // that the answer does not mention are not passed on. The callback runs
                 // afterwards and can read the updated quests.
                 HandleWeekQuests(a.weekQuestChanges);
                 Call(callback, a);
             });
}

void GameRequestController::QuestWeekBuyChestRequest(Callback<QuestWeekBuyChestResponse> callback) {
    OnAnswer(::kestrune::QuestWeekBuyChestRequest::Send(), _alive,
             [this, callback = std::move(callback)](const auto& a) {
                 // Buying a chest updates week quests and nothing else in the shared state. No
                 // drops are handed on by this wrapper or by the one that opens the chest, so code
                 // that shows such contents has to work from the answer given to the callback.
                 HandleWeekQuests(a.weekQuestChanges);
                 Call(callback, a);
             });
}

void GameRequestController::QuestWeekOpenChestRequest(
    Callback<QuestWeekOpenChestResponse> callback) {
    OnAnswer(::kestrune::QuestWeekOpenChestRequest::Send(), _alive,
             [this, callback = std::move(callback)](const auto& a) {
                 HandleWeekQuests(a.weekQuestChanges);
                 Call(callback, a);
             });
}

void GameRequestController::QuestWeekFreeShopRequest(Callback<QuestWeekFreeShopResponse> callback) {
    OnAnswer(::kestrune::QuestWeekFreeShopRequest::Send(), _alive,
             [this, callback = std::move(callback)](const auto& a) {
                 HandleWeekQuests(a.weekQuestChanges);
                 Call(callback, a);
             });
}

void GameRequestController::QuestWeekShareRequest(Callback<QuestWeekShareResponse> callback) {
    OnAnswer(::kestrune::QuestWeekShareRequest::Send(), _alive,
             [this, callback = std::move(callback)](const auto& a) {
                 HandleWeekQuests(a.weekQuestChanges);
                 Call(callback, a);
             });
}

void GameRequestController::QuestWeekCompleteRequest(Callback<QuestWeekCompleteResponse> callback) {
    OnAnswer(::kestrune::QuestWeekCompleteRequest::Send(), _alive,
             [this, callback = std::move(callback)](const auto& a) {
                 // Completing the week merges the answer's user record, unlike the chest, shop and
                 // share calls, which apply a list of quest changes. Generating a week does the
                 // same, so listeners to quest changes alone are not reached through these two.
                 HandleUser(a.user);
                 Call(callback, a);
             });
}

void GameRequestController::QuestWeekGenerateRequest(Callback<QuestWeekGenerateResponse> callback) {
    OnAnswer(::kestrune::QuestWeekGenerateRequest::Send(), _alive,
             [this, callback = std::move(callback)](const auto& a) {
                 HandleUser(a.user);
                 Call(callback, a);
             });
}

void GameRequestController::QuestWeekProgressQuestRequest(
    std::int32_t dayIndex, std::int32_t questId, std::int32_t progress,
    Callback<QuestWeekProgressQuestResponse> callback) {
    // The progress value is sent as given, and the answer is not applied to the local week quests.
    // A caller that shows progress must take it from the callback, since `HandleWeekQuests` is not
    // run on this path.
    OnAnswer(::kestrune::QuestWeekProgressQuestRequest::Send(dayIndex, questId, progress), _alive,
             [this, callback = std::move(callback)](const auto& a) { Call(callback, a); });
}

void GameRequestController::QuestWeekHackUnlockDayRequest(
    std::int32_t index, Callback<QuestWeekHackUnlockDayResponse> callback) {
    // This and the two hack calls after it only pass the answer on. The controller's own quest
    // data is left as it was, so a screen that reads it shows the old state until another answer
    // updates it.
    OnAnswer(::kestrune::QuestWeekHackUnlockDayRequest::Send(index), _alive,
             [this, callback = std::move(callback)](const auto& a) { Call(callback, a); });
}

void GameRequestController::QuestWeekHackCompleteQuestsRequest(
    std::int32_t questId, Callback<QuestWeekHackCompleteQuestsResponse> callback) {
    OnAnswer(::kestrune::QuestWeekHackCompleteQuestsRequest::Send(questId), _alive,
             [this, callback = std::move(callback)](const auto& a) { Call(callback, a); });
}

void GameRequestController::QuestWeekHackCompleteDayRequest(
    std::int32_t dayIndex, Callback<QuestWeekHackCompleteDayResponse> callback) {
    OnAnswer(::kestrune::QuestWeekHackCompleteDayRequest::Send(dayIndex), _alive,
             [this, callback = std::move(callback)](const auto& a) { Call(callback, a); });
}

void GameRequestController::FixedQuestProgressQuestRequest(
    std::int32_t questId, std::int32_t progress,
    Callback<FixedQuestProgressQuestResponse> callback) {
    OnAnswer(::kestrune::FixedQuestProgressQuestRequest::Send(questId, progress), _alive,
             [this, callback = std::move(callback)](const auto& a) { Call(callback, a); });
}

void GameRequestController::FixedQuestQuestRewardRequest(
    std::int32_t questId, Callback<FixedQuestQuestRewardResponse> callback) {
    OnAnswer(::kestrune::FixedQuestQuestRewardRequest::Send(questId), _alive,
             [this, callback = std::move(callback)](const auto& a) {
                 // Only drops are applied, with no `HandleEvents` as in the week-quest reward. The
                 // two share place 106, so to `HandleDrops` this reward looks the same as one from
                 // a week quest.
                 HandleDrops(a.drop, static_cast<EDropPlace>(106));
                 Call(callback, a);
             });
}

void GameRequestController::CharGetModificatorCountRequest(
    const std::string& charId, Callback<CharGetModificatorCountResponse> callback) {
    // A pure query: the count goes to the callback and is not kept here. Asking again sends a new
    // request each time, so a caller that needs the number often should hold on to it.
    OnAnswer(::kestrune::CharGetModificatorCountRequest::Send(charId), _alive,
             [this, callback = std::move(callback)](const auto& a) { Call(callback, a); });
}

void GameRequestController::CharGetModificatorSummaryRequest(
    const std::string& charId, Callback<CharGetModificatorSummaryResponse> callback) {
    OnAnswer(::kestrune::CharGetModificatorSummaryRequest::Send(charId), _alive,
             [this, callback = std::move(callback)](const auto& a) { Call(callback, a); });
}

void GameRequestController::DungeonGetRequest(std::int32_t dungeonId,
                                              Callback<DungeonGetResponse> callback) {
    OnAnswer(::kestrune::DungeonGetRequest::Send(dungeonId), _alive,
             [this, callback = std::move(callback)](const auto& a) { Call(callback, a); });
}

void GameRequestController::DungeonStartRequest(std::int32_t dungeonId,
                                                Callback<DungeonStartResponse> callback) {
    // Starting a dungeon changes no shared state in this controller. The run's data lives only in
    // the answer, so the callback has to keep what the later boss and completion calls need, such
    // as the dungeon id.
    OnAnswer(::kestrune::DungeonStartRequest::Send(dungeonId), _alive,
             [this, callback = std::move(callback)](const auto& a) { Call(callback, a); });
}

void GameRequestController::DungeonProcessBossRequest(std::int32_t dungeonId,
                                                      std::int32_t bossIndex,
                                                      const std::vector<std::string>& cards,
                                                      std::int32_t revives,
                                                      Callback<DungeonProcessBossResponse> callback,
                                                      std::function<void()> onFailed) {
    // The request takes `revives` before `cards`, the reverse of this method's own parameters.
    // Keep that in mind when adding an argument on either side.
    OnAnswer(
        ::kestrune::DungeonProcessBossRequest::Send(dungeonId, bossIndex, revives, cards), _alive,
        [this, callback = std::move(callback)](const auto& a) {
            HandleDrops(a.drop, static_cast<EDropPlace>(-1));
            Call(callback, a);
        },
        std::move(onFailed));
}

void GameRequestController::DungeonCompleteRequest(std::int32_t dungeonId,
                                                   Callback<DungeonCompleteResponse> callback,
                                                   std::function<void()> onFailed) {
    OnAnswer(
        ::kestrune::DungeonCompleteRequest::Send(dungeonId), _alive,
        [this, callback = std::move(callback)](const auto& a) {
            // Completion, like a boss step, applies its drops before the callback and skips events
            // and the user record. If the result fails, no drops are applied and only `onFailed`
            // runs.
            HandleDrops(a.drop, static_cast<EDropPlace>(-1));
            Call(callback, a);
        },
        std::move(onFailed));
}

void GameRequestController::DungeonHackClearRequest(std::int32_t dungeonId,
                                                    Callback<DungeonStartResponse> callback) {
    // The answer has the same type as that of starting a dungeon, as it does for clearing a boss
    // and for setting progress. One callback can therefore refresh a dungeon view after any of
    // these four calls.
    OnAnswer(::kestrune::DungeonHackClearRequest::Send(dungeonId), _alive,
             [this, callback = std::move(callback)](const auto& a) { Call(callback, a); });
}

void GameRequestController::DungeonHackClearBossRequest(std::int32_t dungeonId,
                                                        std::int32_t bossIndex,
                                                        Callback<DungeonStartResponse> callback) {
    OnAnswer(::kestrune::DungeonHackClearBossRequest::Send(dungeonId, bossIndex), _alive,
             [this, callback = std::move(callback)](const auto& a) { Call(callback, a); });
}

void GameRequestController::DungeonHackProgressRequest(std::int32_t dungeonId,
                                                       std::int32_t bossIndex,
                                                       Callback<DungeonStartResponse> callback) {
    OnAnswer(::kestrune::DungeonHackProgressRequest::Send(dungeonId, bossIndex), _alive,
             [this, callback = std::move(callback)](const auto& a) { Call(callback, a); });
}

void GameRequestController::DungeonHackDefeatBossRequest(
    std::int32_t dungeonId, std::int32_t bossIndex, Callback<DungeonProcessBossResponse> callback,
    std::function<void()> onFailed) {
    // This answers with the same type as a real boss step and applies drops under the same place,
    // -1. Code behind the callback can treat both alike; only the cards and revives are absent
    // from the request.
    OnAnswer(
        ::kestrune::DungeonHackDefeatBossRequest::Send(dungeonId, bossIndex), _alive,
        [this, callback = std::move(callback)](const auto& a) {
            HandleDrops(a.drop, static_cast<EDropPlace>(-1));
            Call(callback, a);
        },
        std::move(onFailed));
}

void GameRequestController::BillingCompleteRequest(std::int32_t bankId,
                                                   const std::string& transactionId,
                                                   Callback<BillingCompleteResponse> callback) {
    // The platform id is taken from the stored login data at the moment of sending, so `_authData`
    // must be set before a purchase is completed. It sits between the bank id and the transaction
    // id in the request.
    OnAnswer(::kestrune::BillingCompleteRequest::Send(bankId, _authData->platformId, transactionId),
             _alive, [this, callback = std::move(callback)](const auto& a) {
                 HandleDrops(a.drop, static_cast<EDropPlace>(104));
                 Call(callback, a);
             });
}

void GameRequestController::BillingCallbackRequest(
    const std::string& purchaseToken, const std::string& signature, const std::string& packageName,
    const std::string& productStoreSpecificId, std::int32_t, bool subscription,
    const std::string& amazonId, std::int32_t, Callback<BillingCallbackResponse> callback) {
    // The order differs from the parameters, and since most are strings a swap would still
    // compile. Called with ("tok", "sig", "pkg", "sku", 5, true, "amz", 7), it sends "sku", "tok",
    // "pkg", true, the mobile id, "sig", "amz". The two unnamed numbers, 5 and 7, are ignored.
    OnAnswer(::kestrune::BillingCallbackRequest::Send(
                 productStoreSpecificId, purchaseToken, packageName, subscription,
                 _settingsController->MobileId(), signature, amazonId),
             _alive, [this, callback = std::move(callback)](const auto& a) {
                 HandleDrops(a.drop, EDropPlace::RequestBillingCallback);
                 Call(callback, a);
             });
}

void GameRequestController::EventsHistoryRequest(
    std::int32_t stamp, std::int32_t count,
    Callback<std::optional<std::vector<ResponseEvent>>> callback, std::function<void()> onFailed) {
    OnAnswer(
        ::kestrune::EventsHistoryRequest::Send(stamp, count), _alive,
        [callback = std::move(callback)](const EventsHistoryResponse& a) {
            // The callback gets the event list alone, not the whole answer, and the optional may
            // be empty. The list is deliberately kept out of `HandleEvents`: these are past
            // events, and applying them would run them through the live handling again.
            Call(callback, a.events);
        },
        std::move(onFailed));
}

// There is no callback, so the caller can learn of the result only through the user record. On
// failure that record stays unchanged and the tutorial flag keeps its earlier value.
void GameRequestController::TutorialFinishBetsRequest() {
    OnAnswer(::kestrune::TutorialFinishBetsRequest::Send(), _alive,
             [this](const TutorialFinishBetsResponse& a) {
                 // Only the flag: every other field keeps its unsent default.
                 ResponseUser user;
                 user.tutorialBetComplete = a.tutorialBetComplete;
                 HandleUser(user);
             });
}

void GameRequestController::ShopBuyRequest(
    std::int32_t shopId, std::int32_t count,
    std::function<void(std::int32_t, const ShopBuyResponse&,
                       const std::optional<std::vector<ResponseDrop>>&)>
        callback,
    std::function<void()> onFailed) {
    OnAnswer(
        ::kestrune::ShopBuyRequest::Send(shopId, count), _alive,
        [this, shopId, callback = std::move(callback)](const ShopBuyResponse& a) {
            // The purchase is applied first, then drops, then events, whereas the other wrappers
            // with both run events before drops. `HandleShopPurchase` takes the user record here
            // in place of `HandleUser`. The shop id is captured and given back so that one
            // callback can serve several purchases.
            HandleShopPurchase(a.user);
            HandleDrops(a.drop, EDropPlace::RequestShopBuy);
            HandleEvents(a.events, true, true);
            if (callback) callback(shopId, a, a.drop);
        },
        std::move(onFailed));
}

// The failure callback comes before the success callback here, the opposite of the other wrappers
// that take both. Check the order when copying a call from one of them.
void GameRequestController::QuestWeekRewardRequest(std::int32_t index,
                                                   std::function<void()> errorCallback,
                                                   Callback<QuestWeekRewardResponse> callback) {
    OnAnswer(
        ::kestrune::QuestWeekRewardRequest::Send(index), _alive,
        [this, callback = std::move(callback)](const QuestWeekRewardResponse& a) {
            HandleEvents(a.events, true, true);
            HandleDrops(a.drop, EDropPlace::RequestQuestWeekReward);
            Call(callback, a);
        },
        std::move(errorCallback));
}

void GameRequestController::UserHackDropsRequest(std::int32_t dropId) {
    OnAnswer(::kestrune::UserHackDropsRequest::Send(dropId), _alive,
             [this](const UserHackDropsResponse& a) {
                 // This overload applies the drops alone and does not merge a user record, so the
                 // local totals rest on `HandleDrops`. Use the overload with a character id when
                 // the caller needs to know the outcome.
                 HandleDrops(a.drop, EDropPlace::RequestHackDrop);
             });
}

void GameRequestController::UserHackDropsRequest(std::int32_t dropId, const std::string& charId,
                                                 std::function<void(bool)> onDone) {
    // `onDone` is copied into both handlers rather than moved, because each must be able to call
    // it and only one will run. It gets true after drops and user are applied, and false for an
    // unsuccessful or empty result.
    OnAnswer(
        ::kestrune::UserHackDropsRequest::Send(dropId, charId), _alive,
        [this, onDone](const UserHackDropsResponse& a) {
            // The answer's user already holds the drops: merged after them, it has the last word
            // and nothing is counted twice (merged first, the drops would add to it again).
            HandleDrops(a.drop, EDropPlace::RequestHackDrop);
            HandleUser(a.user);
            if (onDone) onDone(true);
        },
        [onDone] {
            if (onDone) onDone(false);
        });
}

void GameRequestController::UserTimeHackRequest(std::int32_t time) {
    OnAnswer(::kestrune::UserTimeHackRequest::Send(time), _alive, [this](const ResponseUserMy& a) {
        // The user record is merged before the events, the reverse of `UserMyRequest`, though both
        // answers have the same type. The events here therefore run against the new record. The
        // news list is not saved separately, and no callback follows.
        HandleUser(a.user);
        HandleEvents(a.events, true, true);
    });
}

}  // namespace kestrune
