#pragma once

#include "core/types/Event.h"

#include <optional>
#include <string>

namespace vornhald::server {

// The connection settings of the server client, shared by the controller and the URL builder.
class AuthData {
public:
    AuthData(std::string project, std::string serverKey, std::string platformId,
             std::string platform, std::optional<std::string> apiUrl, std::string platformName);

    // Stores the new process id and host unless both are the current ones; true when they
    // changed (then OnHostChanged is raised).
    bool Redirect(const std::optional<std::string>& newProcessId,
                  const std::optional<std::string>& newHost);
    // The development or production host of the game configuration.
    void SwitchToDevServer();
    void SwitchToProdServer();
    void ChangePlatformName(std::string name);

    // Raised when Redirect, SwitchToDevServer or SwitchToProdServer changes the host.
    Event<> OnHostChanged;

    // The project identifier: second part of every method URL.
    std::string project;
    // The request-signing secret: signed last, never part of a URL or a log.
    std::string serverKey;
    // Two-letter code of the publishing platform: third part of every method URL.
    std::string platform;
    // The player's id on the publishing platform, for the authvars record.
    std::string platformId;
    // The API host, without a scheme. None differs from "": see RequestUrlBuilder.
    std::optional<std::string> apiUrl;
    // The content delivery base.
    std::string staticUrl;
    // The server process id, once known. None differs from "", as for apiUrl.
    std::optional<std::string> pid = std::string();
    std::string origin;
    std::string locale;
    std::string platformName;
};

}  // namespace vornhald::server
