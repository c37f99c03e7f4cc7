#pragma once

#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/UserSyncResponse.h"

namespace kestrune {

// "user.sync": the events since the last sync; "stamp" is the cached server time when the
// request is made.
class UserSyncRequest : public vornhald::server::Request<UserSyncResponse> {
public:
    static constexpr const char* method = "user.sync";

    static std::shared_ptr<vornhald::server::RequestSendProcess<UserSyncResponse>> Send();

    UserSyncRequest();
};

}  // namespace kestrune
