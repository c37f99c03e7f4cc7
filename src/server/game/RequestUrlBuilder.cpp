/*
 * Adds two game-specific steps to the base URL builder: a lookup in the client settings decides
 * whether a request is signed, and the authvars text gets the library version before the base
 * class wraps it.
 */
#include "server/game/RequestUrlBuilder.h"

#include "content/library/ControlClient.h"
#include "content/library/ControlLibrary.h"
#include "server/core/AuthData.h"
#include "server/core/RequestBase.h"

#include <fmt/format.h>

#include <algorithm>

namespace kestrune {
namespace {

// Missing library or settings give false, so until they are loaded every method goes through the
// base signature.
bool IsNotVerified(const std::string& method) {
    const ControlLibrary* library = ControlLibrary::Instance();
    const ControlClient* client = library ? library->Client() : nullptr;
    if (client == nullptr) return false;
    const auto& methods = client->notVerifiedRequests;
    return std::find(methods.begin(), methods.end(), method) != methods.end();
}

}  // namespace

RequestUrlBuilder::RequestUrlBuilder(
    std::shared_ptr<vornhald::server::AuthData> authData,
    std::shared_ptr<vornhald::server::logger::IRequestLogger> logger,
    std::function<std::string()> libraryVersion)
    : vornhald::server::RequestUrlBuilder(std::move(authData), std::move(logger)),
      _libraryVersion(std::move(libraryVersion)) {}

std::string RequestUrlBuilder::GetSignature(const vornhald::server::RequestBase& request) {
    if (IsNotVerified(request.Method())) return {};
    return vornhald::server::RequestUrlBuilder::GetSignature(request);
}

std::string RequestUrlBuilder::GetAuthvars() {
    // Asked for on each call, so a library loaded later shows up in the next authvars; an empty
    // function is not called.
    const std::string libver = _libraryVersion ? _libraryVersion() : std::string();
    return MakeAuthvars(fmt::format(fmt::runtime(GAME_AUTHVARS_PART), _authData->platformId,
                                    _authData->locale, libver));
}

}  // namespace kestrune
