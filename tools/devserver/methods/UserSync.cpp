#include "methods/Methods.h"

#include "GameRules.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// The player's new events, with those whose time has come (battles ended, modifications
// done, cards burnt) raised first.
json::Value UserSync(MethodContext& context) {
    if (const auto stamp = context.request.Arg("stamp")) ParseInt(*stamp, "stamp");
    return WithPlayer(context, [](Player& player, GameRules& rules) -> json::Value {
        return {{"events", rules.NewEvents(player)}};
    });
}

}  // namespace kestrune::devserver::methods
