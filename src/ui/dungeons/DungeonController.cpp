/*
 * Keeps the player's dungeon progress in step with server answers and runs the numbers of one boss
 * battle at a time. Progress, rest records and the attempt count live in the player's local data,
 * reached through _localData, while the battle itself exists only in CurrentBattle. A battle goes
 * through CreateBattle, AddToDeck and StartBattle, then rounds of CardAttack, BossAttack,
 * CheckBattleResult and NewRound. BossComplete must read the deck before WinBattle, LoseBattle or
 * CancelBattle discards it. Request callbacks hold a weak copy of _alive and do nothing once the
 * controller is gone.
 */
#include "ui/dungeons/DungeonController.h"

#include "content/drops/Drops.h"
#include "content/library/BossLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/DungeonElementLibrary.h"
#include "content/library/DungeonLibrary.h"
#include "core/logging/Debug.h"
#include "core/utils/TimeUtil.h"
#include "player/ArrayUtil.h"
#include "player/CharactersController.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "server/responses/CharGetModificatorCountResponse.h"
#include "server/responses/DungeonCompleteResponse.h"
#include "server/responses/DungeonGetResponse.h"
#include "server/responses/DungeonProcessBossResponse.h"
#include "server/responses/DungeonStartResponse.h"
#include "ui/dungeons/IDungeonRequests.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace kestrune::ui {
namespace {

using Debug = vornhald::debugging::Debug;

// The client settings' dungeon block; the defaults without settings.
ControlClient::Dungeon DungeonSettings() {
    ControlLibrary* library = ControlLibrary::Instance();
    const ControlClient* client = library != nullptr ? library->Client() : nullptr;
    if (client == nullptr || !client->dungeon) return {};
    return *client->dungeon;
}

// A single-precision product rounded up.
std::int32_t CeilProduct(float factor, float value) {
    // The product is stored as a float before rounding up, which drops tiny excess digits: 1.1f *
    // 10 becomes exactly 11 and stays 11, where a double product would be slightly above 11 and
    // give 12. A real fraction still goes up, so 22.5 gives 23.
    const float product = factor * value;
    return static_cast<std::int32_t>(std::ceil(product));
}

// An answer without drops gives an empty Drops, so callers need no separate case.
Drops DropsOf(const std::optional<std::vector<ResponseDrop>>& drop) {
    Drops drops;
    if (drop) drops.LoadFromServer(*drop);
    return drops;
}

}  // namespace

DungeonController::DungeonController(std::shared_ptr<kestrune::PlayerController> player,
                                     std::shared_ptr<CharactersController> charactersController,
                                     std::shared_ptr<IDungeonRequests> requests)
    : Controller(std::move(player)),
      _charactersController(std::move(charactersController)),
      _requests(std::move(requests)) {
    // Both collaborators are used later without null tests, so a missing one has to stop
    // construction here.
    if (!_charactersController)
        throw std::invalid_argument("DungeonController: no characters controller");
    if (!_requests) throw std::invalid_argument("DungeonController: no dungeon requests");
    LoadFromPlayer();
}

DungeonController::~DungeonController() { *_alive = false; }

// Keeps a pointer, not a copy: changes made here land directly in the given LocalData, which must
// outlive their use. The other methods dereference _localData without a test, so this has to run
// first.
void DungeonController::Load(ServerData&, LocalData& localData) { _localData = &localData.Dungeon; }

// Resets the battle directly instead of through CancelBattle, which would add new rest records to
// the list just emptied. The dungeon progress and attempt count are kept.
void DungeonController::Clear() {
    _localData->Characters.clear();
    CurrentBattle.reset();
    PlayerController().SaveData();
}

void DungeonController::Dispose() {
    _onDungeonsInfoGet.Clear();
    OnModsCountGet.Clear();
    CurrentBattle.reset();
}

// --- Progress ---

void DungeonController::GetDungeonsInfo() {
    const std::weak_ptr<bool> alive = _alive;
    _requests->DungeonGet(-1, [this, alive](const DungeonGetResponse& answer) {
        if (alive.expired()) return;
        // The whole list is replaced, and a missing one counts as empty, so pointers from
        // GetDungeonInfo don't survive this answer. The done flag is set before the event so that
        // listeners already see it.
        _localData->DungeonsInfo = answer.dungeons.value_or(std::vector<UserDungeonItemResponse>{});
        _dungeonsInfoGetDone = true;
        _onDungeonsInfoGet.Raise();
    });
}

