/*
 * Builds a "share_button" record for a card that comes in one of two shapes, the player's own
 * character or a server response. Each constructor lets Begin set the keys common to both, then
 * adds the card's library, generation and battle ids from its own field names. Both must write the
 * same keys, so a key added to one belongs in the other.
 */
#pragma once

#include "app/analytics/MetaEvent.h"
#include "server/responses/ResponseChar.h"

#include <string>

namespace kestrune {

// The share button of a card (from the collection or a server card record) was used.
class ShareButtonEvent : public MetaEvent {
public:
    ShareButtonEvent(const std::string& place, const std::string& status,
                     const CharactersData::Character& character,
                     const PlayerController* playerController,
                     const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Begin(place, status, character.Id);
        Set("char_id", character.LibId);
        // The generation is tested first here because it may be absent; the key is then set to a
        // default-constructed value. In the response the generation is a plain member and needs no
        // test.
        Set("generation_id", character.CurrentGeneration
                                 ? json::Value(character.CurrentGeneration->Id)
                                 : json::Value());
        Set("battle_id", character.BattleId);
    }
    ShareButtonEvent(const std::string& place, const std::string& status,
                     const ResponseChar& character, const PlayerController* playerController,
                     const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Begin(place, status, character.id);
        Set("char_id", character.libId);
        Set("generation_id", character.currentGeneration.id);
        Set("battle_id", character.battleId);
    }
    std::string Name() const override { return "ShareButtonEvent"; }

private:
    void Begin(const std::string& place, const std::string& status, const std::string& cardId) {
        Set("type", "share_button");
        Set("place", LowerText(place));
        Set("status", LowerText(status));
        Set("character_id", LowerText(cardId));
    }
};

}  // namespace kestrune
