/*
 * Keeps one program-wide weak reference to the routing installed last, through which requests
 * reach its error handler and time-out. Install hands the owning pointer to the caller; the error
 * action and the time-out query lock the reference when they run. Once the owner lets go, errors
 * do nothing and the default time-out applies.
 */
#include "server/requests/GameRequestRouting.h"

#include <utility>

namespace kestrune {

namespace {

struct Routing {
    GameRequestRouting::ErrorHandler onServerError;
    std::function<int()> requestTimeout;
};

// A function-local static is built on first use, so the initialisation order of statics in other
// files does not matter.
std::weak_ptr<const Routing>& installed() {
    static std::weak_ptr<const Routing> routing;
    return routing;
}

}  // namespace

std::shared_ptr<const void> GameRequestRouting::Install(ErrorHandler onServerError,
                                                        std::function<int()> requestTimeout) {
    auto routing = std::make_shared<const Routing>(
        Routing{std::move(onServerError), std::move(requestTimeout)});
    installed() = routing;
    // Converting to shared_ptr<const void> keeps the original deleter, so releasing the last copy
    // still destroys the Routing and both its functions.
    return routing;
}

void GameRequestRouting::Reset() { installed().reset(); }

GameRequestRouting::ErrorHandler GameRequestRouting::GetOnServerErrorAction() {
    return [](const std::string& code) {
        // Held for the call: the handler may install another routing while it runs.
        const std::shared_ptr<const Routing> routing = installed().lock();
        if (routing && routing->onServerError) routing->onServerError(code);
    };
}

GameRequestRouting::ErrorHandler GameRequestRouting::IgnoreError() {
    return [](const std::string&) {};
}

int GameRequestRouting::GetRequestTimeout() {
    const std::shared_ptr<const Routing> routing = installed().lock();
    // An installed but empty time-out function also gives the default of 10, while a function that
    // returns 0 has its 0 passed on.
    return routing && routing->requestTimeout ? routing->requestTimeout() : DEFAULT_REQUEST_TIMEOUT;
}

}  // namespace kestrune
