/*
 * Drives the player's cards through their states: collection, modification, battle search, battle,
 * recovery and burning. Player actions and server events enter as method calls that find the card
 * by id, change it in the server data, update the matching entry of the local record where needed,
 * then raise the change events and save. Load binds both records, so it has to come before any
 * other call. Card pointers point into vectors, so code that adds, removes or notifies works with
 * copied ids and looks the card up again.
 */
#include "player/CharactersController.h"

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/BattleEvent.h"
#include "app/analytics/CharBurningEvent.h"
#include "app/analytics/GetNewCharEvent.h"
#include "content/library/ArenaLibItem.h"
#include "content/library/ArenaLibrary.h"
#include "content/library/CharLevelLibrary.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "core/logging/Debug.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/game/TimeUtil.h"
#include "server/responses/ResponseBattle.h"
#include "server/responses/ResponseChar.h"
#include "server/responses/ResponseEvent.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kestrune {
namespace {

using Debug = vornhald::debugging::Debug;

// Returns the first match in a linear search, or null. The pointer refers to an element of the
// vector, so an insertion or removal can leave it dangling.
template <class TCard>
TCard* Find(std::vector<TCard>& cards, const std::string& id) {
    for (auto& card : cards)
        if (card.Id == id) return &card;
    return nullptr;
}

// Removes the first match and reports whether there was one. After a removal, an id that refers to
// the erased card is no longer readable, which is why callers copy it first.
template <class TCard>
bool Erase(std::vector<TCard>& cards, const std::string& id) {
    const auto it =
        std::find_if(cards.begin(), cards.end(), [&](const TCard& card) { return card.Id == id; });
    if (it == cards.end()) return false;
    cards.erase(it);
    return true;
}

// The lower-case name of the place value, as the new-card event logs it.
std::string PlaceName(EDropPlace place) {
    // There is no default case: a value outside the list falls through to the end and is logged as
    // its number.
    switch (place) {
        case EDropPlace::None: return "none";
        case EDropPlace::EventRecoveryDone: return "eventrecoverydone";
        case EDropPlace::EventModificationDone: return "eventmodificationdone";
        case EDropPlace::EventBattleDone: return "eventbattledone";
        case EDropPlace::EventCardAdd: return "eventcardadd";
        case EDropPlace::EventCardBurned: return "eventcardburned";
        case EDropPlace::EventCardDeleted: return "eventcarddeleted";
        case EDropPlace::EventCardManualSwitch: return "eventcardmanualswitch";
        case EDropPlace::EventBetWinner: return "eventbetwinner";
        case EDropPlace::EventBetLoser: return "eventbetloser";
        case EDropPlace::EventBetReward: return "eventbetreward";
        case EDropPlace::EventUserLevelUp: return "eventuserlevelup";
        case EDropPlace::EventCharLevelUp: return "eventcharlevelup";
        case EDropPlace::EventSelectCards: return "eventselectcards";
        case EDropPlace::EventSelectCardsChange: return "eventselectcardschange";
        case EDropPlace::EventInstantModificationReady: return "eventinstantmodificationready";
        case EDropPlace::EventWeekQuestProgress: return "eventweekquestprogress";
        case EDropPlace::RequestCharModify: return "requestcharmodify";
        case EDropPlace::RequestCharModifySpeedup: return "requestcharmodifyspeedup";
        case EDropPlace::RequestModifierDestroy: return "requestmodifierdestroy";
        case EDropPlace::RequestShopBuy: return "requestshopbuy";
        case EDropPlace::RequestBillingCallback: return "requestbillingcallback";
        case EDropPlace::RequestQuestWeekReward: return "requestquestweekreward";
        case EDropPlace::RequestQuestWeekQuestReward: return "requestquestweekquestreward";
        case EDropPlace::RequestHackDrop: return "requesthackdrop";
        case EDropPlace::RequestCharsSwitchMod: return "requestcharsswitchmod";
        case EDropPlace::RequestBattleCreate: return "requestbattlecreate";
        case EDropPlace::RequestBetBattleTutorialCreate: return "requestbetbattletutorialcreate";
        case EDropPlace::RequestBattleBet: return "requestbattlebet";
        case EDropPlace::RequestBattleBetTutorial: return "requestbattlebettutorial";
        case EDropPlace::RequestTutorialSelectModification:
            return "requesttutorialselectmodification";
        case EDropPlace::RequestBattleCreateTutorial: return "requestbattlecreatetutorial";
        case EDropPlace::RequestQuestWeekQuestListReward: return "requestquestweekquestlistreward";
        case EDropPlace::RequestTakeRewards: return "requesttakerewards";
        case EDropPlace::RequestQuestWeekGenerate: return "requestquestweekgenerate";
    }
    return std::to_string(static_cast<std::int32_t>(place));
}

const char* ArenaTypeName(EArenaType type) {
    switch (type) {
        case EArenaType::Power: return "Power";
        case EArenaType::Beauty: return "Beauty";
        case EArenaType::Laughs: return "Laughs";
        case EArenaType::Fear: return "Fear";
    }
    return "";
}

// The client settings in seconds; 0 while no settings are loaded.
struct Durations {
    std::int32_t battle = 0;
    std::int32_t battleTutorial = 0;
    std::int32_t recovery = 0;
};

// Missing settings give zeros and a warning instead of an error, so a battle started then has its
// completion stamp at the current time.
Durations ClientDurations() {
    ControlLibrary* library = ControlLibrary::Instance();
    const ControlClient* client = library != nullptr ? library->Client() : nullptr;
    if (client == nullptr) {
        Debug::LogWarning("CharactersController: no client settings, card timers run 0 s");
        return {};
    }
    return {client->charBattleDuration, client->charBattleTutorialDuration,
            client->charRecoveryDuration};
}

// Follows the card's library id to the character record, then that record's rarity to the
// duration. A break at either step leaves rarity null and gives 0 with a warning.
std::int32_t ModificationDuration(const CharactersData::Character& card) {
    CharacterLibrary* characters = CharacterLibrary::Instance();
    const CharacterLibItem* item =
        characters != nullptr ? characters->GetItem(card.LibId) : nullptr;
    CharRarityLibrary* rarities = CharRarityLibrary::Instance();
    const CharRarityLibItem* rarity =
        item != nullptr && rarities != nullptr ? rarities->GetItem(item->rarity) : nullptr;
    if (rarity == nullptr) {
        Debug::LogWarning("CharactersController: no rarity record for character lib id " +
                          std::to_string(card.LibId));
        return 0;
    }
    return rarity->modificationDuration;
}

}  // namespace

