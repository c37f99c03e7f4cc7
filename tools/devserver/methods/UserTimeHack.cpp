#include "methods/Methods.h"

#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// The time cheat: moves the server clock by "time" seconds (forward when positive), then
// answers as "user.my".
json::Value UserTimeHack(MethodContext& context) {
    Player& player = context.RequirePlayer();
    const auto seconds = ParseInt(context.RequireArg("time"), "time");
    context.clock.Shift(seconds * 1000);
    json::Value events = json::Value::array();
    for (auto& event : context.store.Events(player.userId, true)) events.push_back(event);
    return {{"user", UserBlock(context, player)}, {"events", events}};
}

}  // namespace kestrune::devserver::methods
