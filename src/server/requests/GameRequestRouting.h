#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kestrune {

// What the game's request classes take from the game's server client when they send: its error
// routing (the error windows) and its time-out. The game request controller installs both while
// it lives; without it errors are ignored and requests wait the default time-out.
class GameRequestRouting {
public:
    using ErrorHandler = std::function<void(const std::string&)>;

    static constexpr int DEFAULT_REQUEST_TIMEOUT = 10;

    // The routing lasts as long as the returned handle: the class-wide table holds it weakly,
    // so it never outlives what its handlers point at and nobody has to take it back (a later
    // installation replaces it; an earlier handle going leaves the later routing in place).
    [[nodiscard]] static std::shared_ptr<const void> Install(ErrorHandler onServerError,
                                                             std::function<int()> requestTimeout);
    // Forgets the installed routing.
    static void Reset();

    // The handler handed to the core with each request; it routes to the installed one at the
    // time the error arrives.
    static ErrorHandler GetOnServerErrorAction();
    // The handler of requests whose failures open no window.
    static ErrorHandler IgnoreError();
    // Seconds; the installed time-out, else DEFAULT_REQUEST_TIMEOUT.
    static int GetRequestTimeout();
};

}  // namespace kestrune
