#include "methods/Methods.h"

#include "Cards.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// The player's looks of "modificationIds", in the order asked; ids of no look of the player
// are left out.
json::Value CharHistory(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        const auto ids = ParseTextList(context.RequireArg("modificationIds"), "modificationIds");
        json::Value modifications = json::Value::array();
        for (const auto& id : ids) {
            if (auto generation = Cards::FindGeneration(rules, player, id))
                modifications.push_back(std::move(*generation));
        }
        return rules.Answer(player, {{"modifications", modifications}});
    });
}

}  // namespace kestrune::devserver::methods
