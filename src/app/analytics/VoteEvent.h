/*
 * Builds a "vote" record for one betting step. The status, step, chosen card id, energy and battle
 * type are set in every case, while the details of a card are added only when one is passed.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"
#include "server/responses/ResponseChar.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A step of betting on a live battle.
class VoteEvent : public MetaEvent {
public:
    VoteEvent(VoteStatus status, const ResponseChar* character, const std::string& voteCharId,
              std::int32_t step, std::int32_t energySpend, const std::string& battleType,
              const PlayerController* playerController,
              const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "vote");
        Set("place", "");
        Set("status", Lower(status));
        Set("step", step);
        Set("vote_charater_id", voteCharId);
        // A null character is allowed and leaves these five keys unset here, rather than set to
        // empty values; "vote_charater_id" comes from its own parameter and does not depend on it.
        if (character != nullptr) {
            Set("char_id", character->libId);
            Set("generation_id", character->currentGeneration.id);
            Set("battle_id", character->battleId);
            Set("base_image_id", character->baseImage);
            Set("image_id", character->currentGeneration.image);
        }
        Set("energy_spend", energySpend);
        Set("battle_type", battleType);
    }
    std::string Name() const override { return "VoteEvent"; }
};

}  // namespace kestrune
