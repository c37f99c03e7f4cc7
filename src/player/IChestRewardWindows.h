#pragma once

#include <functional>
#include <memory>

namespace kestrune {

class Drops;

// What the game's rules need of the windows manager to show a chest's reward, until the
// windows manager exists. The window opens on the popup stack.
class IChestRewardWindows {
public:
    virtual ~IChestRewardWindows() = default;
    // `boxType` picks the chest picture; `onDone` (may be empty) runs when the window closes.
    virtual void ShowChestReward(std::shared_ptr<Drops> drops, int boxType,
                                 std::function<void()> onDone, bool needLogChestOpening) = 0;
};

}  // namespace kestrune
