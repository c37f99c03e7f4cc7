/*
 * Declares the bet request, answered by a BattleBetResponse that the tutorial bet shares.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/BattleBetResponse.h"

namespace kestrune {

// "battle.bet".
class BattleBetRequest : public vornhald::server::Request<BattleBetResponse> {
public:
    static constexpr const char* method = "battle.bet";

    static std::shared_ptr<vornhald::server::RequestSendProcess<BattleBetResponse>> Send(
        const std::string& battleId, const std::string& charId, std::int32_t count);

    // Both ids are strings, so swapping them still compiles; keep the order battle, then
    // character.
    BattleBetRequest(const std::string& battleId, const std::string& charId, std::int32_t count);
};

}  // namespace kestrune
