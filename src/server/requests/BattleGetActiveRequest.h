#pragma once

#include <cstdint>
#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/BattleGetActiveResponse.h"

namespace kestrune {

// "battle.getActive": battles open for betting that end no sooner than the client setting
// "minTimeUntilBattleEnd".
class BattleGetActiveRequest : public vornhald::server::Request<BattleGetActiveResponse> {
public:
    static constexpr const char* method = "battle.getActive";

    static std::shared_ptr<vornhald::server::RequestSendProcess<BattleGetActiveResponse>> Send(
        std::int32_t count);

    explicit BattleGetActiveRequest(std::int32_t count);
};

}  // namespace kestrune
