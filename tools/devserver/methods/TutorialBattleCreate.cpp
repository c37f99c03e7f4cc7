#include "methods/Methods.h"

#include "Battles.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// The first-run battle: short, won by the card, with no rest after it.
json::Value TutorialBattleCreate(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        const std::string cardId = context.RequireArg("charId");
        const auto arenaId = ParseInt(context.RequireArg("arenaId"), "arenaId");
        const auto question =
            ParseInt(context.RequireArg("arenaQuestionIndex"), "arenaQuestionIndex");
        const std::string battleId = Battles(rules).Create(player, cardId, arenaId, question, true);
        return rules.Answer(player, {{"battleId", battleId}});
    });
}

}  // namespace kestrune::devserver::methods
