/*
 * Copies a server card record into the player's card and answers questions about the card that
 * depend on the clock or the library. Loading overwrites the plain fields, while generations and
 * history change only when the server sent them. The timers read State and StateCompleteStamp
 * together, so code that changes one must keep the other in step.
 */
#include "player/CharactersData.h"

#include <fmt/format.h>

#include "content/library/CharacterLibrary.h"
#include "core/logging/Debug.h"
#include "server/game/TimeUtil.h"
#include "server/responses/ResponseChar.h"

namespace kestrune {

namespace {

using Debug = vornhald::debugging::Debug;

CharactersData::Character::Generation FromServer(const ResponseGeneration& generation,
                                                 bool withId) {
    CharactersData::Character::Generation result;
    // Without withId the result's Id stays empty, which is how a pending generation is stored.
    if (withId) result.Id = generation.id;
    result.Image = generation.image;
    result.Mods = generation.modifiers.value_or(std::vector<std::int32_t>{});
    result.RegenerationCount = generation.regenerationCount;
    return result;
}

}  // namespace

void CharactersData::Character::LoadFromServer(const ResponseChar& card) {
    UserId = card.userId;
    // A zero user id is only logged; the rest of the record is still loaded.
    if (UserId == 0) Debug::LogError("CharactersData :: userId is 0");
    Id = card.id;
    LibId = card.libId;
    Level = card.level;
    Xp = card.xp;
    State = static_cast<ECharState>(card.state);
    StateCompleteStamp = card.stateCompleteStamp;
    if (!card.currentGeneration.id.empty()) {
        CurrentGeneration = FromServer(card.currentGeneration, true);
    }
    if (!card.pendingGeneration.id.empty()) {
        PendingGeneration = FromServer(card.pendingGeneration, false);
    }
    // An omitted history leaves the stored ids in place; an empty list that was sent clears them.
    if (card.generations) Generations = *card.generations;
    BaseImage = card.baseImage;
    BattleId = card.battleId;
    DropStamp = card.dropStamp;
    Win = card.win;
    Lose = card.lost;
    Name = card.name;
    Age = card.age;
    BattleStreak = card.battleStreak;
}

std::int32_t CharactersData::Character::GetModifyRemainingTime() const {
    if (State != ECharState::Modification) return 0;
    // With a stamp of 1000 and a clock at 940 this gives 60; at 1010 it gives -10.
    return StateCompleteStamp - TimeUtil::GetCachedServerTime();
}

std::int32_t CharactersData::Character::GetBurnRemainingTime() const {
    if (State != ECharState::Temp) return 0;
    return StateCompleteStamp - TimeUtil::GetCachedServerTimeWithoutHackTime();
}

std::int32_t CharactersData::Character::GetBattleRemainingTime() const {
    if (State != ECharState::Battle) return 0;
    return StateCompleteStamp - TimeUtil::GetCachedServerTime();
}

std::int32_t CharactersData::Character::GetRecoveryRemainingTime() const {
    if (State != ECharState::Recovery) return 0;
    return StateCompleteStamp - TimeUtil::GetCachedServerTime();
}

ECharacterRarityType CharactersData::Character::GetRarity() const {
    CharacterLibrary* library = CharacterLibrary::Instance();
    const CharacterLibItem* item = library != nullptr ? library->GetItem(LibId) : nullptr;
    // A missing library instance ends here as well as an unknown LibId, so callers get a rarity in
    // either case.
    if (item == nullptr) {
        Debug::LogWarning(fmt::format("character with id = {0} does not exist", LibId));
        return ECharacterRarityType::Common;
    }
    return item->Rarity();
}

}  // namespace kestrune
