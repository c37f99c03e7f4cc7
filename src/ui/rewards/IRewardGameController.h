#pragma once

#include "server/game/EDropPlace.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kestrune {
struct CharDestroyResponse;
struct ModifierDestroyResponse;
}  // namespace kestrune

namespace kestrune::ui {

// What the destroy and level-up reward windows ask of the game controller: each operation
// behaves as the game controller's of the same name.
class IRewardGameController {
public:
    virtual ~IRewardGameController() = default;

    // onFailed hears a failed or refused destroy.
    virtual void StartCharacterDestroy(const std::string& characterId,
                                       std::function<void(const CharDestroyResponse&)> onDone,
                                       std::function<void()> onFailed) = 0;
    virtual void ModifierDestroy(std::int32_t modifierId, std::int32_t destroyCount,
                                 std::function<void(const ModifierDestroyResponse&)> callback,
                                 std::function<void()> onFailed) = 0;
    // Flies the oldest open drop transaction of that place into the HUD.
    virtual void ShowFakeDrop(EDropPlace place) = 0;
    // The rate-us hook; `screenType` is a ScreenType value.
    virtual void TryShowRateUsWindow(std::int32_t screenType, std::function<void()> onDone) = 0;
};

}  // namespace kestrune::ui
