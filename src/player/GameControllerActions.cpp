// GameController: the game actions that screens and windows start. Each sends its request
// through the game request controller's wrapper, applies at once what must be seen at once,
// and finishes the rule when the answer comes; a failed request leaves the local part applied
// and calls nobody back.

#include "player/GameController.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/GetRewardDailyQuestEvent.h"
#include "content/drops/Drops.h"
#include "content/drops/Price.h"
#include "content/library/ArenaLibItem.h"
#include "content/library/CharRarityLibItem.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/RateUsWindowLibItem.h"
#include "content/library/ShopLibItem.h"
#include "content/library/ShopLibrary.h"
#include "core/juggler/Juggler.h"
#include "core/logging/Debug.h"
#include "player/CharactersController.h"
#include "player/DailyQuestsController.h"
#include "player/EnergyController.h"
#include "player/FixedQuestsController.h"
#include "player/IDungeonController.h"
#include "player/IGameWindows.h"
#include "player/ITutorialController.h"
#include "player/MoneyController.h"
#include "player/NewsController.h"
#include "player/PlayerController.h"
#include "player/RateUsController.h"
#include "server/game/GameRequestController.h"
#include "server/game/TimeUtil.h"
#include "server/requests/SpeedupType.h"
#include "server/responses/BattleBetResponse.h"
#include "server/responses/BattleCreateResponse.h"
#include "server/responses/BattleGetActiveResponse.h"
#include "server/responses/BetBattleTutorialCreateResponse.h"
#include "server/responses/CharDestroyResponse.h"
#include "server/responses/CharHistoryResponse.h"
#include "server/responses/CharModifyResponse.h"
#include "server/responses/CharModifySpeedUpResponse.h"
#include "server/responses/CharRegenerateResponse.h"
#include "server/responses/CharSwitchModResponse.h"
#include "server/responses/EBattleStatus.h"
#include "server/responses/FixedQuestQuestRewardResponse.h"
#include "server/responses/ModifierDestroyResponse.h"
#include "server/responses/NewsCompleteResponse.h"
#include "server/responses/QuestWeekAdsWatchedResponse.h"
#include "server/responses/QuestWeekCompleteResponse.h"
#include "server/responses/QuestWeekGenerateResponse.h"
#include "server/responses/QuestWeekQuestListRewardResponse.h"
#include "server/responses/QuestWeekQuestRewardResponse.h"
#include "server/responses/QuestWeekRewardResponse.h"
#include "server/responses/ShopBuyResponse.h"

#include <fmt/format.h>

#include <string>
#include <utility>

