#pragma once

#include "content/library/BossLibItem.h"
#include "core/types/Event.h"
#include "player/CharactersData.h"
#include "player/Controller.h"
#include "player/IDungeonController.h"
#include "server/responses/UserDungeonItemResponse.h"
#include "ui/collection/ICollectionDungeons.h"
#include "ui/dungeons/IDungeonCheats.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrune {
class CharactersController;
class Drops;
class LocalData;
class ServerData;
struct DungeonLocalData;
}  // namespace kestrune

namespace kestrune::ui {

class IDungeonRequests;

// The dungeon mode: the player's progress per dungeon as the server sends it, the boss battle
// simulated here round by round, the modifier count per card that scales its dungeon attack,
// and the rest records of the cards that fought (device clock). The server hears only of won
// fights. Request callbacks run only on success. Main thread only; events are raised
// synchronously.
class DungeonController final : public Controller,
                                public IDungeonController,
                                public ICollectionDungeons,
                                public IDungeonCheats {
public:
    using Character = CharactersData::Character;

    // One boss fight, owned by the controller and dropped when the fight ends.
    struct CurrentBattleData {
        // One card of the deck.
        struct DeckCharacter {
            CharactersData::Character Character;
            // Fixed when the card enters the deck.
            std::int32_t Attack = 0;
            std::int32_t Hp = 0;
            // The card views keep these two: attacked in this cycle; hp is 0.
            bool IsWaiting = false;
            bool IsDead = false;
        };

        std::int32_t DungeonId = 0;
        std::shared_ptr<BossLibItem> BossLib;
        // In the order the cards were added.
        std::vector<DeckCharacter> Deck;
        // False while the deck is chosen; only a started battle sends its cards to rest.
        bool IsStarted = false;
        // Never below 0.
        std::int32_t BossHp = 0;
        // The attacks still to come this pass, in shuffled order.
        std::deque<BossLibItem::AttackData> BossAttacks;
        // What the boss answers with this round; none for a boss without attacks.
        std::optional<BossLibItem::AttackData> CurrentBossAttack;
        std::int32_t Revives = 0;
    };
    using DeckCharacter = CurrentBattleData::DeckCharacter;

    // Throws std::invalid_argument without a player controller, collection or requests.
    DungeonController(std::shared_ptr<kestrune::PlayerController> player,
                      std::shared_ptr<CharactersController> charactersController,
                      std::shared_ptr<IDungeonRequests> requests);
    ~DungeonController() override;

    // Raised when the progress list of "dungeon.get" has arrived.
    vornhald::Event<>& OnDungeonsInfoGet() override { return _onDungeonsInfoGet; }
    // The modifier count of that card has arrived.
    vornhald::Event<const std::string&> OnModsCountGet;

    // The battle being prepared or fought; null when none.
    std::unique_ptr<CurrentBattleData> CurrentBattle;

    // Binds the local record's dungeon part.
    void Load(ServerData& serverData, LocalData& localData) override;
    // Forgets the rest records and the battle, and saves.
    void Clear() override;
    // At the end of the session: drops the battle and the listeners. The rest records stay in the
    // player's record: a card that fought rests across a reload and the next start.
    void Dispose() override;

    // Progress.
    void GetDungeonsInfo() override;
    void StartDungeon(std::int32_t dungeonId, std::function<void()> onDone);
    // Merges newer records into the list by id (new ones appended); with updateAll the records
    // missing from newInfos are dropped.
    void UpdateDungeonInfo(const std::vector<UserDungeonItemResponse>& newInfos,
                           bool updateAll) override;
    // Null without a record. The pointer lasts until the list changes.
    UserDungeonItemResponse* GetDungeonInfo(std::int32_t id);
    // Index into the dungeon's bosses of the one to fight now; the boss count once all are
    // beaten.
    std::int32_t GetAvailableBossIndex(std::int32_t dungeonId);
    // Claims the final reward once every boss is beaten: (true, reward) after the answer;
    // (false, none) at once otherwise, and after a failed answer.
    void CheckDungeonComplete(std::int32_t dungeonId,
                              std::function<void(bool, const Drops*)> onDone);
    bool DungeonsInfoGetDone() const override { return _dungeonsInfoGetDone; }
    const std::vector<UserDungeonItemResponse>& DungeonsInfo() const;

    // Modifier counts.
    void GetCharsModsCount(std::function<void()> onDone) override;
    void AddModsToChar(const std::string& charId, std::int32_t modsCount) override;

    // Battle set-up.
    void CreateBattle(std::int32_t dungeonId, std::int32_t bossId);
    // The battle's deck; empty without a battle.
    std::vector<DeckCharacter>& GetDeck();
    bool InDeck(const std::string& cardId) const;
    void AddToDeck(const Character& character);
    void RemoveFromDeck(const Character& character);
    DeckCharacter GetDeckCharacter(const Character& character, std::int32_t dungeonId) const;

    // Values.
    std::int32_t GetMaxCharacterHp(const Character& character) const;
    std::int32_t GetCharacterAttackValue(const Character& character, std::int32_t dungeonId,
                                         bool needLog) const;
    // The factor of `firstElementId` against `secondElementId`; 0 when the library lacks it.
    float GetElementsBattleFactor(std::int32_t firstElementId, std::int32_t secondElementId) const;
    // The card's hit on the boss against the current boss attack.
    std::int32_t GetCardAttackFullValue(const DeckCharacter& card) const;
    // The first card, neither waiting nor dead, with the strictly best hit above 0; or null.
    const DeckCharacter* GetMostEffectiveCard() const;
    // -1 when the dungeon does not list the battle's boss.
    std::int32_t GetBossIndex(std::int32_t dungeonId) const;
    std::int32_t GetAttempt() const;

    // Rounds, in the order the battle screen calls them.
    void StartBattle();
    void CardAttack(const DeckCharacter& card);
    void BossAttack(const Character& character);
    void ChangeCharacterHp(const Character& character, std::int32_t value);
    // 1 won, -1 lost, 0 the fight goes on.
    std::int32_t CheckBattleResult() const;
    void NewRound();
    void GetBossAttackFromQueue();
    void CreateNewBossAttackQueue();

    // Ending.
    // Reports the won fight; onDone hears the boss's drops, onFailed a failed or refused report
    // (the league's time may be over).
    void BossComplete(std::int32_t dungeonId, std::int32_t bossIndex,
                      std::function<void(const Drops&)> onDone, std::function<void()> onFailed);
    void WinBattle();
    void LoseBattle();
    // The paid replay after a loss: full hp again, a new attack queue, one more revive.
    void RestartBattle();
    // A started battle sends every deck card to rest; the battle is dropped.
    void CancelBattle();

    // Rest records: the device-clock second at which the card's rest ends, 0 when it rests not
    // (an expired record is removed).
    std::int32_t GetCharacterRestTime(const std::string& characterId);
    void ForceRecoveryCharacter(const Character& character);

    // Debug cheats.
    void KillAllCards() override;
    void HackWin() override;

private:
    // The element id of the card, or none.
    static std::optional<std::int32_t> ElementOf(const Character& character);
    DeckCharacter* FindDeckCharacter(const std::string& cardId);

    std::shared_ptr<CharactersController> _charactersController;
    std::shared_ptr<IDungeonRequests> _requests;
    DungeonLocalData* _localData = nullptr;
    std::map<std::string, std::int32_t> _charsModsCount;
    vornhald::Event<> _onDungeonsInfoGet;
    bool _dungeonsInfoGetDone = false;
    bool _hackWin = false;
    std::vector<DeckCharacter> _noDeck;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace kestrune::ui
