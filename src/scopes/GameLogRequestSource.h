#pragma once

#include "app/logging/IGameRequestSource.h"

namespace kestrune {

// The game error log's view of the game's server client: the process-wide request controller
// of this start, when there is one.
class GameLogRequestSource final : public debugging::IGameRequestSource {
public:
    std::optional<std::string> GetCurrentVersionForLog() const override;
    void GetOnServerErrorAction(const std::string& errorCode) override;
};

}  // namespace kestrune
