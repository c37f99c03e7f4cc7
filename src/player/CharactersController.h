#pragma once

#include "content/library/ECharacterRarityType.h"
#include "core/types/Event.h"
#include "player/CharactersData.h"
#include "player/Controller.h"
#include "player/LocalData.h"
#include "server/game/EDropPlace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestrune {

class AnalyticsEvent;
class AnalyticsService;
class ArenaLibItem;
class SettingsController;
struct ResponseBattle;
struct ResponseChar;
struct ResponseEvent;

// The player's cards on the client: the collection, the burning cards and the cards offered for a
// choice (the server record's own lists, held by reference), the client-only flags of each card
// and the card state machine that battles, recovery, modification and destruction drive. The
// server decides every outcome; this applies the transitions that requests and server events
// announce and stamps the timers on the server clock. Main thread only; events are raised
// synchronously.
class CharactersController final : public Controller {
public:
    using Character = CharactersData::Character;
    using LocalCharacter = CharactersLocalData::Character;

    // Throws std::invalid_argument without a player controller.
    CharactersController(std::shared_ptr<kestrune::PlayerController> player,
                         std::shared_ptr<AnalyticsService> analytics,
                         std::shared_ptr<SettingsController> settings);

    // One card's state or flags changed.
    vornhald::Event<const std::string&> OnCharacterDataChanged;
    // A burning card expired; raised before it leaves the list.
    vornhald::Event<const std::string&> OnCharacterBurned;
    vornhald::Event<const Character&> OnAddBurnCharacter;
    // A card left the burning list through RemoveBurnCharacter.
    vornhald::Event<const std::string&> OnRemoveBurnCharacter;

    // Takes the two lists and drops the local entries of cards no longer in the collection.
    void Load(ServerData& serverData, LocalData& localData) override;
    void Clear() override;
    void Dispose() override;

    std::vector<Character>& GetCollectionItems() { return _data->Characters; }
    std::vector<Character>& GetBurnItems() { return _data->BurnCharacters; }
    std::vector<Character>& GetSelectedItems() { return _data->SelectCharacters; }
    // Copies of the collection cards in state Battle, searching ones included.
    std::vector<Character> GetBattleItems() const;
    // Copies of the collection cards of that rarity (a card unknown to the library is Common).
    std::vector<Character> GetCollectionByRarity(ECharacterRarityType rarity) const;
    std::int32_t GetSelectedExpireStamp() const { return _data->SelectedExpiredStamp; }

    // The card of that list, or null. The pointer lasts until the list changes.
    Character* GetCharacter(const std::string& id);
    Character* GetBurnCharacter(const std::string& id);
    Character* GetSelectedCharacter(const std::string& id);
    // The local entry, or null; with createNew a missing entry is appended and saved.
    LocalCharacter* GetLocalCharacter(const std::string& id, bool createNew);
    bool HasNeedApplyUpItem() const;

    // The collection card's remaining time in that state, 0 otherwise or without the card.
    std::int32_t GetModifyRemainingTime(const std::string& id);
    std::int32_t GetBattleRemainingTime(const std::string& id);
    std::int32_t GetRecoveryRemainingTime(const std::string& id);

    void AddCharacter(const ResponseChar& card, bool wasBurn);
    // A card in state Temp goes to the burning list, any other to the collection; a card already
    // there stays as it is. Unless wasBurn the arrival is logged with the place.
    void AddCharacter(Character card, bool wasBurn, EDropPlace place);
    // The first-run choice: the card joins the collection in state Collection.
    void AddCollectionCharacter(Character card);
    // From the collection (with its local entry) and from the burning list.
    void RemoveCharacter(const std::string& id);
    void RemoveCharacter(const Character& card);
    // False when the card is not burning.
    bool RemoveBurnCharacter(const std::string& id);
    void CharacterBurned(const std::string& id);
    void MoveBurnCharacterToCollection(const std::string& id);

    void StartModify(const std::string& id, const std::vector<std::int32_t>& mods);
    // The event's cards: the card before the change, then after it.
    void EndModification(const ResponseEvent* e);
    void ManualSwitchGeneration(const ResponseEvent* e);
    void ApplyModification(const std::string& id);

    void StartBattleSearch(const std::string& id, const std::string& battleId,
                           std::int32_t selectedArenaId);
    // A search whose battle the server never made: the card goes back to the collection.
    // Nothing happens to a card that is not searching (one whose battle exists already).
    void CancelBattleSearch(const std::string& id);
    // The card, or null when the collection lacks it.
    Character* StartBattle(const std::string& id, const ResponseBattle& battle);
    Character* StartBattleTutorial(const std::string& id, const ArenaLibItem& arena);
    void EndBattle(const ResponseEvent& e);
    void EndBattleTutorial(const std::string& id);
    // Throws std::invalid_argument for an empty target id.
    void RecoveryDone(const ResponseEvent& e);
    void EndDestroy(const std::string& id);

    // At most one level per call; the surplus stays as experience.
    void AddXp(const std::string& id, std::int32_t count);
    void LevelUp(const ResponseChar& card);
    void DispatchDataChanged(const std::string& id);

    // "real" or "fake", an underscore and the arena type's name.
    static std::string BattleType(bool againstUser, std::int32_t arenaId);

private:
    enum class GenerationChange { Modification, ManualSwitch };

    void ApplyGenerationChange(const ResponseEvent* e, GenerationChange change);
    Character* FightStarted(const std::string& id, std::int32_t duration);
    void RaiseChanged(const std::string& id);
    void LogEvent(const AnalyticsEvent& analyticsEvent) const;

    std::shared_ptr<AnalyticsService> _analytics;
    std::shared_ptr<SettingsController> _settings;
    CharactersData* _data = nullptr;
    CharactersLocalData* _localData = nullptr;
};

}  // namespace kestrune
