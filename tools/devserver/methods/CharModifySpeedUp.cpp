#include "methods/Methods.h"

#include "Cards.h"
#include "MethodError.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// Pays the speed-up price for a running modification: "half" halves the time left, "full"
// finishes it now (its event comes with this answer).
json::Value CharModifySpeedUp(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        const std::string cardId = context.RequireArg("charId");
        const std::string type = context.RequireArg("speedupType");
        if (type != "half" && type != "full")
            throw MethodError(ErrorCode::REQUIRED_PARAM, "cannot read speedupType");
        json::Value& card = Cards::Require(player, cardId, ECharState::Modification);
        rules.Pay(player, GameContent::PriceOf(rules.Content().ClientValue("cardSpeedupPrice")));
        const std::int64_t end = card.value("stateCompleteStamp", std::int64_t{0});
        const std::int64_t left = std::max<std::int64_t>(0, end - rules.Now());
        card["stateCompleteStamp"] = type == "full" ? rules.Now() : rules.Now() + left / 2;
        rules.Advance(player);
        return rules.Answer(player, {{"char", *Cards::Find(player, cardId)}});
    });
}

}  // namespace kestrune::devserver::methods
