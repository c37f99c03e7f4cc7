/*
 * Asks for a number of active battles, adding a minimum remaining time that the caller does not
 * pass but the client settings supply.
 */
#include "server/requests/BattleGetActiveRequest.h"

#include <string>

#include "content/library/ControlLibrary.h"
#include "server/requests/GameRequestRouting.h"

namespace kestrune {

namespace {

// 0 while no client settings are loaded.
std::int32_t MinTimeUntilBattleEnd() {
    // Either step may be null, the library itself or its client settings, so both are tested
    // before the field is read.
    const ControlLibrary* library = ControlLibrary::Instance();
    const ControlClient* client = library != nullptr ? library->Client() : nullptr;
    return client != nullptr ? client->minTimeUntilBattleEnd : 0;
}

}  // namespace

BattleGetActiveRequest::BattleGetActiveRequest(std::int32_t count) : Request(method, true, true) {
    AddArgument("count", std::to_string(count));
    // Read while the request is built, so later settings affect new requests but not this one.
    AddArgument("minTime", std::to_string(MinTimeUntilBattleEnd()));
}

std::shared_ptr<vornhald::server::RequestSendProcess<BattleGetActiveResponse>>
BattleGetActiveRequest::Send(std::int32_t count) {
    auto request = std::make_shared<BattleGetActiveRequest>(count);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
