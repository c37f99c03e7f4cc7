#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/library/ECharacterRarityType.h"
#include "platform/json/Fields.h"
#include "server/responses/ECharState.h"

namespace kestrune {

struct ResponseChar;

// The player's cards: the collection, the burning cards and the cards offered for a choice.
class CharactersData {
public:
    class Character {
    public:
        // One look of the card with its modifiers.
        struct Generation {
            std::string Id;
            std::string Image;
            // Modifier ids applied.
            std::vector<std::int32_t> Mods;
            std::int32_t RegenerationCount = 0;
        };

        std::int32_t UserId = 0;
        // The key.
        std::string Id;
        // Character library record id.
        std::int32_t LibId = 0;
        std::string Name;
        std::int32_t Age = 0;
        std::int32_t Level = 0;
        std::int32_t Xp = 0;
        ECharState State = ECharState::Unused;
        // Server seconds at which the current state ends.
        std::int32_t StateCompleteStamp = 0;
        std::optional<Generation> CurrentGeneration;
        std::optional<Generation> PendingGeneration;
        // Generation ids of the card's history.
        std::vector<std::string> Generations;
        std::string BaseImage;
        std::int32_t Win = 0;
        std::int32_t Lose = 0;
        std::int32_t BattleStreak = 0;
        std::string BattleId;
        std::int32_t DropStamp = 0;
        // For this session only.
        bool IsNew = false;
        bool IsLevelUp = false;
        bool IsSaveBurningCardOfferActive = false;

        // Fills the card from the server's record. A generation the server did not send (or
        // sent with an empty id) keeps the stored one.
        void LoadFromServer(const ResponseChar& card);

        // Seconds left in the state, 0 in any other state; negative once the stamp passed.
        std::int32_t GetModifyRemainingTime() const;
        // On the clock without the administrator's time shift.
        std::int32_t GetBurnRemainingTime() const;
        std::int32_t GetBattleRemainingTime() const;
        std::int32_t GetRecoveryRemainingTime() const;
        // The rarity of the character record; Common (with a warning) when the library has none.
        ECharacterRarityType GetRarity() const;
    };

    std::vector<Character> Characters;
    // Burning (temporary) cards.
    std::vector<Character> BurnCharacters;
    // For this session only.
    std::vector<Character> SelectCharacters;
    // Server seconds at which the current choice ends.
    std::int32_t SelectedExpiredStamp = 0;
};

JSON_FIELDS(CharactersData::Character::Generation, Id, Image, Mods, RegenerationCount)
JSON_FIELDS(CharactersData::Character, UserId, Id, LibId, Name, Age, Level, Xp, State,
            StateCompleteStamp, CurrentGeneration, PendingGeneration, Generations, BaseImage, Win,
            Lose, BattleStreak, BattleId, DropStamp)
JSON_FIELDS(CharactersData, Characters, BurnCharacters, SelectedExpiredStamp)

}  // namespace kestrune
