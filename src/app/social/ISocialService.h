#pragma once

#include "app/social/UserProfile.h"
#include "platform/tasks/Task.h"

#include <optional>

namespace kestrune {

// Who the player is on the publishing platform.
class ISocialService {
public:
    virtual ~ISocialService() = default;

    virtual void Initialize() = 0;
    // None when the profile could not be fetched.
    virtual tasks::Task<std::optional<UserProfile>> FetchUserProfile() = 0;
    virtual void SetupUserProfile(const std::optional<UserProfile>& profile) = 0;
};

}  // namespace kestrune