void DungeonController::StartDungeon(std::int32_t dungeonId, std::function<void()> onDone) {
    const std::weak_ptr<bool> alive = _alive;
    _requests->DungeonStart(
        dungeonId, [this, alive, onDone = std::move(onDone)](const DungeonStartResponse& answer) {
            if (alive.expired()) return;
            // Merges only the dungeons in the answer and leaves the others alone. onDone runs
            // after the merge, and also when the answer carries no dungeons.
            if (answer.dungeons) UpdateDungeonInfo(*answer.dungeons, false);
            if (onDone) onDone();
        });
}

// Merges records by id. With updateAll the new list is also taken as complete, and records missing
// from it are removed: stored 1, 2 and new 2, 3 give 1, 2, 3 without updateAll and 2, 3 with it.
void DungeonController::UpdateDungeonInfo(const std::vector<UserDungeonItemResponse>& newInfos,
                                          bool updateAll) {
    auto& infos = _localData->DungeonsInfo;
    for (const auto& newInfo : newInfos) {
        if (auto* info = GetDungeonInfo(newInfo.id)) {
            info->Update(newInfo);
        } else {
            // May move the stored records, so each new one is looked up afresh instead of keeping
            // pointers across the loop.
            infos.push_back(newInfo);
        }
    }
    if (!updateAll) return;
    std::erase_if(infos, [&](const UserDungeonItemResponse& info) {
        return std::none_of(newInfos.begin(), newInfos.end(),
                            [&](const UserDungeonItemResponse& n) { return n.id == info.id; });
    });
}

// The pointer leads into the stored vector and is valid only until the list is next changed by an
// answer.
UserDungeonItemResponse* DungeonController::GetDungeonInfo(std::int32_t id) {
    for (auto& info : _localData->DungeonsInfo) {
        if (info.id == id) return &info;
    }
    return nullptr;
}

const std::vector<UserDungeonItemResponse>& DungeonController::DungeonsInfo() const {
    return _localData->DungeonsInfo;
}

std::int32_t DungeonController::GetAvailableBossIndex(std::int32_t dungeonId) {
    const auto* info = GetDungeonInfo(dungeonId);
    // No record or no boss entries means that the first boss is the one to fight.
    if (info == nullptr || !info->bossData || info->bossData->empty()) return 0;
    const auto& last = info->bossData->back();
    // Only the last entry counts: index 2 with its drop complete gives 3, the next boss, and
    // without it gives 2 again. After the last boss the result is one past the dungeon's final
    // index.
    return last.bossDropComplete ? last.index + 1 : last.index;
}

// Claims the dungeon's main reward if it is due. onDone gets true and the drops after a successful
// claim, otherwise false and null; with nothing to claim it runs before this method returns.
void DungeonController::CheckDungeonComplete(std::int32_t dungeonId,
                                             std::function<void(bool, const Drops*)> onDone) {
    const auto* info = GetDungeonInfo(dungeonId);
    DungeonLibrary* library = DungeonLibrary::Instance();
    const DungeonLibItem* dungeon = library != nullptr ? library->GetItem(dungeonId) : nullptr;
    // Without a progress record or a library record there is nothing to claim.
    if (info != nullptr && dungeon != nullptr && !info->mainDropComplete && info->bossData &&
        info->bossData->size() >= dungeon->bosses.size()) {
        // The size test comes first because progress may hold fewer entries than the dungeon has
        // bosses: two beaten out of three would pass this check alone.
        const bool allBeaten = std::all_of(info->bossData->begin(), info->bossData->end(),
                                           [](const UserDungeonItemResponse::BossDataItem& boss) {
                                               return boss.bossDropComplete;
                                           });
        if (allBeaten) {
            const std::weak_ptr<bool> alive = _alive;
            // A failed claim ends as one with nothing to claim: the reward stays on the server
            // for the next visit of the map.
            const auto done =
                std::make_shared<std::function<void(bool, const Drops*)>>(std::move(onDone));
            _requests->DungeonComplete(
                dungeonId,
                [this, alive, done](const DungeonCompleteResponse& answer) {
                    if (alive.expired()) return;
                    if (answer.dungeons) UpdateDungeonInfo(*answer.dungeons, false);
                    const Drops drops = DropsOf(answer.drop);
                    // The drops are a local of this callback, so a receiver that needs them later
                    // must copy them.
                    if (*done) (*done)(true, &drops);
                },
                [alive, done] {
                    if (!alive.expired() && *done) (*done)(false, nullptr);
                });
            return;
        }
    }
    if (onDone) onDone(false, nullptr);
}

