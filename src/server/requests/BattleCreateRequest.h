/*
 * Declares the request that creates a battle and reads the answer as BattleCreateResponse.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/BattleCreateResponse.h"

namespace kestrune {

// "battle.create".
class BattleCreateRequest : public vornhald::server::Request<BattleCreateResponse> {
public:
    static constexpr const char* method = "battle.create";

    static std::shared_ptr<vornhald::server::RequestSendProcess<BattleCreateResponse>> Send(
        const std::string& charId, std::int32_t arenaId, std::int32_t arenaQuestionIndex);

    // The two integers have the same type, so a swapped arena id and question index would compile
    // unnoticed.
    BattleCreateRequest(const std::string& charId, std::int32_t arenaId,
                        std::int32_t arenaQuestionIndex);
};

}  // namespace kestrune
