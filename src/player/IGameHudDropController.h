#pragma once

#include <array>
#include <functional>
#include <vector>

namespace kestrune {

// What the game's rules need of the HUD drop controller (the reward icons that fly into the HUD
// counters), until the rewards subsystem provides it.
class IGameHudDropController {
public:
    virtual ~IGameHudDropController() = default;

    // Creates the lists of running and completed flights; once when a session opens.
    virtual void Init() = 0;
    // Flies the reward icons of the open drop transaction `transactionId` from the given start
    // positions (three coordinates each), closes the transaction when the flight ends and then
    // calls onDone. Without such a transaction it logs "Can't ShowHudDrop with
    // transactionId-<id>" and calls onDone at once.
    virtual void ShowHudDrop(const std::vector<std::array<float, 3>>& fromPositions,
                             int transactionId, std::function<void()> onDone) = 0;
};

}  // namespace kestrune
