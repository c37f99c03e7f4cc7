#pragma once

#include "server/core/RequestUrlBuilder.h"

#include <functional>
#include <memory>
#include <string>

namespace kestrune {

// The game's URL builder: the authvars record also carries the version of the game library in
// use ("libver"), and the methods that the client settings list as not verified go with an
// empty signature.
class RequestUrlBuilder : public vornhald::server::RequestUrlBuilder {
public:
    static constexpr const char* GAME_AUTHVARS_PART =
        "\"platformId\":\"{0}\",\"locale\":\"{1}\",\"libver\":\"{2}\"";

    // `libraryVersion` tells the version of the game library currently loaded (the game
    // library controller's document); empty without one.
    RequestUrlBuilder(std::shared_ptr<vornhald::server::AuthData> authData,
                      std::shared_ptr<vornhald::server::logger::IRequestLogger> logger,
                      std::function<std::string()> libraryVersion);

    // Empty for a method of the client settings' `notVerifiedRequests`.
    std::string GetSignature(const vornhald::server::RequestBase& request) override;
    std::string GetAuthvars() override;

private:
    std::function<std::string()> _libraryVersion;
};

}  // namespace kestrune
