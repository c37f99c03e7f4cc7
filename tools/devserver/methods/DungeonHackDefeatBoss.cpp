#include "methods/Methods.h"

#include "Dungeons.h"
#include "GameContent.h"
#include "GameRules.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// The win cheat: the run's next boss "bossIndex" of "dungeonId" is beaten without a deck and
// its reward granted.
json::Value DungeonHackDefeatBoss(MethodContext& context) {
    return WithPlayer(
        context, Timers::AsStored, [&](Player& player, GameRules& rules) -> json::Value {
            const auto dungeonId = ParseInt(context.RequireArg("dungeonId"), "dungeonId");
            const auto bossIndex = ParseInt(context.RequireArg("bossIndex"), "bossIndex");
            const auto now = context.clock.NowSeconds();
            const GameContent& library = rules.Content();
            Dungeons dungeons(player, library, now);
            json::Value answer = dungeons.Defeat(dungeonId, bossIndex, {}, rules);
            return answer;
        });
}

}  // namespace kestrune::devserver::methods
