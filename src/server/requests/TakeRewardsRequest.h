/*
 * Declares the request that takes several rewards in one call and is answered by
 * TakeRewardsResponse.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/TakeRewardsResponse.h"

namespace kestrune {

// "takeRewards".
class TakeRewardsRequest : public vornhald::server::Request<TakeRewardsResponse> {
public:
    static constexpr const char* method = "takeRewards";

    // The ids are turned into text before this returns, so a temporary vector is fine.
    static std::shared_ptr<vornhald::server::RequestSendProcess<TakeRewardsResponse>> Send(
        const std::vector<std::int32_t>& ids);

    explicit TakeRewardsRequest(const std::vector<std::int32_t>& ids);
};

}  // namespace kestrune
