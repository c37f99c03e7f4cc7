#pragma once

#include "app/social/ISocialService.h"

namespace kestrune {

// For running without the platform: a made-up profile, nothing stored.
class StubSocialService : public ISocialService {
public:
    void Initialize() override;
    // "Stub-<platform>-<seconds since 1970>", at once.
    tasks::Task<std::optional<UserProfile>> FetchUserProfile() override;
    void SetupUserProfile(const std::optional<UserProfile>& profile) override;
};

}  // namespace kestrune
