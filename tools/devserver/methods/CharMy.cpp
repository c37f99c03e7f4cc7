#include "methods/Methods.h"

#include "Cards.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// The player's own cards (collection or burning) of "charIds"; others are left out.
json::Value CharMy(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules&) -> json::Value {
        json::Value chars = json::Value::array();
        for (const auto& id : ParseBareList(context.RequireArg("charIds"), "charIds")) {
            if (const json::Value* card = Cards::FindAny(player, id)) chars.push_back(*card);
        }
        return {{"chars", chars}};
    });
}

}  // namespace kestrune::devserver::methods
