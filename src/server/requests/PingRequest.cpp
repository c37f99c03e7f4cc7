/*
 * Forwards to the core ping, qualified in full because plain PingRequest would name this class.
 */
#include "server/requests/PingRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

std::shared_ptr<vornhald::server::RequestSendProcess<vornhald::server::Response>>
PingRequest::Send() {
    return vornhald::server::requests::PingRequest::Send(GameRequestRouting::IgnoreError());
}

}  // namespace kestrune