CharactersController::CharactersController(std::shared_ptr<kestrune::PlayerController> player,
                                           std::shared_ptr<AnalyticsService> analytics,
                                           std::shared_ptr<SettingsController> settings)
    : Controller(std::move(player)),
      _analytics(std::move(analytics)),
      _settings(std::move(settings)) {
    LoadFromPlayer();
}

// Local entries live only as long as their card is in the main list of the server data, so the
// rest are dropped here. A card that is only in the burn list doesn't keep its entry. The save is
// skipped when nothing was dropped.
void CharactersController::Load(ServerData& serverData, LocalData& localData) {
    _data = &serverData.Characters;
    _localData = &localData.Characters;
    auto& local = _localData->Characters;
    const auto before = local.size();
    local.erase(std::remove_if(local.begin(), local.end(),
                               [this](const LocalCharacter& entry) {
                                   return Find(_data->Characters, entry.Id) == nullptr;
                               }),
                local.end());
    if (local.size() != before) PlayerController().SaveData();
}

void CharactersController::Clear() {}

void CharactersController::Dispose() { Clear(); }

// Returns copies, so changes to them don't reach the player's data. GetCharacter gives access to
// the stored card.
std::vector<CharactersController::Character> CharactersController::GetBattleItems() const {
    std::vector<Character> cards;
    for (const auto& card : _data->Characters)
        if (card.State == ECharState::Battle) cards.push_back(card);
    return cards;
}