// --- Modifier counts ---

void DungeonController::GetCharsModsCount(std::function<void()> onDone) {
    // A copy: the collection may change while the answers are out.
    const std::vector<Character> collection = _charactersController->GetCollectionItems();
    const auto total = collection.size();
    // The counter and the callback are shared because each request stores its own copy of
    // countOne, and all copies must count towards the same total.
    auto counter = std::make_shared<std::size_t>(0);
    auto done = std::make_shared<std::function<void()>>(std::move(onDone));
    const auto countOne = [counter, done, total] {
        ++*counter;
        if (*counter == total && *done) (*done)();
    };
    const std::weak_ptr<bool> alive = _alive;
    for (const auto& card : collection) {
        // A card without an element sends no request but is still counted, or the total would
        // never be reached: of 5 cards with 2 lacking an element, 3 answers complete the count.
        if (!ElementOf(card)) {
            countOne();
            continue;
        }
        _requests->CharGetModificatorCount(
            card.Id,
            [this, alive, id = card.Id, countOne](const CharGetModificatorCountResponse& answer) {
                if (alive.expired()) return;
                // The count is stored and announced before countOne, so onDone finds the last
                // answer already applied.
                AddModsToChar(id, answer.totalModificators);
                OnModsCountGet.Raise(id);
                countOne();
            });
    }
}

// Adds to the stored count instead of replacing it; an id not seen before starts at 0.
void DungeonController::AddModsToChar(const std::string& charId, std::int32_t modsCount) {
    _charsModsCount[charId] += modsCount;
}

// --- Battle set-up ---

void DungeonController::CreateBattle(std::int32_t dungeonId, std::int32_t bossId) {
    auto battle = std::make_unique<CurrentBattleData>();
    battle->DungeonId = dungeonId;
    BossLibrary* bosses = BossLibrary::Instance();
    battle->BossLib = bosses != nullptr ? bosses->GetSharedItem(bossId) : nullptr;
    if (!battle->BossLib) {
        Debug::LogWarning("DungeonController: no boss with id " + std::to_string(bossId));
        // A blank record stands in for an unknown boss, because GetBossIndex and
        // CreateNewBossAttackQueue dereference BossLib without a test.
        battle->BossLib = std::make_shared<BossLibItem>();
    }
    // Health starts no lower than 0, since CheckBattleResult recognises a beaten boss by exactly
    // 0.
    battle->BossHp = std::max(battle->BossLib->hp, 0);
    // The battle must be installed before the queue is made, as CreateNewBossAttackQueue works on
    // CurrentBattle. An earlier battle is replaced without leaving rest records.
    CurrentBattle = std::move(battle);
    CreateNewBossAttackQueue();
}

std::vector<DungeonController::DeckCharacter>& DungeonController::GetDeck() {
    if (CurrentBattle) return CurrentBattle->Deck;
    // Callers always get a list they can iterate. The spare one is emptied on each call, so
    // nothing added to it carries over.
    _noDeck.clear();
    return _noDeck;
}

bool DungeonController::InDeck(const std::string& cardId) const {
    if (!CurrentBattle) return false;
    return std::any_of(CurrentBattle->Deck.begin(), CurrentBattle->Deck.end(),
                       [&](const DeckCharacter& card) { return card.Character.Id == cardId; });
}

void DungeonController::AddToDeck(const Character& character) {
    // A card can be in the deck only once, which lets the lookups by card id stop at the first
    // match.
    if (!CurrentBattle || InDeck(character.Id)) return;
    CurrentBattle->Deck.push_back(GetDeckCharacter(character, CurrentBattle->DungeonId));
}

void DungeonController::RemoveFromDeck(const Character& character) {
    if (!CurrentBattle) return;
    auto& deck = CurrentBattle->Deck;
    const auto found = std::find_if(deck.begin(), deck.end(), [&](const DeckCharacter& card) {
        return card.Character.Id == character.Id;
    });
    if (found != deck.end()) deck.erase(found);
}

// Takes a snapshot at full health. The attack is computed now, for this dungeon, so modifier
// counts that arrive later don't change a card already in the deck.
DungeonController::DeckCharacter DungeonController::GetDeckCharacter(const Character& character,
                                                                     std::int32_t dungeonId) const {
    DeckCharacter card;
    card.Character = character;
    card.Hp = GetMaxCharacterHp(character);
    card.Attack = GetCharacterAttackValue(character, dungeonId, false);
    return card;
}

