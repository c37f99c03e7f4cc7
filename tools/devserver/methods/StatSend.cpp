#include "methods/Methods.h"

namespace kestrune::devserver::methods {

// Keeps one analytics message ("message"; "safe" and "test" flags).
json::Value StatSend(MethodContext& context) {
    Player& player = context.RequirePlayer();
    context.store.AddStat(player.userId, context.RequireField("message"),
                          context.request.Arg("safe") == "true",
                          context.request.Arg("test") == "true", context.clock.NowMilliseconds());
    return json::Value::object();
}

}  // namespace kestrune::devserver::methods
