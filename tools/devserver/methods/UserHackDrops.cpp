#include "methods/Methods.h"

#include "Cards.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// Grants the cheat or reward drop "id" (the library's hack drops, then the server's own);
// card experience goes to the card "charId" when given, which must be the player's.
json::Value UserHackDrops(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        const auto id = ParseInt(context.RequireArg("id"), "id");
        const std::string cardId = context.request.Arg("charId").value_or("");
        if (!cardId.empty() && Cards::Find(player, cardId) == nullptr) Refuse("no card " + cardId);
        const json::Value* hack = rules.Content().HackDrop(id);
        if (hack == nullptr) Refuse("no drop " + std::to_string(id));
        const json::Value drop =
            rules.GrantAll(player, hack->value("drop", json::Value::array()), 1, cardId);
        return {{"user", rules.User(player)}, {"drop", drop}};
    });
}

}  // namespace kestrune::devserver::methods
