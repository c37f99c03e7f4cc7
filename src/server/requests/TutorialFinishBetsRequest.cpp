/*
 * Sends the call that finishes the tutorial bets. No arguments are added, so the method name
 * carries the whole meaning, and a server error goes to the shared action.
 */
#include "server/requests/TutorialFinishBetsRequest.h"

#include "server/requests/GameRequestRouting.h"

namespace kestrune {

TutorialFinishBetsRequest::TutorialFinishBetsRequest() : Request(method, false, true) {}

std::shared_ptr<vornhald::server::RequestSendProcess<TutorialFinishBetsResponse>>
TutorialFinishBetsRequest::Send() {
    auto request = std::make_shared<TutorialFinishBetsRequest>();
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
