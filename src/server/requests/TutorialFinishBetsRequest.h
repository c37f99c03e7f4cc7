/*
 * Declares the argument-free request that ends the tutorial bets, answered by
 * TutorialFinishBetsResponse.
 */
#pragma once

#include <memory>

#include "server/core/Request.h"
#include "server/core/RequestSendProcess.h"
#include "server/responses/TutorialFinishBetsResponse.h"

namespace kestrune {

// "tutorial.finishBets".
class TutorialFinishBetsRequest : public vornhald::server::Request<TutorialFinishBetsResponse> {
public:
    // A class constant, so it can be read without building a request.
    static constexpr const char* method = "tutorial.finishBets";

    static std::shared_ptr<vornhald::server::RequestSendProcess<TutorialFinishBetsResponse>> Send();

    TutorialFinishBetsRequest();
};

}  // namespace kestrune
