#include "methods/Methods.h"

#include "GameRules.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// The player's new events, with those whose time has come (battles ended, modifications
// done, cards burnt) raised first.
json::Value UserSync(MethodContext& context) {
    Player& player = context.RequirePlayer();
    if (const auto stamp = context.request.Arg("stamp")) ParseInt(*stamp, "stamp");
    GameRules(context).Advance(player);
    context.store.Save(player);
    json::Value events = json::Value::array();
    for (auto& event : context.store.Events(player.userId, true)) events.push_back(event);
    return {{"events", events}};
}

}  // namespace kestrune::devserver::methods
