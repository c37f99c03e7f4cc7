#include "server/requests/GameRequestRouting.h"

#include <utility>

namespace kestrune {

namespace {

struct Routing {
    GameRequestRouting::ErrorHandler onServerError;
    std::function<int()> requestTimeout;
};

Routing& routing() {
    static Routing instance;
    return instance;
}

}  // namespace

void GameRequestRouting::Install(ErrorHandler onServerError, std::function<int()> requestTimeout) {
    routing() = {std::move(onServerError), std::move(requestTimeout)};
}

void GameRequestRouting::Reset() { routing() = {}; }

GameRequestRouting::ErrorHandler GameRequestRouting::GetOnServerErrorAction() {
    return [](const std::string& code) {
        // Copied first: the handler may install another routing while it runs.
        const auto handler = routing().onServerError;
        if (handler) handler(code);
    };
}

GameRequestRouting::ErrorHandler GameRequestRouting::IgnoreError() {
    return [](const std::string&) {};
}

int GameRequestRouting::GetRequestTimeout() {
    return routing().requestTimeout ? routing().requestTimeout() : DEFAULT_REQUEST_TIMEOUT;
}

}  // namespace kestrune