// Filters by rarity alone: cards in battle, recovery or modification are included too.
std::vector<CharactersController::Character> CharactersController::GetCollectionByRarity(
    ECharacterRarityType rarity) const {
    std::vector<Character> cards;
    for (const auto& card : _data->Characters)
        if (card.GetRarity() == rarity) cards.push_back(card);
    return cards;
}

CharactersController::Character* CharactersController::GetCharacter(const std::string& id) {
    return Find(_data->Characters, id);
}

CharactersController::Character* CharactersController::GetBurnCharacter(const std::string& id) {
    return Find(_data->BurnCharacters, id);
}

CharactersController::Character* CharactersController::GetSelectedCharacter(const std::string& id) {
    return Find(_data->SelectCharacters, id);
}

// With createNew, a missing entry is appended and saved at once, so the result is never null. The
// append may move the other entries, so pointers from earlier calls must not be used after it.
CharactersController::LocalCharacter* CharactersController::GetLocalCharacter(const std::string& id,
                                                                              bool createNew) {
    if (LocalCharacter* entry = Find(_localData->Characters, id)) return entry;
    if (!createNew) return nullptr;
    LocalCharacter entry;
    entry.Id = id;
    _localData->Characters.push_back(std::move(entry));
    PlayerController().SaveData();
    return &_localData->Characters.back();
}

bool CharactersController::HasNeedApplyUpItem() const {
    return std::any_of(_localData->Characters.begin(), _localData->Characters.end(),
                       [](const LocalCharacter& entry) { return entry.NeedApplyUp; });
}

std::int32_t CharactersController::GetModifyRemainingTime(const std::string& id) {
    const Character* card = GetCharacter(id);
    return card != nullptr ? card->GetModifyRemainingTime() : 0;
}

std::int32_t CharactersController::GetBattleRemainingTime(const std::string& id) {
    const Character* card = GetCharacter(id);
    return card != nullptr ? card->GetBattleRemainingTime() : 0;
}

std::int32_t CharactersController::GetRecoveryRemainingTime(const std::string& id) {
    const Character* card = GetCharacter(id);
    return card != nullptr ? card->GetRecoveryRemainingTime() : 0;
}

void CharactersController::AddCharacter(const ResponseChar& card, bool wasBurn) {
    Character character;
    character.LoadFromServer(card);
    AddCharacter(std::move(character), wasBurn, EDropPlace::None);
}

// Routes a card by its state: Temp cards go to the burn list, all others to the main list. wasBurn
// marks a card that the player already had in the burn list, and suppresses the new-card event.
void CharactersController::AddCharacter(Character card, bool wasBurn, EDropPlace place) {
    if (!wasBurn)
        LogEvent(GetNewCharEvent(&card, PlaceName(place), &PlayerController(), _settings.get()));
    if (card.State == ECharState::Temp) {
        if (GetBurnCharacter(card.Id) == nullptr) {
            card.IsNew = true;
            _data->BurnCharacters.push_back(card);
            DispatchInternalDataChanged();
            // Passes the stored copy, not the parameter, so listeners get the card that later
            // lookups return.
            OnAddBurnCharacter.Raise(_data->BurnCharacters.back());
        }
        LogEvent(CharBurningEvent(CharBurningStatus::Start, &card, &PlayerController(),
                                  _settings.get()));
        return;
    }
    // A card already in the main list keeps its stored state; the incoming copy is dropped without
    // a change event.
    if (GetCharacter(card.Id) != nullptr) return;
    card.IsNew = true;
    _data->Characters.push_back(std::move(card));
    DispatchInternalDataChanged();
}

