/*
 * Answers from the stored runs without changing them, either all of them or the one asked for.
 */
#include "methods/Methods.h"

#include "Dungeons.h"
#include "GameContent.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// The player's dungeon runs; with "dungeonId" only that dungeon's (none before it started).
json::Value DungeonGet(MethodContext& context) {
    Player& player = context.RequirePlayer();
    const GameContent library(context.fixtures);
    Dungeons dungeons(player, library, context.clock.NowSeconds());
    const auto asked = context.request.Arg("dungeonId");
    if (!asked) return {{"dungeons", dungeons.All()}};
    const auto dungeonId = ParseInt(*asked, "dungeonId");
    // The result is dropped; an id that Item rejects ends the call here rather than giving an
    // empty list.
    dungeons.Item(dungeonId);
    json::Value found = json::Value::array();
    // A dungeon not yet started gives an empty list, not a refusal.
    if (const json::Value* run = dungeons.Run(dungeonId)) found.push_back(*run);
    return {{"dungeons", found}};
}

}  // namespace kestrune::devserver::methods
