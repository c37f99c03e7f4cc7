/*
 * Sends the cached server time as the point to sync from.
 */
#include "server/requests/UserSyncRequest.h"

#include <string>

#include "server/game/TimeUtil.h"
#include "server/requests/GameRequestRouting.h"

namespace kestrune {

UserSyncRequest::UserSyncRequest() : Request(method, false, true) {
    // Taken when the object is built, so a request kept and sent later would carry an old time.
    // Send builds a new one per call.
    AddArgument("stamp", std::to_string(TimeUtil::GetCachedServerTime()));
}

std::shared_ptr<vornhald::server::RequestSendProcess<UserSyncResponse>> UserSyncRequest::Send() {
    auto request = std::make_shared<UserSyncRequest>();
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
