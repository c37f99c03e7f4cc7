#include "methods/Methods.h"

#include "Dungeons.h"
#include "GameContent.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// Starts a run of the dungeon "dungeonId" (a run still going is answered as it is).
json::Value DungeonStart(MethodContext& context) {
    return WithPlayer(context, Timers::AsStored, [&](Player& player, GameRules&) -> json::Value {
        const auto dungeonId = ParseInt(context.RequireArg("dungeonId"), "dungeonId");
        const GameContent library(context.fixtures);
        Dungeons dungeons(player, library, context.clock.NowSeconds());
        json::Value run = dungeons.Start(dungeonId);
        return {{"dungeons", json::Value::array({run})}};
    });
}

}  // namespace kestrune::devserver::methods