// Puts the card in the collection whatever state it arrives in, so it can't take the burn route of
// AddCharacter. Its event carries a fixed place name instead of one from PlaceName.
void CharactersController::AddCollectionCharacter(Character card) {
    if (GetCharacter(card.Id) == nullptr) {
        card.State = ECharState::Collection;
        card.IsNew = true;
        _data->Characters.push_back(card);
        DispatchInternalDataChanged();
    }
    LogEvent(GetNewCharEvent(&card, "tutorial_step_1", &PlayerController(), _settings.get()));
}

// Clears the id from three places: the main list, the local record and the burn list. Each is
// independent, so a card that is in only one of them is still removed.
void CharactersController::RemoveCharacter(const std::string& id) {
    // The id may belong to a card of the lists, which the removal destroys.
    const std::string cardId = id;
    if (Erase(_data->Characters, cardId)) DispatchInternalDataChanged();
    if (Erase(_localData->Characters, cardId)) PlayerController().SaveData();
    if (const Character* burning = GetBurnCharacter(cardId)) {
        // The event below needs the card after it has left the list, so a copy is kept.
        const Character card = *burning;
        Erase(_data->BurnCharacters, cardId);
        DispatchInternalDataChanged();
        LogEvent(CharBurningEvent(CharBurningStatus::Delete, &card, &PlayerController(),
                                  _settings.get()));
    }
}

void CharactersController::RemoveCharacter(const Character& card) { RemoveCharacter(card.Id); }

// Listeners of OnRemoveBurnCharacter run after the removal and can no longer find the card in the
// burn list. An unknown id raises nothing and returns false.
bool CharactersController::RemoveBurnCharacter(const std::string& id) {
    const std::string cardId = id;
    if (!Erase(_data->BurnCharacters, cardId)) return false;
    OnRemoveBurnCharacter.Raise(cardId);
    DispatchInternalDataChanged();
    return true;
}

// The card stays in the burn list while listeners run and the event is logged, because both may
// need to look it up. The removal therefore comes last.
void CharactersController::CharacterBurned(const std::string& id) {
    const std::string cardId = id;
    OnCharacterBurned.Raise(cardId);
    LogEvent(CharBurningEvent(CharBurningStatus::Finish, GetBurnCharacter(cardId),
                              &PlayerController(), _settings.get()));
    RemoveBurnCharacter(cardId);
}

void CharactersController::MoveBurnCharacterToCollection(const std::string& id) {
    const Character* burning = GetBurnCharacter(id);
    if (burning == nullptr) {
        Debug::LogError("Character id=" + id + " not found in burned!");
        return;
    }
    Character card = *burning;
    Erase(_data->BurnCharacters, card.Id);
    // AddCharacter would put a card still marked Temp straight back into the burn list, so the
    // state changes first. Passing true for wasBurn keeps it from being logged as new.
    card.State = ECharState::Collection;
    AddCharacter(std::move(card), true, EDropPlace::None);
}

// Sets the card's timer from its rarity: at server time 1000 with a duration of 600, the stamp is
// 1600. The chosen mods wait in PendingGeneration until ApplyGenerationChange clears it.
void CharactersController::StartModify(const std::string& id,
                                       const std::vector<std::int32_t>& mods) {
    Character* card = GetCharacter(id);
    if (card == nullptr) return;
    card->State = ECharState::Modification;
    card->StateCompleteStamp = TimeUtil::GetCachedServerTime() + ModificationDuration(*card);
    Character::Generation pending;
    pending.Mods = mods;
    card->PendingGeneration = std::move(pending);
    PlayerController().AddModificationCount();
    RaiseChanged(card->Id);
}

void CharactersController::EndModification(const ResponseEvent* e) {
    ApplyGenerationChange(e, GenerationChange::Modification);
}

void CharactersController::ManualSwitchGeneration(const ResponseEvent* e) {
    ApplyGenerationChange(e, GenerationChange::ManualSwitch);
}

