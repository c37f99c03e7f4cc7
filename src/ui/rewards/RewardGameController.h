#pragma once

#include "ui/rewards/IRewardGameController.h"

namespace kestrune {
class GameController;
}

namespace kestrune::ui {

// The reward windows' way to the session's game controller; without one (before the session
// scope exists) every operation does nothing and no callback comes.
class RewardGameController final : public IRewardGameController {
public:
    explicit RewardGameController(kestrune::GameController* gameController)
        : _gameController(gameController) {}

    void StartCharacterDestroy(const std::string& characterId,
                               std::function<void(const CharDestroyResponse&)> onDone,
                               std::function<void()> onFailed) override;
    void ModifierDestroy(std::int32_t modifierId, std::int32_t destroyCount,
                         std::function<void(const ModifierDestroyResponse&)> callback,
                         std::function<void()> onFailed) override;
    void ShowFakeDrop(EDropPlace place) override;
    void TryShowRateUsWindow(std::int32_t screenType, std::function<void()> onDone) override;

private:
    kestrune::GameController* _gameController;
};

}  // namespace kestrune::ui
