/*
 * Declares the tutorial bet, which reuses BattleBetResponse, so code handling a normal bet's
 * answer can take this one too.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/BattleBetResponse.h"

namespace kestrune {

// "tutorial.betBattle".
class BattleBetTutorialRequest : public vornhald::server::Request<BattleBetResponse> {
public:
    // The name starts with "tutorial.", not "battle." as for the normal bet.
    static constexpr const char* method = "tutorial.betBattle";

    static std::shared_ptr<vornhald::server::RequestSendProcess<BattleBetResponse>> Send(
        const std::string& battleId, const std::string& charId, bool complete, std::int32_t count);

    BattleBetTutorialRequest(const std::string& battleId, const std::string& charId, bool complete,
                             std::int32_t count);
};

}  // namespace kestrune