// Shared by the finished modification and the manual switch. The event lists the card before the
// change first and after it second; the second one is loaded into the stored card, and the first
// supplies the old generation for the local record. Bad events and unknown cards are logged and
// change nothing.
void CharactersController::ApplyGenerationChange(const ResponseEvent* e, GenerationChange change) {
    if (e == nullptr) {
        Debug::LogError("(ResponseEvent)Data is null");
        return;
    }
    if (!e->cards || e->cards->empty()) {
        Debug::LogError("cards = null or empty");
        return;
    }
    // Without the card after the change there is nothing to apply.
    if (e->cards->size() < 2) {
        Debug::LogError("cards must hold the card before and after the change");
        return;
    }
    const ResponseChar& before = (*e->cards)[0];
    const ResponseChar& after = (*e->cards)[1];
    Character* card = GetCharacter(after.id);
    if (card == nullptr) {
        Debug::LogWarning("Character id=" + after.id + " not found in user characters!");
        return;
    }
    const std::string id = card->Id;
    card->LoadFromServer(after);
    // Cleared after the load, so that neither the pending mods nor a timer outlive the change,
    // whatever the server's card brought in.
    card->PendingGeneration.reset();
    card->StateCompleteStamp = 0;
    // A manual switch keeps the battle streak; a modification starts it again from 0.
    if (change == GenerationChange::Modification) card->BattleStreak = 0;
    LocalCharacter* local = GetLocalCharacter(id, true);
    // NeedApplyUp is what HasNeedApplyUpItem looks for, and it stays set until ApplyModification
    // clears it. A manual switch sets NeedUpdate instead and so isn't reported there.
    if (change == GenerationChange::Modification)
        local->NeedApplyUp = true;
    else
        local->NeedUpdate = true;
    local->OldGeneration = {before.currentGeneration.id, before.currentGeneration.image};
    // Raised once the card and its local entry are both complete, so listeners can read the old
    // and the new generation together.
    RaiseChanged(id);
    PlayerController().SaveData();
}

// Ends what EndModification began: forgets the old generation and clears the flag. The card itself
// isn't touched, and a missing local entry is created.
void CharactersController::ApplyModification(const std::string& id) {
    const std::string cardId = id;
    LocalCharacter* local = GetLocalCharacter(cardId, true);
    local->OldGeneration = {};
    local->NeedApplyUp = false;
    RaiseChanged(cardId);
    PlayerController().SaveData();
}

void CharactersController::StartBattleSearch(const std::string& id, const std::string& battleId,
                                             std::int32_t selectedArenaId) {
    Character* card = GetCharacter(id);
    if (card == nullptr) {
        Debug::LogError("Character id=" + id + " not found in user characters!");
        return;
    }
    const std::string cardId = card->Id;
    card->BattleId = battleId;
    card->State = ECharState::Battle;
    // During the search no end time is known, so the stamp is 0. FightStarted sets it when the
    // fight begins.
    card->StateCompleteStamp = 0;
    LocalCharacter* local = GetLocalCharacter(cardId, true);
    local->BattleSearchStartTime = TimeUtil::GetCachedServerTime();
    local->SelectedArenaId = selectedArenaId;
    // EndBattle resets SelectedArenaId to -1 but leaves this field, so the last choice survives
    // the battle.
    local->LastSelectedArenaId = selectedArenaId;
    RaiseChanged(cardId);
    PlayerController().SaveData();
}

void CharactersController::CancelBattleSearch(const std::string& id) {
    Character* card = GetCharacter(id);
    // A search can be cancelled only while the card has no battle id. Once StartBattleSearch has
    // stored a non-empty one, this call does nothing.
    if (card == nullptr || card->State != ECharState::Battle || !card->BattleId.empty()) return;
    const std::string cardId = card->Id;
    card->State = ECharState::Collection;
    card->StateCompleteStamp = 0;
    RaiseChanged(cardId);
    PlayerController().SaveData();
}

