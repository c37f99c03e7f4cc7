/*
 * Builds the context of one modification step from three optional sources: the price, the server's
 * answer and the card. Each may be null and then adds no keys of its own.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"
#include "content/drops/Price.h"
#include "server/responses/CharModifyResponse.h"

#include <string>

namespace kestrune {

// A step of a card's modification timer (start, skips, finish, revert) with what it cost and
// what it brought.
class CharModificationEvent : public MetaEvent {
public:
    CharModificationEvent(ModificationTimerStatus status,
                          const CharactersData::Character* character, const Price* price,
                          const CharModifyResponse* answer,
                          const PlayerController* playerController,
                          const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "mod_install");
        Set("status", Lower(status));
        // Currency 2 goes to the soft key and currency 1 to the hard key, the same mapping as in
        // LogDrop.
        if (price != nullptr) {
            Set("soft_update", price->GetCurrency2Count());
            Set("hard_update", price->GetCurrency1Count());
        }
        // A drop in the answer takes precedence: LogDrop then fills mod_id_update_array from its
        // modifiers and parts. Without one the key lists the mods of the card's pending
        // generation, and with neither it is absent.
        if (answer != nullptr && answer->drop) {
            Drops drops;
            drops.LoadFromServer(*answer->drop);
            LogDrop(&drops);
        } else if (character != nullptr && character->PendingGeneration) {
            Set("mod_id_update_array", character->PendingGeneration->Mods);
        }
        LogCharacter(character);
    }
    std::string Name() const override { return "CharModificationEvent"; }
};

}  // namespace kestrune
