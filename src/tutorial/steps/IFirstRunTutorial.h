#pragma once

#include <cstdint>
#include <string>

namespace kestrune {

// What the first-run object controllers ask of the tutorial controller beyond the step tools:
// the betting step's counters, the end of the tutorial battle, and the release of the
// tutorial's locks when the chain ends.
class IFirstRunTutorial {
public:
    virtual ~IFirstRunTutorial() = default;

    // Bets placed on tutorial battles so far (stored with the tutorial's record).
    virtual std::int32_t GetPlacedBets() const = 0;
    virtual void SetPlacedBets(std::int32_t count) = 0;
    // Keeps only the first id ever given.
    virtual void SetFirstBetId(const std::string& battleId) = 0;
    // Returns the player's tutorial card to the collection.
    virtual void EndBattleTutorial() = 0;
    // The first-run chain counts as finished; the HUD panels and pop-ups are unlocked.
    virtual void FinishAllTutorial() = 0;
    // Unlocks the HUD panels, lets event notifications and level-up pop-ups show again.
    virtual void TryDeactivateLock() = 0;
    // The whole screen becomes usable.
    virtual void TryDeactivateInteractionLocker() = 0;
};

}  // namespace kestrune
