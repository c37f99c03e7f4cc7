/*
 * Packs the A/B arguments of "ab.startV3" as text and sends them with the error action and timeout
 * that GameRequestRouting gives at that moment.
 */
#include "server/requests/AbStartRequest.h"

#include "server/requests/GameRequestRouting.h"
#include "server/requests/RequestArgumentFormat.h"

namespace kestrune {

AbStartRequest::AbStartRequest(const std::vector<std::int32_t>& fitAb, const std::string& version)
    : Request(method, false, true) {
    // The list has to become one text value first; the version already is text.
    AddArgument("fitAb", RequestArgumentFormat::IntList(fitAb));
    AddArgument("version", version);
}

std::shared_ptr<vornhald::server::RequestSendProcess<AbStartResponse>> AbStartRequest::Send(
    const std::vector<std::int32_t>& fitAb, const std::string& version) {
    // Shared ownership, made here, so the caller holds just the returned send process.
    auto request = std::make_shared<AbStartRequest>(fitAb, version);
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
