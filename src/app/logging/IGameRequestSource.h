#pragma once

#include <optional>
#include <string>

namespace kestrune::debugging {

// What the game's error log reads of the game's request controller. Each call looks at the
// current one: there is none until the loading sequence has created it.
class IGameRequestSource {
public:
    virtual ~IGameRequestSource() = default;

    // The name of the game library variant in use, as the request controller's library
    // controller gives it for logs; none while there is no request controller.
    virtual std::optional<std::string> GetCurrentVersionForLog() const = 0;
    // The game's standard reaction to a request's error code (the disconnection, session-error
    // or server-death handling); nothing while there is no request controller.
    virtual void GetOnServerErrorAction(const std::string& errorCode) = 0;
};

}  // namespace kestrune::debugging