// --- Values ---

std::int32_t DungeonController::GetMaxCharacterHp(const Character& character) const {
    return character.Level * DungeonSettings().cardHpMultiplier;
}

std::int32_t DungeonController::GetCharacterAttackValue(const Character& character,
                                                        std::int32_t dungeonId, bool) const {
    const auto found = _charsModsCount.find(character.Id);
    std::int32_t mods = found != _charsModsCount.end() ? found->second : 0;
    // A card with no modifiers, or with none loaded yet, counts as having one, so its attack isn't
    // wiped out by a zero.
    if (mods == 0) mods = 1;
    DungeonLibrary* library = DungeonLibrary::Instance();
    const DungeonLibItem* dungeon = library != nullptr ? library->GetItem(dungeonId) : nullptr;
    const float scale = dungeon != nullptr ? dungeon->GetCharRarityScale(character.GetRarity()) : 0;
    // With a rarity scale of 1.5, 3 modifiers and a factor of 5, this is 1.5 * 15 = 22.5, rounded
    // up to 23. Without a dungeon record the scale, and so the attack, is 0.
    return CeilProduct(scale, static_cast<float>(mods * DungeonSettings().modsFactor));
}

// The order matters: the first element is the attacker's and the second the target's. A pair with
// no entry is logged and gives 0, which turns the hit into no damage.
float DungeonController::GetElementsBattleFactor(std::int32_t firstElementId,
                                                 std::int32_t secondElementId) const {
    DungeonElementLibrary* library = DungeonElementLibrary::Instance();
    const DungeonElementLibItem* element =
        library != nullptr ? library->GetItem(firstElementId) : nullptr;
    if (element != nullptr) {
        for (const auto& multiplier : element->multipliers) {
            if (multiplier.target == secondElementId) return multiplier.value;
        }
    }
    Debug::LogWarning("DungeonController: no factor of element " + std::to_string(firstElementId) +
                      " against " + std::to_string(secondElementId));
    return 0;
}

// The hit depends on the element of the boss's current attack, so the same card may be worth a
// different amount each round. An attack of 23 with a factor of 0.5 gives 11.5, rounded up to 12.
std::int32_t DungeonController::GetCardAttackFullValue(const DeckCharacter& card) const {
    if (!CurrentBattle || !CurrentBattle->CurrentBossAttack) return 0;
    const auto element = ElementOf(card.Character);
    if (!element) return 0;
    const float factor =
        GetElementsBattleFactor(*element, CurrentBattle->CurrentBossAttack->element);
    return CeilProduct(factor, static_cast<float>(card.Attack));
}

const DungeonController::DeckCharacter* DungeonController::GetMostEffectiveCard() const {
    if (!CurrentBattle) return nullptr;
    const DeckCharacter* best = nullptr;
    std::int32_t bestHit = 0;
    for (const auto& card : CurrentBattle->Deck) {
        if (card.IsWaiting || card.IsDead) continue;
        const auto hit = GetCardAttackFullValue(card);
        // Starting from 0 with a strict comparison leaves out cards that would do no damage, so
        // the result may be null even with cards ready. On a tie the earlier card wins: hits of 8,
        // 12, 12 pick the second. The pointer leads into the deck and is invalid once the deck
        // changes.
        if (hit > bestHit) {
            bestHit = hit;
            best = &card;
        }
    }
    return best;
}

