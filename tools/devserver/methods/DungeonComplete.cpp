/*
 * Pays out a dungeon's final drop once, using the run's "mainDropComplete" flag as the guard
 * against a second claim. The run must exist, be unclaimed and have no boss left; then the flag is
 * set before the drop is granted, and the answer carries the updated run with the drops.
 */
#include "methods/Methods.h"

#include "Dungeons.h"
#include "GameContent.h"
#include "GameRules.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// Grants the final reward of the dungeon "dungeonId" once all its bosses are beaten; refused
// before that and after the reward was taken.
json::Value DungeonComplete(MethodContext& context) {
    return WithPlayer(
        context, Timers::AsStored, [&](Player& player, GameRules& rules) -> json::Value {
            const auto dungeonId = ParseInt(context.RequireArg("dungeonId"), "dungeonId");
            const auto now = context.clock.NowSeconds();
            const GameContent& library = rules.Content();
            Dungeons dungeons(player, library, now);
            const json::Value& item = dungeons.Item(dungeonId);
            json::Value* run = dungeons.Run(dungeonId);
            if (run == nullptr) Refuse("the dungeon is not started");
            if (run->value("mainDropComplete", false)) Refuse("the dungeon is completed already");
            const auto bosses =
                static_cast<std::int64_t>(item.value("bosses", json::Value::array()).size());
            // NextBoss is compared with the number of bosses: with three bosses, a value of 2 is
            // refused and 3 passes.
            if (Dungeons::NextBoss(*run) < bosses) Refuse("not every boss is beaten");
            (*run)["mainDropComplete"] = true;
            // Copied after the flag is set, so the answer shows the run as completed.
            const json::Value changed = *run;
            json::Value drops =
                rules.GrantAll(player, item.value("finalDrop", json::Value::array()));
            return {{"dungeons", json::Value::array({changed})}, {"drop", drops}};
        });
}

}  // namespace kestrune::devserver::methods
