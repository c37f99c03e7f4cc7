/*
 * Turns the local record into JSON and uploads it. The constructor does this at once, so later
 * changes to the record do not reach a request already built.
 */
#include "server/requests/SyncSetDataRequest.h"

#include "platform/json/FieldSerializer.h"
#include "server/requests/GameRequestRouting.h"

namespace kestrune {

SyncSetDataRequest::SyncSetDataRequest(const LocalData& localData) : Request(method, false, true) {
    // Game wraps the record to give the JSON its syncData member.
    AddWWWArgument("game", json::ToJson(Game{localData}));
}

std::shared_ptr<vornhald::server::RequestSendProcess<SyncSetDataResponse>> SyncSetDataRequest::Send(
    const LocalData& localData) {
    auto request = std::make_shared<SyncSetDataRequest>(localData);
    return request->PerformSend(GameRequestRouting::IgnoreError(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
