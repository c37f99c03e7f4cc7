#include "methods/Methods.h"

#include "DropGranter.h"
#include "Dungeons.h"
#include "GameLibrary.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// The win cheat: the run's next boss "bossIndex" of "dungeonId" is beaten without a deck and
// its reward granted.
json::Value DungeonHackDefeatBoss(MethodContext& context) {
    Player& player = context.RequirePlayer();
    const auto dungeonId = ParseInt(context.RequireArg("dungeonId"), "dungeonId");
    const auto bossIndex = ParseInt(context.RequireArg("bossIndex"), "bossIndex");
    const auto now = context.clock.NowSeconds();
    const GameLibrary library(context.fixtures);
    Dungeons dungeons(player, library, now);
    json::Value& run = dungeons.RequireNextBoss(dungeonId, bossIndex);
    const json::Value reward = dungeons.BeatBoss(run, bossIndex, {}, context.random);
    const json::Value changed = run;
    DropGranter granter(library, context.random, now);
    json::Value drops = granter.GrantAll(player, reward);
    context.store.Save(player);
    return {{"dungeons", json::Value::array({changed})}, {"drop", drops}};
}

}  // namespace kestrune::devserver::methods
