#pragma once

#include "core/social/ESocialService.h"

#include <functional>

namespace vornhald::social {

// A social login for builds that run inside a browser page.
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void Initialize(std::function<void()> onDone) = 0;
    // `onDone` hears the service the player logged in with.
    virtual void Login(std::function<void(ESocialService)> onDone) = 0;
    virtual void Logout() = 0;
};

}  // namespace vornhald::social
