/*
 * Checks the tutorial request in full before Battles creates anything, then answers with the ids
 * of the new battles. Unreadable arenas end in REQUIRED_PARAM, while a count outside 0 to 20 is
 * refused.
 */
#include "methods/Methods.h"

#include "Battles.h"
#include "MethodError.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// "count" battles of server-made cards for the bet tutorial, in the arenas of "arenas"
// ([{"arenaId", "arenaQuestionIndex"}]), only for this player to bet on.
json::Value BetBattleTutorialCreate(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        const auto count = ParseInt(context.RequireArg("count"), "count");
        json::Value arenas;
        try {
            arenas = json::Parse(context.RequireArg("arenas"));
        } catch (const std::exception&) {
            throw MethodError(ErrorCode::REQUIRED_PARAM, "cannot read arenas");
        }
        if (!arenas.is_array()) throw MethodError(ErrorCode::REQUIRED_PARAM, "cannot read arenas");
        for (const auto& arena : arenas) {
            // The object test comes first because value() needs an object. A missing "arenaId"
            // falls back to null, which is no integer, so [{}] is rejected like [5]; an empty list
            // passes.
            if (!arena.is_object() || !arena.value("arenaId", json::Value()).is_number_integer())
                throw MethodError(ErrorCode::REQUIRED_PARAM, "cannot read arenas");
        }
        if (count < 0 || count > 20) Refuse("count out of range");
        json::Value ids = json::Value::array();
        for (auto& id : Battles(rules).CreateTutorialBetBattles(player, count, arenas))
            ids.push_back(id);
        return rules.Answer(player, {{"battleIds", ids}});
    });
}

}  // namespace kestrune::devserver::methods
