/*
 * Declares the request that creates the tutorial battle. It is answered by BattleCreateResponse,
 * the type "battle.create" also uses, so code that reads a new battle can serve both.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/BattleCreateResponse.h"

namespace kestrune {

// "tutorial.createTutorialBattle".
class TutorialBattleCreateRequest : public vornhald::server::Request<BattleCreateResponse> {
public:
    static constexpr const char* method = "tutorial.createTutorialBattle";

    static std::shared_ptr<vornhald::server::RequestSendProcess<BattleCreateResponse>> Send(
        const std::string& charId, std::int32_t arenaId, std::int32_t arenaQuestionIndex);

    // The two integers can be swapped without a compile error; the arena id comes first.
    TutorialBattleCreateRequest(const std::string& charId, std::int32_t arenaId,
                                std::int32_t arenaQuestionIndex);
};

}  // namespace kestrune