// Sets state and timer only. Both callers fill in the local entry first and then raise the events
// and save, so listeners don't see a half-started battle.
CharactersController::Character* CharactersController::FightStarted(const std::string& id,
                                                                    std::int32_t duration) {
    Character* card = GetCharacter(id);
    if (card == nullptr) return nullptr;
    card->State = ECharState::Battle;
    card->StateCompleteStamp = TimeUtil::GetCachedServerTime() + duration;
    return card;
}

CharactersController::Character* CharactersController::StartBattle(const std::string& id,
                                                                   const ResponseBattle& battle) {
    Character* card = FightStarted(id, ClientDurations().battle);
    if (card == nullptr) return nullptr;
    const std::string cardId = card->Id;
    LocalCharacter* local = GetLocalCharacter(cardId, true);
    local->BattleSearchStartTime = 0;
    local->SelectedArenaId = battle.arenaId;
    local->LastSelectedArenaId = battle.arenaId;
    PlayerController().AddBattleCount();
    RaiseChanged(cardId);
    PlayerController().SaveData();
    // Listeners of the events above may have added or removed cards, so the earlier pointer can't
    // be relied on and the card is looked up again.
    card = GetCharacter(cardId);
    LogEvent(BattleEvent(BattleStatus::Start, card,
                         BattleType(battle.battleType == "user", battle.arenaId), nullptr,
                         &PlayerController(), _settings.get()));
    return card;
}

// Unlike StartBattle, this counts no battle, leaves LastSelectedArenaId alone and logs the
// opponent as "fake" in every case.
CharactersController::Character* CharactersController::StartBattleTutorial(
    const std::string& id, const ArenaLibItem& arena) {
    Character* card = FightStarted(id, ClientDurations().battleTutorial);
    if (card == nullptr) return nullptr;
    const std::string cardId = card->Id;
    LocalCharacter* local = GetLocalCharacter(cardId, true);
    local->BattleSearchStartTime = 0;
    local->SelectedArenaId = arena.id;
    RaiseChanged(cardId);
    PlayerController().SaveData();
    card = GetCharacter(cardId);
    LogEvent(BattleEvent(BattleStatus::Start, card, BattleType(false, arena.id), nullptr,
                         &PlayerController(), _settings.get()));
    return card;
}

// Handles each of the event's cards that the player owns and skips the others, so an opponent's
// card in the same event does no harm.
void CharactersController::EndBattle(const ResponseEvent& e) {
    if (!e.cards) return;
    const std::int32_t recovery = ClientDurations().recovery;
    const std::string battleType = BattleType(e.battleType == "user", e.arenaId);
    for (const ResponseChar& eventCard : *e.cards) {
        Character* card = GetCharacter(eventCard.id);
        if (card == nullptr) continue;
        const std::string cardId = card->Id;
        card->State = ECharState::Recovery;
        // Recovery counts from the planned end of the battle, not from the moment the event is
        // handled. With a battle end of 5300 and a recovery of 600, the card is ready at 5900 even
        // if the event is handled at 5400.
        card->StateCompleteStamp += recovery;
        card->BattleStreak += 1;
        LocalCharacter* local = GetLocalCharacter(cardId, true);
        local->BattleSearchStartTime = 0;
        local->SelectedArenaId = -1;
        // Any card whose id isn't the winner's counts as failed, also when the event names no
        // winner.
        const auto status = e.winner == cardId ? BattleStatus::Complete : BattleStatus::Failed;
        LogEvent(BattleEvent(status, GetCharacter(cardId), battleType, &e, &PlayerController(),
                             _settings.get()));
        RaiseChanged(cardId);
        PlayerController().SaveData();
    }
}

// Skips recovery: the card returns straight to the collection, and its streak doesn't change.
void CharactersController::EndBattleTutorial(const std::string& id) {
    Character* card = GetCharacter(id);
    if (card == nullptr) return;
    const std::string cardId = card->Id;
    card->State = ECharState::Collection;
    card->StateCompleteStamp = 0;
    GetLocalCharacter(cardId, true)->SelectedArenaId = -1;
    RaiseChanged(cardId);
    PlayerController().SaveData();
}

