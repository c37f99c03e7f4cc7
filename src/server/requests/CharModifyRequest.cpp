/*
 * Asks the server to modify one character with a list of integer modifiers, sent together in one
 * request.
 */
#include "server/requests/CharModifyRequest.h"

#include "server/requests/GameRequestRouting.h"
#include "server/requests/RequestArgumentFormat.h"

namespace kestrune {

CharModifyRequest::CharModifyRequest(const std::string& charId,
                                     const std::vector<std::int32_t>& modifiers)
    : Request(method, false, true) {
    AddArgument("charId", charId);
    // The vector becomes one text value under a single name, so its order and any duplicates are
    // left to the formatter; nothing is sorted or filtered here.
    AddArgument("modifiers", RequestArgumentFormat::IntList(modifiers));
}

std::shared_ptr<vornhald::server::RequestSendProcess<CharModifyResponse>> CharModifyRequest::Send(
    const std::string& charId, const std::vector<std::int32_t>& modifiers) {
    auto request = std::make_shared<CharModifyRequest>(charId, modifiers);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
