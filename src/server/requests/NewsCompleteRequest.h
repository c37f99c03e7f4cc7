/*
 * Declares the request that reports several news ids at once.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/NewsCompleteResponse.h"

namespace kestrune {

// "news.complete".
class NewsCompleteRequest : public vornhald::server::Request<NewsCompleteResponse> {
public:
    static constexpr const char* method = "news.complete";

    // The ids are integers, so the list is formatted without the quoting that
    // EventsCompleteRequest uses for its strings.
    static std::shared_ptr<vornhald::server::RequestSendProcess<NewsCompleteResponse>> Send(
        const std::vector<std::int32_t>& newsIds);

    explicit NewsCompleteRequest(const std::vector<std::int32_t>& newsIds);
};

}  // namespace kestrune