void CharactersController::RecoveryDone(const ResponseEvent& e) {
    // An empty target is treated as a broken response and throws, while an id the player doesn't
    // own is ignored.
    if (e.targetId.empty())
        throw std::invalid_argument(
            "CharactersController-RecoveryDone response targetId must not be Null or Empty");
    Character* card = GetCharacter(e.targetId);
    if (card == nullptr) return;
    card->State = ECharState::Collection;
    card->StateCompleteStamp = 0;
    RaiseChanged(card->Id);
}

void CharactersController::EndDestroy(const std::string& id) {
    if (GetCharacter(id) == nullptr && GetBurnCharacter(id) == nullptr) return;
    RemoveCharacter(id);
    DispatchInternalDataChanged();
}

// Adds experience and raises the level by at most one per call. If the next level needs 100, a
// card with 80 that gains 50 goes up one level and keeps 30. When no next level is found, the
// experience just accumulates.
void CharactersController::AddXp(const std::string& id, std::int32_t count) {
    Character* card = GetCharacter(id);
    if (card == nullptr) return;
    CharLevelLibrary* levels = CharLevelLibrary::Instance();
    const CharLevelLibItem* next = levels != nullptr ? levels->GetNext(card->Level) : nullptr;
    // Summed in 64 bits, so that the addition can't overflow before the comparison.
    const std::int64_t total = static_cast<std::int64_t>(card->Xp) + count;
    if (next != nullptr && total >= next->xp) {
        card->Level += 1;
        card->Xp = static_cast<std::int32_t>(total - next->xp);
        PlayerController().SetMaxCharLevel(card->Level);
    } else {
        card->Xp = static_cast<std::int32_t>(total);
    }
    RaiseChanged(card->Id);
}

// Sets only the flag; level and experience are changed in AddXp. The general data change isn't
// dispatched here, only the card's own event.
void CharactersController::LevelUp(const ResponseChar& card) {
    Character* character = GetCharacter(card.id);
    if (character == nullptr) return;
    character->IsLevelUp = true;
    OnCharacterDataChanged.Raise(character->Id);
}

void CharactersController::DispatchDataChanged(const std::string& id) {
    OnCharacterDataChanged.Raise(id);
}

// Builds names such as "real_Power" or "fake_Fear". An unknown arena or arena type leaves the bare
// "real" or "fake" and logs a warning, so an analytics label can't stop a battle from starting or
// ending.
std::string CharactersController::BattleType(bool againstUser, std::int32_t arenaId) {
    std::string type = againstUser ? "real" : "fake";
    ArenaLibrary* arenas = ArenaLibrary::Instance();
    const ArenaLibItem* arena = arenas != nullptr ? arenas->GetItem(arenaId) : nullptr;
    if (arena == nullptr) {
        Debug::LogWarning("CharactersController: no arena with id " + std::to_string(arenaId));
        return type;
    }
    try {
        return type + "_" + ArenaTypeName(arena->Type());
    } catch (const std::invalid_argument&) {
        Debug::LogWarning("CharactersController: arena " + std::to_string(arenaId) +
                          " has an unknown type \"" + arena->type + "\"");
        return type;
    }
}

// Callers may pass the Id of a stored card. A listener that removes that card would destroy the
// string before the later listeners read it, hence the copy.
void CharactersController::RaiseChanged(const std::string& id) {
    const std::string cardId = id;
    OnCharacterDataChanged.Raise(cardId);
    DispatchInternalDataChanged();
}

void CharactersController::LogEvent(const AnalyticsEvent& analyticsEvent) const {
    // Without an analytics service events are dropped silently, so callers needn't check for one.
    if (_analytics) _analytics->LogEvent(analyticsEvent);
}

}  // namespace kestrune
