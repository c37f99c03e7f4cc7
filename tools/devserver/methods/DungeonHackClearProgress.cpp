#include "methods/Methods.h"

#include "Dungeons.h"
#include "GameContent.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// The clearing cheat: forgets the run of the dungeon "dungeonId". The answer lists the runs
// left, since the client keeps only the runs the answer names.
json::Value DungeonHackClearProgress(MethodContext& context) {
    return WithPlayer(context, Timers::AsStored, [&](Player& player, GameRules&) -> json::Value {
        const auto dungeonId = ParseInt(context.RequireArg("dungeonId"), "dungeonId");
        const GameContent library(context.fixtures);
        Dungeons dungeons(player, library, context.clock.NowSeconds());
        dungeons.Item(dungeonId);
        dungeons.Remove(dungeonId);
        return {{"dungeons", dungeons.All()}};
    });
}

}  // namespace kestrune::devserver::methods