namespace kestrune {
namespace {

// Seconds between two asks about the same battle. PollBattle also waits this long before its first
// ask, so a battle that becomes active right after it was made is noticed about five seconds later
// at the earliest.
constexpr float kBattlePollSeconds = 5.0f;
// Seconds between the answer that makes a tutorial battle and the step that starts that battle on
// the card.
constexpr float kTutorialBattleStartSeconds = 2.0f;
// The quest types whose show-me-how progress an expired weekly programme clears, in order.
constexpr std::int32_t kWeekQuestShowMeHowTypes[] = {4, 3, 2};

// Null when the control library is not there. Both users in this file fall back to 0 then: no
// tutorial battle duration and no minimum time until a battle ends.
const ControlClient* Client() {
    const ControlLibrary* library = ControlLibrary::Instance();
    return library ? library->Client() : nullptr;
}

// Turns a missing drop list into an empty one without copying. The result refers either to the
// static empty vector or into the argument itself, so it must not be kept longer than the answer
// it was taken from.
const std::vector<ResponseDrop>& OrEmpty(const std::optional<std::vector<ResponseDrop>>& drops) {
    static const std::vector<ResponseDrop> empty;
    return drops ? *drops : empty;
}

}  // namespace

// ---- Cards ----

void GameController::ReloadCharacter(const std::string& characterId, const ResponseChar& card) {
    // Overwrites the local card with the server's state and then tells listeners that it changed.
    // An id the characters controller does not know is ignored, so an answer for a card that is
    // gone locally does nothing here.
    if (!_charactersController) return;
    if (auto* character = _charactersController->GetCharacter(characterId)) {
        character->LoadFromServer(card);
        _charactersController->DispatchDataChanged(characterId);
    }
}

// Writes a warning when the card still holds both a current and a pending generation with mods.
// Only the first mod of each is named: with first mods 12 and 15 the line reads
// "CharModifyResponse. cur id=12, pend id=15". It changes nothing, and it has to run after
// ReloadCharacter to describe the card as the answer left it.
void GameController::LogModifyMismatch(const char* answer, const std::string& characterId) const {
    if (!_charactersController) return;
    const auto* card = _charactersController->GetCharacter(characterId);
    if (!card || !card->CurrentGeneration || !card->PendingGeneration) return;
    const auto& current = card->CurrentGeneration->Mods;
    const auto& pending = card->PendingGeneration->Mods;
    // front() on an empty vector is undefined, so both lists must hold at least one mod before the
    // line is built.
    if (current.empty() || pending.empty()) return;
    VH_LOG_WARNING(
        fmt::format("{}. cur id={}, pend id={}", answer, current.front(), pending.front()));
}

// Asks for a sync at the moment the card's present state completes. The callers run it after
// ReloadCharacter, so the stamp is read from the card as the answer left it.
void GameController::ForceSyncAtCardStamp(const std::string& characterId) const {
    auto* requests = Requests();
    if (!requests || !_charactersController) return;
    if (const auto* card = _charactersController->GetCharacter(characterId))
        requests->ForceSyncAtTime(card->StateCompleteStamp);
}

// Sends the request and marks the card as modifying straight away, without waiting for the answer.
// The answer then replaces the card's data, adds the mods to the dungeon and plans the sync for
// when the modification is done.
void GameController::StartCharacterModify(const std::string& characterId,
                                          const std::vector<std::int32_t>& mods) {
    auto* requests = Requests();
    if (!requests) return;
    // Only the number of mods is needed once the answer is there, so the callback keeps the count
    // and not the list.
    const auto count = static_cast<std::int32_t>(mods.size());
    requests->CharModifyRequest(characterId, mods,
                                [this, alive = std::weak_ptr<int>(_alive), characterId,
                                 count](const CharModifyResponse& a) {
                                    // The callback holds a weak pointer to the controller's own
                                    // token. Once the controller is destroyed the token is expired
                                    // and `this` dangles, so this check must come before any
                                    // member is touched. The other callbacks here that use members
                                    // follow the same order.
                                    if (alive.expired()) return;
                                    ReloadCharacter(characterId, a.character);
                                    LogModifyMismatch("CharModifyResponse", characterId);
                                    if (_dungeonController)
                                        _dungeonController->AddModsToChar(characterId, count);
                                    ForceSyncAtCardStamp(characterId);
                                });
    if (_charactersController) _charactersController->StartModify(characterId, mods);
}

// Differs from StartCharacterModify in its timing: the local modification starts only after the
// server has answered, so a request without an answer leaves the card as it was.
void GameController::StartCharacterRegenerate(const std::string& characterId,
                                              const std::vector<std::int32_t>& mods,
                                              std::function<void()> onDone) {
    auto* requests = Requests();
    if (!requests) return;
    requests->CharRegenerateRequest(characterId,
                                    [this, alive = std::weak_ptr<int>(_alive), characterId, mods,
                                     onDone = std::move(onDone)](const CharRegenerateResponse& a) {
                                        if (alive.expired()) return;
                                        // The server's card is loaded before StartModify runs
                                        // below; in the other order the load would be applied over
                                        // the modification just started.
                                        ReloadCharacter(characterId, a.character);
                                        LogModifyMismatch("CharRegenerateResponse", characterId);
                                        ForceSyncAtCardStamp(characterId);
                                        // The caller is told before the local modification starts,
                                        // so onDone sees the card as reloaded and not yet as
                                        // StartModify leaves it.
                                        if (onDone) onDone();
                                        if (_charactersController)
                                            _charactersController->StartModify(characterId, mods);
                                    });
}

// Nothing is changed locally before the answer. On success the reloaded card carries its new
// completion time and the sync is planned again from it; on failure only onFailed runs. Without a
// request controller neither callback is called.
void GameController::StartCharacterModifySpeedUp(const std::string& characterId,
                                                 std::int32_t speedupType,
                                                 std::function<void()> onDone,
                                                 std::function<void()> onFailed) {
    auto* requests = Requests();
    if (!requests) return;
    // One weak token is copied into both callbacks, since either of them may be the one that runs.
    const std::weak_ptr<int> alive = _alive;
    requests->CharModifySpeedUpRequest(
        characterId, static_cast<SpeedupType>(speedupType),
        [this, alive, characterId, onDone = std::move(onDone)](const CharModifySpeedUpResponse& a) {
            if (alive.expired()) return;
            ReloadCharacter(characterId, a.character);
            ForceSyncAtCardStamp(characterId);
            if (onDone) onDone();
        },
        [alive, onFailed = std::move(onFailed)] {
            if (!alive.expired() && onFailed) onFailed();
        });
}

// The card stays until the server confirms: EndDestroy runs only in the success callback, and a
// failure leaves the card alone and reports through onFailed.
void GameController::StartCharacterDestroy(const std::string& characterId,
                                           std::function<void(const CharDestroyResponse&)> onDone,
                                           std::function<void()> onFailed) {
    auto* requests = Requests();
    if (!requests) return;
    const std::weak_ptr<int> alive = _alive;
    requests->CharDestroyRequest(
        characterId,
        [this, alive, characterId, onDone = std::move(onDone)](const CharDestroyResponse& a) {
            if (alive.expired()) return;
            // onDone comes before EndDestroy so that the caller handles the answer before the
            // characters controller finishes the destroy for this id.
            if (onDone) onDone(a);
            if (_charactersController) _charactersController->EndDestroy(characterId);
        },
        [alive, onFailed = std::move(onFailed)] {
            if (!alive.expired() && onFailed) onFailed();
        });
}

// Purely local: no request is sent from here, the characters controller does the work.
void GameController::ApplyCharacterModification(const std::string& characterId) {
    if (_charactersController) _charactersController->ApplyModification(characterId);
}

// Hands both callbacks to the request as they are, with no check of this controller's lifetime,
// because neither of them is wrapped here. Without a request controller nothing is called.
void GameController::GetModificationsInfo(const std::vector<std::string>& generations,
                                          std::function<void(const CharHistoryResponse&)> callback,
                                          std::function<void()> onFailed) {
    if (auto* requests = Requests())
        requests->CharHistoryRequest(generations, std::move(callback), std::move(onFailed));
}

// Like GetModificationsInfo, this passes the callback straight through. The local card is not
// touched, so whatever has to change on it is up to onDone.
void GameController::SwitchGeneration(const std::string& characterId,
                                      const std::string& generationId,
                                      std::function<void(const CharSwitchModResponse&)> onDone) {
    if (auto* requests = Requests())
        requests->CharSwitchModRequest(characterId, generationId, std::move(onDone));
}

// ---- Battles ----

void GameController::StartBattle(const std::string& characterId, const ArenaLibItem& arena,
                                 std::function<void()> onDone) {
    auto* requests = Requests();
    if (!requests) return;
    // The callbacks run after this call has returned, so they keep the id and not the reference to
    // the arena.
    const std::int32_t arenaId = arena.id;
    // Puts the card into its search at once, before the battle has an id. The success callback
    // repeats the call with the id from the server, and the failure callback takes the search
    // back.
    if (_charactersController) _charactersController->StartBattleSearch(characterId, "", arenaId);
    requests->BattleCreateRequest(
        characterId, arenaId,
        [this, alive = std::weak_ptr<int>(_alive), characterId, arenaId,
         onDone = std::move(onDone)](const BattleCreateResponse& a) {
            if (alive.expired()) return;
            if (_charactersController)
                _charactersController->StartBattleSearch(characterId, a.battleId, arenaId);
            // Polling starts before onDone, but its first request leaves only after the delay, so
            // onDone runs before any battle information from this poll can arrive.
            PollBattle(characterId, a.battleId);
            if (onDone) onDone();
        },
        // No battle was made: the card would search for ever, so it goes back and can be sent
        // again.
        [this, alive = std::weak_ptr<int>(_alive), characterId] {
            if (!alive.expired() && _charactersController)
                _charactersController->CancelBattleSearch(characterId);
        });
}

// One step of a chain: wait, ask once, and let a pending answer schedule the next step. Since a
// new wait starts only from an answer, one chain has at most one request under way. Any status
// other than pending ends the chain.
void GameController::PollBattle(const std::string& characterId, const std::string& battleId) {
    vornhald::Juggler::Invoke(
        kBattlePollSeconds, [this, alive = std::weak_ptr<int>(_alive), characterId, battleId] {
            // The request controller is fetched again after the wait, as it may have gone in the
            // meantime; the chain then stops quietly.
            auto* requests = Requests();
            if (alive.expired() || !requests) return;
            requests->BattleGetInfoRequest(
                battleId, [this, alive, characterId, battleId](const ResponseBattle& battle) {
                    if (alive.expired()) return;
                    switch (static_cast<EBattleStatus>(battle.status)) {
                        case EBattleStatus::Pending: PollBattle(characterId, battleId); break;
                        // The battle has begun. The characters controller moves the card into it
                        // and returns the card, whose completion stamp gives the time of the next
                        // sync. A null card skips the sync but not the event below.
                        case EBattleStatus::Active: {
                            const Character* card =
                                _charactersController
                                    ? _charactersController->StartBattle(characterId, battle)
                                    : nullptr;
                            if (card) {
                                // The request controller is looked up afresh inside the answer,
                                // because the pointer from the delayed step belongs to an earlier
                                // moment.
                                if (auto* current = Requests())
                                    current->ForceSyncAtTime(card->StateCompleteStamp);
                            }
                            break;
                        }
                        // The battle was over before a poll saw it active, so there is no
                        // completion stamp to wait for and the sync is asked for immediately.
                        case EBattleStatus::Complete:
                            if (auto* current = Requests()) current->ForceSync(nullptr);
                            break;
                        default: break;
                    }
                    // Raised for each answer, pending ones included, and after the card was
                    // updated. Listeners therefore have to look at the status themselves, and may
                    // hear of the same battle several times.
                    OnBattleInfoGet.Raise(battle);
                });
        });
}

// Runs in timed steps: create the battle, wait two seconds, start it on the card and ask for its
// information, then wait for the configured tutorial duration and ask again. The second ask is
// what brings in the battle as it stands at the end. Unlike StartBattle there is no polling and no
// failure callback.
void GameController::StartTutorialBattle(const std::string& characterId, const ArenaLibItem& arena,
                                         std::function<void(const std::string&)> onDone) {
    auto* requests = Requests();
    if (!requests) return;
    // The arena record may not outlive this call; the delayed step finds it again by id.
    const std::int32_t arenaId = arena.id;
    // A shared copy keeps the arena's data for the delayed step below, which runs long after the
    // caller's reference may have ended. Sharing it lets the nested callbacks copy the pointer and
    // not the record.
    auto arenaCopy = std::make_shared<ArenaLibItem>(arena);
    requests->TutorialBattleCreateRequest(
        characterId, arenaId,
        [this, alive = std::weak_ptr<int>(_alive), characterId, arenaId, arenaCopy,
         onDone = std::move(onDone)](const BattleCreateResponse& a) {
            if (alive.expired()) return;
            const std::string battleId = a.battleId;
            if (_charactersController)
                _charactersController->StartBattleSearch(characterId, battleId, arenaId);
            // The battle already exists on the server; this wait only postpones its start on the
            // card.
            vornhald::Juggler::Invoke(
                kTutorialBattleStartSeconds, [this, alive, characterId, battleId, arenaCopy] {
                    if (alive.expired()) return;
                    if (_charactersController)
                        _charactersController->StartBattleTutorial(characterId, *arenaCopy);
                    // Used for both asks, and checks the token itself since each answer comes
                    // later than the step that asked.
                    auto raiseInfo = [this, alive](const ResponseBattle& battle) {
                        if (!alive.expired()) OnBattleInfoGet.Raise(battle);
                    };
                    if (auto* current = Requests())
                        current->BattleGetInfoRequest(battleId, raiseInfo);
                    const ControlClient* client = Client();
                    const float duration =
                        client ? static_cast<float>(client->charBattleTutorialDuration) : 0.0f;
                    // The wait is counted from the start of the battle on the card and not from
                    // the answer to the first ask. With no control settings it is 0 seconds.
                    vornhald::Juggler::Invoke(duration, [alive, battleId, raiseInfo] {
                        if (alive.expired()) return;
                        if (auto* current = Requests())
                            current->BattleGetInfoRequest(battleId, raiseInfo);
                    });
                });
            // Called as soon as the battle has an id, so the caller has it before the delayed
            // start happens.
            if (onDone) onDone(battleId);
        });
}

// A single ask without polling. The caller's callback runs first and the event follows, so
// listeners are told even when onDone is empty.
void GameController::GetBattleInfo(const std::string& battleId,
                                   std::function<void(const ResponseBattle&)> onDone) {
    auto* requests = Requests();
    if (!requests) return;
    requests->BattleGetInfoRequest(battleId,
                                   [this, alive = std::weak_ptr<int>(_alive),
                                    onDone = std::move(onDone)](const ResponseBattle& battle) {
                                       if (alive.expired()) return;
                                       if (onDone) onDone(battle);
                                       OnBattleInfoGet.Raise(battle);
                                   });
}

void GameController::GetActiveBattles(std::function<void()> onDone) {
    auto* requests = Requests();
    if (!requests) return;
    if (!requests->AllowRequests()) {
        // A withheld request is never answered: waiting for it would wait for good.
        OnActiveBattlesFailed(std::move(onDone));
        return;
    }
    // Set before the request leaves, so that calls to GetBattleForBet made from now on join the
    // waiting list and do not send a request of their own. Both outcomes have to clear it again,
    // or those callers would never be answered.
    _getActiveBattlesRequestInProcess = true;
    // Success and failure both need onDone, and it can be moved into only one of them, so the two
    // callbacks share it.
    auto done = std::make_shared<std::function<void()>>(std::move(onDone));
    requests->BattleGetActiveRequest(
        [this, alive = std::weak_ptr<int>(_alive), done](const BattleGetActiveResponse& a) {
            if (alive.expired()) return;
            // The new battles are appended to whatever is left. GetBattleForBet takes from the
            // back, so the newest answer is used first.
            if (a.battles)
                _activeBattles.insert(_activeBattles.end(), a.battles->begin(), a.battles->end());
            // Must be cleared before the waiting callers are served: GetBattleForBet looks at this
            // flag first and would put each of them straight back on the list.
            _getActiveBattlesRequestInProcess = false;
            // Each waiting caller is answered in turn; one that finds the battles used up asks
            // again, and the rest wait for that answer.
            for (auto& waiting : std::exchange(_getBattleForBetCallbacks, {}))
                GetBattleForBet(std::move(waiting));
            // Runs after the waiting callers, so the caller whose request this was gets its turn
            // last and may find the battles already taken.
            if (*done) (*done)();
        },
        [this, alive = std::weak_ptr<int>(_alive), done] {
            if (!alive.expired()) OnActiveBattlesFailed(*done);
        });
}

void GameController::OnActiveBattlesFailed(std::function<void()> onDone) {
    // A failed request ends the wait: the waiting caller hears that there is no battle, and no
    // new request is made for it (a server that keeps failing would be asked without end).
    _getActiveBattlesRequestInProcess = false;
    // The list is emptied before the loop, so a callback that asks for a battle again adds itself
    // to a fresh list and does not change the one being walked.
    for (auto& waiting : std::exchange(_getBattleForBetCallbacks, {})) {
        if (waiting) waiting(nullptr);
    }
    if (onDone) onDone();
}

// Hands out one battle to bet on, or null when there is none. It answers from the battles already
// fetched while there are some, joins a running request if there is one, and otherwise fetches
// first. Battles are taken out as they are looked at, so none is offered twice from the same list
// entry.
void GameController::GetBattleForBet(std::function<void(const ResponseBattle*)> onDone) {
    if (_getActiveBattlesRequestInProcess) {
        _getBattleForBetCallbacks.push_back(std::move(onDone));
        return;
    }
    if (_activeBattles.empty()) {
        // GetActiveBattles returns without a callback when there is no request controller, so that
        // case is answered here with null.
        if (!Requests()) {
            if (onDone) onDone(nullptr);
            return;
        }
        // The callback below is stored in a std::function, which may be copied; the shared pointer
        // makes all copies refer to the one onDone.
        auto shared =
            std::make_shared<std::function<void(const ResponseBattle*)>>(std::move(onDone));
        GetActiveBattles([this, shared] {
            // An empty list after the fetch ends the search with null. Calling GetBattleForBet
            // again here would send another request, and would go on doing so for as long as the
            // server has no battles.
            if (_activeBattles.empty()) {
                if (*shared) (*shared)(nullptr);
                return;
            }
            GetBattleForBet(std::move(*shared));
        });
        return;
    }
    const ControlClient* client = Client();
    const std::int32_t minTime = client ? client->minTimeUntilBattleEnd : 0;
    // The earliest end a battle may have to be worth offering. With a server time of 1000 and a
    // minimum of 30 this is 1030: a battle ending at 1030 is offered, one ending at 1029 is
    // dropped. The sum is made in 64 bits so that it cannot overflow a 32-bit stamp.
    const std::int64_t earliestEnd =
        static_cast<std::int64_t>(TimeUtil::GetCachedServerTime()) + minTime;
    while (!_activeBattles.empty()) {
        // The battle is moved out and removed before the callback runs, so onDone may call
        // GetBattleForBet again. The pointer it receives refers to this local and is valid only
        // during the call.
        const ResponseBattle battle = std::move(_activeBattles.back());
        _activeBattles.pop_back();
        if (battle.completeStamp >= earliestEnd) {
            if (onDone) onDone(&battle);
            return;
        }
    }
    // All fetched battles end too soon. The caller gets null now, and the next call finds the list
    // empty and fetches anew.
    if (onDone) onDone(nullptr);
}

void GameController::GetBattleForBetTutorial(
    std::int32_t count,
    const std::vector<BetBattleTutorialCreateRequest::ArenaSettingsItem>& arenas,
    std::function<void(const std::vector<std::string>&)> onDone) {
    auto* requests = Requests();
    if (!requests) return;
    requests->BetBattleTutorialCreateRequest(
        count, arenas,
        [alive = std::weak_ptr<int>(_alive),
         onDone = std::move(onDone)](const BetBattleTutorialCreateResponse& a) {
            if (alive.expired() || !onDone) return;
            // A missing id list reaches the caller as an empty one, so onDone does not have to
            // tell the two apart.
            onDone(a.battleIds.value_or(std::vector<std::string>{}));
        });
}

void GameController::TutorialFinishBets(std::function<void()> onDone) {
    auto* requests = Requests();
    if (!requests) return;
    // The finish request goes out first and the sync is asked for after it; onDone belongs to the
    // sync and not to the finish request.
    requests->TutorialFinishBetsRequest();
    requests->ForceSync(std::move(onDone));
}

// ---- Bets ----

void GameController::BetBattle(const std::string& battleId, const std::string& characterId,
                               std::int32_t voteCount, std::function<void(EBetStatus)> onDone) {
    auto* requests = Requests();
    // Votes cost energy one for one, so three votes ask whether a change of -3 is possible. A
    // missing energy or request controller is reported to the caller in the same way as too little
    // energy, and nothing is spent or sent.
    if (!_energyController || !requests || !_energyController->CanChange(-voteCount)) {
        if (onDone) onDone(EBetStatus::NoEnergy);
        return;
    }
    // The energy is taken and synced before the request leaves, so a second bet made while this
    // one is under way is checked against what is really left.
    _energyController->ChangeCount(-voteCount, false);
    _energyController->SyncData();
    ShowLogBetWriteOff("bet", voteCount);
    auto done = std::make_shared<std::function<void(EBetStatus)>>(std::move(onDone));
    requests->BattleBetRequest(
        battleId, characterId, voteCount,
        [this, alive = std::weak_ptr<int>(_alive), voteCount, done](const BattleBetResponse& a) {
            if (alive.expired()) return;
            const auto status = static_cast<EBetStatus>(a.status);
            // Votes are added to the player's count only when the server accepts the bet with this
            // status; the caller hears every status, accepted or not.
            if (status == EBetStatus::Actual && _playerController)
                _playerController->AddBets(voteCount);
            if (*done) (*done)(status);
        },
        // A bet the server never answered is not placed: the caller hears an error, as for a
        // refused bet, and can go on (the spent energy stays spent, as for any failed bet).
        [alive = std::weak_ptr<int>(_alive), done] {
            if (!alive.expired() && *done) (*done)(EBetStatus::Error);
        });
}

// Returns whether the bet was sent. In contrast to BetBattle, the votes are counted for the player
// at once and the answer is only handed to the callback.
bool GameController::BetTutorialBattle(const std::string& battleId, const std::string& characterId,
                                       bool complete, std::int32_t voteCount,
                                       std::function<void(const BattleBetResponse&)> callback) {
    // ChangeCount stands last in the condition because it spends the energy: the earlier checks
    // stop the evaluation, so nothing is taken when there is no way to send the bet.
    auto* requests = Requests();
    if (!_energyController || !requests || !_energyController->ChangeCount(-voteCount, false))
        return false;
    _energyController->SyncData();
    ShowLogBetWriteOff("betTutorial", voteCount);
    if (_playerController) _playerController->AddBets(voteCount);
    requests->BattleBetTutorialRequest(
        battleId, characterId, complete, voteCount,
        [alive = std::weak_ptr<int>(_alive),
         callback = std::move(callback)](const BattleBetResponse& a) {
            if (!alive.expired() && callback) callback(a);
        });
    return true;
}

// ---- Prices, shop and modifiers ----

bool GameController::CheckPrice(const Price& price, std::string& currencyId) const {
    // Without a money controller no price can be paid, and the currency id is cleared so that the
    // caller does not read a leftover from an earlier check.
    if (!_moneyController) {
        currencyId.clear();
        return false;
    }
    return _moneyController->HasEnough(price, currencyId);
}

// Takes both parts of the price and syncs once after them, so the two changes are not synced
// separately. A price of 50 and 2 gives changes of -50 and -2. It does not check the balance; that
// is what CheckPrice is for.
void GameController::PayPrice(const Price& price) {
    if (!_moneyController) return;
    _moneyController->ChangeData("currency1", -price.Currency1.value);
    _moneyController->ChangeData("currency2", -price.Currency2.value);
    _moneyController->SyncData();
}

// The exact reverse of PayPrice, with the same two changes of opposite sign, so it must be given
// the same price that was paid.
void GameController::RefundPrice(const Price& price) {
    if (!_moneyController) return;
    _moneyController->ChangeData("currency1", price.Currency1.value);
    _moneyController->ChangeData("currency2", price.Currency2.value);
    _moneyController->SyncData();
}

void GameController::ShopBuy(
    std::int32_t shopId, std::int32_t count,
    std::function<void(std::int32_t, const ShopBuyResponse&, const std::vector<ResponseDrop>&)>
        onDone,
    std::function<void()> onFailed) {
    auto* requests = Requests();
    if (!requests) return;
    // Wraps the caller's callbacks so that neither runs after the controller is gone. Payment is
    // not handled here: no money is taken or given back by this method.
    const std::weak_ptr<int> alive = _alive;
    requests->ShopBuyRequest(
        shopId, count,
        [alive, onDone = std::move(onDone)](std::int32_t id, const ShopBuyResponse& a,
                                            const std::optional<std::vector<ResponseDrop>>& drop) {
            if (!alive.expired() && onDone) onDone(id, a, OrEmpty(drop));
        },
        [alive, onFailed = std::move(onFailed)] {
            if (!alive.expired() && onFailed) onFailed();
        });
}

// Both callbacks go to the request unwrapped, and no local modifier count is changed here.
void GameController::ModifierDestroy(std::int32_t modifierId, std::int32_t destroyCount,
                                     std::function<void(const ModifierDestroyResponse&)> callback,
                                     std::function<void()> onFailed) {
    if (auto* requests = Requests())
        requests->ModifierDestroyRequest(modifierId, destroyCount, std::move(callback),
                                         std::move(onFailed));
}

// ---- Quests ----

void GameController::LogQuestReward(std::int32_t place, std::int32_t step,
                                    const std::vector<ResponseDrop>& drops) const {
    // The drops are turned into a model only for the event. The model is a local passed by
    // address, which is enough because the event is built and logged within this one statement.
    if (!_analyticsService) return;
    Drops model;
    model.LoadFromServer(drops);
    _analyticsService->LogEvent(GetRewardDailyQuestEvent(static_cast<DailyRewardPlace>(place), step,
                                                         &model, _playerController.get(),
                                                         _settingsController.get()));
}

// Opens a weekly chest. Everything happens on the answer: the chest is remembered as opened, the
// reward is logged, drop receives the contents and onDone closes the sequence. A failure marks
// nothing, so the chest can be asked for again.
void GameController::GetQuestWeekReward(std::int32_t index,
                                        std::function<void(const std::vector<ResponseDrop>&)> drop,
                                        std::function<void()> onDone,
                                        std::function<void()> onFailure) {
    auto* requests = Requests();
    if (!requests) return;
    requests->QuestWeekRewardRequest(
        index,
        [alive = std::weak_ptr<int>(_alive), onFailure = std::move(onFailure)] {
            if (!alive.expired() && onFailure) onFailure();
        },
        [this, alive = std::weak_ptr<int>(_alive), index, drop = std::move(drop),
         onDone = std::move(onDone)](const QuestWeekRewardResponse& a) {
            if (alive.expired()) return;
            if (_dailyQuestsController) _dailyQuestsController->SetLastOpenedChestIndex(index);
            // Chests are counted from 0 here and from 1 in analytics, so index 0 is logged as step
            // 1.
            LogQuestReward(static_cast<std::int32_t>(DailyRewardPlace::Chest), index + 1,
                           OrEmpty(a.drop));
            if (drop) drop(OrEmpty(a.drop));
            if (onDone) onDone();
        });
}

// Claims the quest locally and calls onDone right after sending, without waiting. The answer is
// used only to log the reward, so onDone does not mean that the drops have arrived.
void GameController::GetQuestWeekQuestReward(std::int32_t questId, std::function<void()> onDone) {
    auto* requests = Requests();
    if (!requests) return;
    requests->QuestWeekQuestRewardRequest(
        questId,
        [this, alive = std::weak_ptr<int>(_alive), questId](const QuestWeekQuestRewardResponse& a) {
            if (alive.expired()) return;
            const std::int32_t day =
                _dailyQuestsController ? _dailyQuestsController->GetDayIndexByQuestId(questId) : 0;
            // Combines day and quest into one step number: quest 3 on day index 2 gives 3 + 20 +
            // 10 = 33. With no daily quests controller the day counts as 0.
            LogQuestReward(static_cast<std::int32_t>(DailyRewardPlace::Daily),
                           questId + 10 * day + 10, OrEmpty(a.drop));
        });
    if (_dailyQuestsController) _dailyQuestsController->ClaimQuest(questId);
    if (onDone) onDone();
}

// Only onDone depends on the answer; no quest progress is changed here.
void GameController::QuestWeekQuestAdsWatched(std::int32_t dayIndex, std::int32_t questId,
                                              std::function<void()> onDone) {
    auto* requests = Requests();
    if (!requests) return;
    requests->QuestWeekQuestAdsWatched(
        dayIndex, questId,
        [alive = std::weak_ptr<int>(_alive),
         onDone = std::move(onDone)](const QuestWeekAdsWatchedResponse&) {
            if (!alive.expired() && onDone) onDone();
        });
}

// Works like GetQuestWeekQuestReward, claiming at once and logging on the answer, but the plain
// quest id is the logged step because no day is involved.
void GameController::GetFixedQuestQuestReward(std::int32_t questId, std::function<void()> onDone) {
    auto* requests = Requests();
    if (!requests) return;
    requests->FixedQuestQuestRewardRequest(
        questId, [this, alive = std::weak_ptr<int>(_alive),
                  questId](const FixedQuestQuestRewardResponse& a) {
            if (alive.expired()) return;
            LogQuestReward(static_cast<std::int32_t>(DailyRewardPlace::Daily), questId,
                           OrEmpty(a.drop));
        });
    if (_fixedQuestsController) _fixedQuestsController->ClaimQuest(questId);
    if (onDone) onDone();
}

void GameController::CheckDailyQuest() {
    auto* requests = Requests();
    if (!requests || !_dailyQuestsController) return;
    // There is no programme at all: the chest marks are cleared and a new week is requested. It
    // returns here, so the end time below is read only when a programme exists.
    if (_dailyQuestsController->IsEmpty()) {
        _dailyQuestsController->ClearOpenedChests();
        requests->QuestWeekGenerateRequest(nullptr);
        return;
    }
    // A programme whose end time equals the current server time still counts as running; only a
    // later time goes on to close it.
    if (_dailyQuestsController->GetEndTime() >= TimeUtil::GetCachedServerTime()) return;

    if (_tutorialController) {
        for (const auto questType : kWeekQuestShowMeHowTypes)
            _tutorialController->ClearSMHData(questType);
    }
    _dailyQuestsController->ClearOpenedChests();
    // Quests that are finished but not collected have to be read before the week is completed, as
    // their rewards are still owed to the player.
    const auto ready = _dailyQuestsController->GetAllDropReadyQuests();
    if (ready.empty()) {
        requests->QuestWeekCompleteRequest(nullptr);
        return;
    }
    // Completing the week waits for this answer, so that the unclaimed rewards are collected
    // first. If the answer does not come, the completion is not sent and the next check finds the
    // week still expired and tries again.
    requests->QuestWeekQuestListRewardRequest(
        ready,
        [this, alive = std::weak_ptr<int>(_alive)](const QuestWeekQuestListRewardResponse& a) {
            if (alive.expired()) return;
            if (_windowsManager) {
                // Held by a shared pointer because the window manager is given the drops to show
                // and may need them after this callback ends.
                auto drops = std::make_shared<Drops>();
                drops->LoadFromServer(OrEmpty(a.drop));
                _windowsManager->ShowOfflineReward(drops, "daily_quest");
            }
            // Sent even when there is no window manager to show the reward.
            if (auto* current = Requests()) current->QuestWeekCompleteRequest(nullptr);
        });
}

// ---- News and rate-us ----

void GameController::NewsComplete(const std::vector<std::int32_t>& newsIds,
                                  std::function<void(const NewsCompleteResponse&)> callback) {
    auto* requests = Requests();
    if (!requests) return;
    // The ids are copied into the callback, since the caller's vector may be gone when the answer
    // comes.
    requests->NewsCompleteRequest(
        newsIds, [this, alive = std::weak_ptr<int>(_alive), newsIds,
                  callback = std::move(callback)](const NewsCompleteResponse& a) {
            if (alive.expired()) return;
            if (_newsController) {
                // The list is rebuilt from the answer first and the ids are marked as shown after
                // that, so the marks are made on the updated news. A missing list counts as no
                // news.
                _newsController->UpdateViewDataNews(
                    a.user.news.value_or(std::vector<ResponseUser::News>{}));
                for (const auto id : newsIds) _newsController->AddToShown(id);
            }
            if (callback) callback(a);
        });
}

namespace {

// The rate-us analytics place of the screen the window opens over.
std::string RateUsPlace(std::int32_t type) {
    // There is no default case, so None and any number outside the cases leave the switch and are
    // returned as their number in text form.
    switch (static_cast<GameController::ScreenType>(type)) {
        case GameController::ScreenType::Shop: return "Shop";
        case GameController::ScreenType::Collections: return "Collections";
        case GameController::ScreenType::Bet: return "Bet";
        case GameController::ScreenType::Events: return "Events";
        case GameController::ScreenType::DungeonBattle: return "DungeonBattle";
        case GameController::ScreenType::None: break;
    }
    return std::to_string(type);
}

}  // namespace

// Only a choice not shown yet opens a window: the last record stays with the controller after
// its window opened and is what the window falls back on, not a reason to ask again.
void GameController::TryShowRateUsWindow(std::int32_t type, std::function<void()> onDone) {
    const auto item = _rateUsController ? _rateUsController->SuitableItem() : nullptr;
    // Nothing to show, or nothing to show it with: the caller's flow still has to go on, so onDone
    // runs immediately.
    if (!item || !_windowsManager) {
        if (onDone) onDone();
        return;
    }
    // The place is set before the window opens, so it is already there for anything the window
    // reports while opening.
    _rateUsController->SetOpenPlace(RateUsPlace(type));
    // Makes onDone run at most once, however often done is called. All copies of done share this
    // one holder, so a copy kept by the window and the one here cannot both fire it.
    auto once = std::make_shared<std::function<void()>>(std::move(onDone));
    const auto done = [once] {
        if (!*once) return;
        // The function is taken out of the holder before it is called, so a callback that leads
        // back into done finds the holder empty and returns.
        const std::function<void()> call = std::exchange(*once, nullptr);
        call();
    };
    // False means that no window opened and nothing will close later, so the sequence is finished
    // here. If the manager had already called done, this second call does nothing.
    if (!_windowsManager->ShowRateUsWindow(item->windowType, _rateUsController, done)) done();
}

// ---- Write-off lines ----

std::string GameController::BetWriteOffText(const std::string& text, std::int32_t voteCount) {
    return fmt::format("{} write off : energy -{}", text, voteCount);
}

std::string GameController::ShopWriteOffText(const std::string& text, std::int32_t shopId) {
    ShopLibrary* library = ShopLibrary::Instance();
    const ShopLibItem* item = library ? library->GetItem(shopId) : nullptr;
    // An unknown item or one without a price gives an empty text, which ShowLogShopWriteOff takes
    // as nothing to log.
    if (!item || item->price.empty()) return {};
    std::string line = text + " write off : ";
    for (const auto& price : item->price) {
        // Each price entry counts in one currency, chosen by its id, and zero amounts are left
        // out. An entry with id 1 and 200 units, with the text "shop", gives "shop write off :
        // currency1 -200".
        if (price.Id() == 1 && price.GetCurrency1Count() != 0)
            line += fmt::format("currency1 -{}", price.GetCurrency1Count());
        if (price.Id() == 2 && price.GetCurrency2Count() != 0)
            line += fmt::format("currency2 -{}", price.GetCurrency2Count());
    }
    return line;
}

std::string GameController::CharModifyWriteOffText(const std::string& text,
                                                   const std::vector<std::int32_t>& mods,
                                                   const std::string& characterId) const {
    // Without mods nothing is spent, so the text stays empty and ShowLogCharModifyWriteOff logs
    // nothing.
    if (mods.empty()) return {};
    // Stays 0 when the card, the rarity library or the rarity record is not found; the line is
    // still written and then names only the modifiers as a real cost.
    std::int64_t currency2 = 0;
    const Character* card =
        _charactersController ? _charactersController->GetCharacter(characterId) : nullptr;
    CharRarityLibrary* rarities = CharRarityLibrary::Instance();
    const CharRarityLibItem* rarity =
        card && rarities ? rarities->GetItemByType(card->GetRarity()) : nullptr;
    if (rarity) {
        // The cost depends on the card's rarity and on how many mods are applied, not on which
        // ones. The entries returned for that number are added up: 100 and 150 give 250.
        for (const auto& price :
             rarity->GetAllPriceDataInCurrency2(static_cast<std::int32_t>(mods.size())))
            currency2 += price.GetCurrency2Count();
    }
    std::string line = fmt::format("{} write off : currency2 -{}", text, currency2);
    // One unit of each modifier is written off, so an id that appears twice in the list is written
    // twice. Mods 7 and 9 add " modifier Id7 -1, " and " modifier Id9 -1, ", including the
    // trailing comma and space.
    for (const auto id : mods) line += fmt::format(" modifier Id{} -1, ", id);
    return line;
}

std::string GameController::CharacterDestroyWriteOffText(const std::string& text,
                                                         const std::string& characterId) {
    return text + " write off : cardId " + characterId + " -1";
}

std::string GameController::CharacterModifySpeedUpWriteOffText(const std::string& text,
                                                               const std::string& characterId,
                                                               const Price& price) {
    // States the price of both currencies even when one is 0, unlike the shop line, which leaves
    // zero amounts out.
    return fmt::format("{} write off : cardId {} price = currency1:{}; currency2:{}", text,
                       characterId, price.GetCurrency1Count(), price.GetCurrency2Count());
}

std::string GameController::ModifierDestroyWriteOffText(const std::string& text,
                                                        std::int32_t modifierId,
                                                        std::int32_t count) {
    return fmt::format("{} write off : modifierId {} -{}", text, modifierId, count);
}

// Only writes to the log and spends nothing. BetBattle and BetTutorialBattle call it after the
// energy has been taken.
void GameController::ShowLogBetWriteOff(const std::string& text, std::int32_t voteCount) {
    VH_LOG(BetWriteOffText(text, voteCount));
}

void GameController::ShowLogShopWriteOff(const std::string& text, std::int32_t shopId) {
    const auto line = ShopWriteOffText(text, shopId);
    // The text is empty when the item or its price is not found, and an empty line would only
    // clutter the log.
    if (!line.empty()) VH_LOG(line);
}

void GameController::ShowLogCharModifyWriteOff(const std::string& text,
                                               const std::vector<std::int32_t>& mods,
                                               const std::string& characterId) {
    const auto line = CharModifyWriteOffText(text, mods, characterId);
    if (!line.empty()) VH_LOG(line);
}

void GameController::ShowLogCharacterDestroyWriteOff(const std::string& text,
                                                     const std::string& characterId) {
    VH_LOG(CharacterDestroyWriteOffText(text, characterId));
}

void GameController::ShowLogCharacterModifySpeedUpWriteOff(const std::string& text,
                                                           const std::string& characterId,
                                                           const Price& price) {
    VH_LOG(CharacterModifySpeedUpWriteOffText(text, characterId, price));
}

void GameController::ShowLogModifierDestroyWriteOff(const std::string& text,
                                                    std::int32_t modifierId, std::int32_t count) {
    VH_LOG(ModifierDestroyWriteOffText(text, modifierId, count));
}

}  // namespace kestrune