// Returns the boss's position in the dungeon's list, or -1 without a battle, a dungeon record or a
// match.
std::int32_t DungeonController::GetBossIndex(std::int32_t dungeonId) const {
    if (!CurrentBattle) return -1;
    DungeonLibrary* library = DungeonLibrary::Instance();
    const DungeonLibItem* dungeon = library != nullptr ? library->GetItem(dungeonId) : nullptr;
    if (dungeon == nullptr) return -1;
    const auto bossId = CurrentBattle->BossLib->id;
    for (std::size_t i = 0; i < dungeon->bosses.size(); ++i) {
        if (dungeon->bosses[i].boss == bossId) return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::int32_t DungeonController::GetAttempt() const { return _localData->Attempt; }

// --- Rounds ---

void DungeonController::StartBattle() {
    if (!CurrentBattle) return;
    // CancelBattle reads this flag to decide whether the deck has to rest. The first boss attack
    // is drawn right away because card hits are 0 without one.
    CurrentBattle->IsStarted = true;
    GetBossAttackFromQueue();
}

void DungeonController::CardAttack(const DeckCharacter& card) {
    if (!CurrentBattle) return;
    const auto hit = GetCardAttackFullValue(card);
    // Stops at 0, so a hit of 12 on 10 health leaves exactly the 0 that CheckBattleResult looks
    // for.
    CurrentBattle->BossHp = std::max(CurrentBattle->BossHp - hit, 0);
}

void DungeonController::BossAttack(const Character& character) {
    if (!CurrentBattle || !CurrentBattle->CurrentBossAttack) return;
    const auto element = ElementOf(character);
    if (!element) return;
    const auto& attack = *CurrentBattle->CurrentBossAttack;
    // The boss is the attacker here, so its element comes first, the reverse of
    // GetCardAttackFullValue. A character without an element has already returned unharmed.
    const auto hit = CeilProduct(GetElementsBattleFactor(attack.element, *element),
                                 static_cast<float>(attack.power));
    ChangeCharacterHp(character, -hit);
}

void DungeonController::ChangeCharacterHp(const Character& character, std::int32_t value) {
    // A negative value hurts and a positive one heals, with a floor of 0 but no upper limit here.
    // A character outside the deck is ignored.
    if (auto* card = FindDeckCharacter(character.Id)) card->Hp = std::max(card->Hp + value, 0);
}

// Returns 1 for a win, -1 for a loss and 0 while the battle goes on or when there is none. The
// boss is tested first, so a round that ends with both sides at 0 is a win.
std::int32_t DungeonController::CheckBattleResult() const {
    if (!CurrentBattle) return 0;
    if (CurrentBattle->BossHp == 0) return 1;
    const bool allDead = std::all_of(CurrentBattle->Deck.begin(), CurrentBattle->Deck.end(),
                                     [](const DeckCharacter& card) { return card.Hp == 0; });
    return allDead ? -1 : 0;
}

void DungeonController::NewRound() { GetBossAttackFromQueue(); }

void DungeonController::GetBossAttackFromQueue() {
    if (!CurrentBattle) return;
    // The queue is refilled only when used up, so each attack comes once per pass: with three
    // attacks, the fourth draw starts a newly shuffled pass.
    if (CurrentBattle->BossAttacks.empty()) CreateNewBossAttackQueue();
    auto& queue = CurrentBattle->BossAttacks;
    if (queue.empty()) {
        // A boss without attacks never answers.
        CurrentBattle->CurrentBossAttack.reset();
        return;
    }
    // The attack is copied out before the pop, which destroys the queue's front element.
    CurrentBattle->CurrentBossAttack = queue.front();
    queue.pop_front();
}

void DungeonController::CreateNewBossAttackQueue() {
    if (!CurrentBattle) return;
    // The boss record's own list is shuffled: the order carries into the next pass.
    auto& attacks = CurrentBattle->BossLib->attacks;
    ArrayUtil::Shuffle(attacks);
    // The queue gets copies, so drawing from it leaves the boss record's list complete for the
    // next pass.
    CurrentBattle->BossAttacks.assign(attacks.begin(), attacks.end());
}

// --- Ending ---

void DungeonController::BossComplete(std::int32_t dungeonId, std::int32_t bossIndex,
                                     std::function<void(const Drops&)> onDone,
                                     std::function<void()> onFailed) {
    const std::weak_ptr<bool> alive = _alive;
    // Both callbacks are wrapped so that neither outcome reaches the caller after the controller
    // is gone.
    auto failed = [alive, onFailed = std::move(onFailed)] {
        if (!alive.expired() && onFailed) onFailed();
    };
    auto answered = [this, alive,
                     onDone = std::move(onDone)](const DungeonProcessBossResponse& answer) {
        if (alive.expired()) return;
        if (answer.dungeons) UpdateDungeonInfo(*answer.dungeons, false);
        const Drops drops = DropsOf(answer.drop);
        if (onDone) onDone(drops);
    };
    if (_hackWin) {
        // The flag works for one call only; it is cleared before sending, so the next boss is
        // reported the ordinary way.
        _hackWin = false;
        _requests->DungeonHackDefeatBoss(dungeonId, bossIndex, std::move(answered),
                                         std::move(failed));
        return;
    }
    std::vector<std::string> cards;
    std::int32_t revives = 0;
    // Deck and revives come from the live battle, so this must run before the battle is ended;
    // without one, an empty list and 0 revives are sent.
    if (CurrentBattle) {
        for (const auto& card : CurrentBattle->Deck) cards.push_back(card.Character.Id);
        revives = CurrentBattle->Revives;
    }
    _requests->DungeonProcessBoss(dungeonId, bossIndex, cards, revives, std::move(answered),
                                  std::move(failed));
}

void DungeonController::WinBattle() {
    _localData->Attempt = 0;
    // Cancelling comes before saving so that the new rest records are part of what is saved.
    CancelBattle();
    PlayerController().SaveData();
}

void DungeonController::LoseBattle() {
    // Attempt grows with each loss and returns to 0 on a win; CancelBattle on its own leaves it as
    // it is.
    _localData->Attempt += 1;
    CancelBattle();
    PlayerController().SaveData();
}

// Continues the same battle with the deck back at full health and a new attack queue. The boss
// keeps the damage it has taken, and the revive is counted for BossComplete to send.
void DungeonController::RestartBattle() {
    if (!CurrentBattle) return;
    CurrentBattle->BossAttacks.clear();
    CreateNewBossAttackQueue();
    for (auto& card : CurrentBattle->Deck) card.Hp = GetMaxCharacterHp(card.Character);
    CurrentBattle->Revives += 1;
    StartBattle();
}

void DungeonController::CancelBattle() {
    // Only a started battle costs the cards a rest; leaving during deck selection leaves no
    // records. All cards share one end time: a timestamp of 1000 and a duration of 600 give 1600.
    if (CurrentBattle && CurrentBattle->IsStarted) {
        const auto end =
            vornhald::utils::TimeUtil::GetTimestamp() + DungeonSettings().charRecoveryDuration;
        for (const auto& card : CurrentBattle->Deck)
            _localData->Characters.push_back({card.Character.Id, end});
    }
    CurrentBattle.reset();
}

// --- Rest records ---

std::int32_t DungeonController::GetCharacterRestTime(const std::string& characterId) {
    auto& records = _localData->Characters;
    const auto found =
        std::find_if(records.begin(), records.end(),
                     [&](const DungeonLocalData::Character& r) { return r.Id == characterId; });
    if (found == records.end()) return 0;
    // Returns the moment the rest ends, not the time left. An end of 1600 is still returned at
    // 1600; from 1601 the record is removed on lookup and the result is 0.
    if (found->TimeoutEnd >= vornhald::utils::TimeUtil::GetTimestamp()) return found->TimeoutEnd;
    records.erase(found);
    return 0;
}

// Ends the rest early by removing the record; a character without one is left as is. Nothing is
// saved here.
void DungeonController::ForceRecoveryCharacter(const Character& character) {
    auto& records = _localData->Characters;
    const auto found =
        std::find_if(records.begin(), records.end(),
                     [&](const DungeonLocalData::Character& r) { return r.Id == character.Id; });
    if (found != records.end()) records.erase(found);
}

// --- Cheats ---

void DungeonController::KillAllCards() {
    if (!CurrentBattle) return;
    // Sets health only; the loss shows at the next CheckBattleResult, unless the boss is at 0 too.
    for (auto& card : CurrentBattle->Deck) card.Hp = 0;
}

void DungeonController::HackWin() {
    if (CurrentBattle) CurrentBattle->BossHp = 0;
    // Set even without a battle, and kept until the next BossComplete uses it.
    _hackWin = true;
}

// --- Helpers ---

std::optional<std::int32_t> DungeonController::ElementOf(const Character& character) {
    DungeonElementLibrary* library = DungeonElementLibrary::Instance();
    // The lookup uses the character's library id, not the id of the player's own card. Without a
    // match, callers treat the card as dealing and taking no damage.
    const DungeonElementLibItem* element =
        library != nullptr ? library->GetByCharacterId(character.LibId) : nullptr;
    if (element == nullptr) return std::nullopt;
    return element->id;
}

// The pointer allows changes to the card in place and is valid only until the deck changes.
DungeonController::DeckCharacter* DungeonController::FindDeckCharacter(const std::string& cardId) {
    if (!CurrentBattle) return nullptr;
    for (auto& card : CurrentBattle->Deck) {
        if (card.Character.Id == cardId) return &card;
    }
    return nullptr;
}

}  // namespace kestrune::ui
