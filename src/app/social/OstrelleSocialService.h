#pragma once

#include "app/social/ISocialService.h"

#include <memory>

namespace kestrune {

class IAppContent;
class PlayerController;
class SettingsController;

// The publishing platform's profile: the SDK's REST call for the current user, whose id
// becomes the player's social id. The SDK's web calls run on the scene's frame-loop hub.
class OstrelleSocialService : public ISocialService {
public:
    OstrelleSocialService(std::shared_ptr<IAppContent> appContent,
                          std::shared_ptr<PlayerController> playerController,
                          std::shared_ptr<SettingsController> settingsController);

    void Initialize() override;
    // Completes with the first person's id on a status from 200 to 299, with none (logged)
    // on any other status, and faulted when the body does not read.
    tasks::Task<std::optional<UserProfile>> FetchUserProfile() override;
    // Throws std::invalid_argument "SetupUserProfile-Ostrelle not fetched" without a profile.
    void SetupUserProfile(const std::optional<UserProfile>& profile) override;

private:
    std::shared_ptr<IAppContent> _appContent;
    std::shared_ptr<PlayerController> _playerController;
    std::shared_ptr<SettingsController> _settingsController;
};

}  // namespace kestrune
