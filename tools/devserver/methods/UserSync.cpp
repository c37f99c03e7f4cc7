#include "methods/Methods.h"

#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// The player's new events.
json::Value UserSync(MethodContext& context) {
    Player& player = context.RequirePlayer();
    if (const auto stamp = context.request.Arg("stamp")) ParseInt(*stamp, "stamp");
    json::Value events = json::Value::array();
    for (auto& event : context.store.Events(player.userId, true)) events.push_back(event);
    return {{"events", events}};
}

}  // namespace kestrune::devserver::methods
