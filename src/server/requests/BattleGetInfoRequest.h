/*
 * Declares the lookup of one battle, whose answer is a ResponseBattle itself.
 */
#pragma once

#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/ResponseBattle.h"

namespace kestrune {

// "battle.getInfo".
class BattleGetInfoRequest : public vornhald::server::Request<ResponseBattle> {
public:
    static constexpr const char* method = "battle.getInfo";

    static std::shared_ptr<vornhald::server::RequestSendProcess<ResponseBattle>> Send(
        const std::string& battleId);

    // Explicit, so that a plain string does not turn into a request by accident.
    explicit BattleGetInfoRequest(const std::string& battleId);
};

}  // namespace kestrune
