/*
 * Declares the request that asks the server to create the tutorial bet battle from a count and a
 * list of arenas, with the typed response reached through the returned send process.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/BetBattleTutorialCreateResponse.h"

namespace kestrune {

// "tutorial.createTutorialBetBattle".
class BetBattleTutorialCreateRequest
    : public vornhald::server::Request<BetBattleTutorialCreateResponse> {
public:
    // One arena of the tutorial bet battle.
    struct ArenaSettingsItem {
        // Both fields start at zero, so an item left unfilled holds arena 0 and question 0 instead
        // of indeterminate values.
        std::int32_t arenaId = 0;
        std::int32_t arenaQuestionIndex = 0;
    };

    static constexpr const char* method = "tutorial.createTutorialBetBattle";

    static std::shared_ptr<vornhald::server::RequestSendProcess<BetBattleTutorialCreateResponse>>
    Send(std::int32_t count, const std::vector<ArenaSettingsItem>& arenas);

    BetBattleTutorialCreateRequest(std::int32_t count,
                                   const std::vector<ArenaSettingsItem>& arenas);
};

}  // namespace kestrune
