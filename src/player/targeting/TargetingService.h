#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "content/library/ITargetingService.h"
#include "platform/di/TypeLists.h"

namespace kestrune {

class PlayerController;
class SettingsController;

// Judges audience criteria against the player's records at the moment of the call; nothing is
// cached, since the answer changes with time and with the player's state. The criteria are
// taken in list order: one whose `data.all` is set passes the whole list at once; any other
// ANDs its handler's answer into the result (a criterion that does not apply, or of an unknown
// kind, fails the list) and evaluation goes on. Main thread only.
class TargetingService : public ITargetingService {
public:
    using Dependencies = di::Deps<PlayerController, SettingsController>;
    using Interfaces = di::Implements<ITargetingService>;

    TargetingService(std::shared_ptr<PlayerController> playerController,
                     std::shared_ptr<SettingsController> settingsController);

    bool IsPassed(const std::optional<std::vector<ResponseTargeting>>& targeting) override;

private:
    bool IsCriterionPassed(const ResponseTargeting& criterion);

    std::shared_ptr<PlayerController> _playerController;
    std::shared_ptr<SettingsController> _settingsController;
    // Set while the open dungeons are counted: their own lists may not count them again.
    bool _isCountingDungeons = false;
};

}  // namespace kestrune
