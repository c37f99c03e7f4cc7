#pragma once

#include "MethodContext.h"
#include "MethodError.h"

#include "platform/json/Value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::devserver {
class GameRules;
}

// What several handlers share: the frame of a method that changes its player, reading list and
// number arguments, the whole "user" block of a player, and granting drops.
namespace kestrune::devserver::methods {

// Whether the player's timers run on to the server clock before a method changes it.
enum class Timers { Advance, AsStored };

// A method's change of its player; gives the answer's "response" block.
using PlayerChange = std::function<json::Value(Player& player, GameRules& rules)>;

// The frame of a method that changes its player: the player (its session checked by the method
// table), its timers run on to the server clock (energy, due battles, finished modifications,
// burnt cards, each with its event) unless `AsStored`, the change, then the player saved in the
// request's transaction. Gives the change's answer; what a refusal thrown by the change leaves
// is rolled back with the transaction.
json::Value WithPlayer(MethodContext& context, const PlayerChange& change);
json::Value WithPlayer(MethodContext& context, Timers timers, const PlayerChange& change);

// A decimal integer; MethodError (required parameter) naming `what` otherwise.
std::int64_t ParseInt(std::string_view text, const char* what);
// "[1,2]" into numbers; "[\"a\",\"b\"]" into texts.
std::vector<std::int64_t> ParseIntList(std::string_view text, const char* what);
std::vector<std::string> ParseTextList(std::string_view text, const char* what);

// The player's record with its identity, session, news views and the server versions.
json::Value UserBlock(MethodContext& context, const Player& player);

// Adds a library drop ({"id", "data": {...}}) to the player's record and gives the answer's
// drop record ({"id", "currency1", ...}).
json::Value GrantDrop(Player& player, const json::Value& drop);

// A decimal integer argument that must lie in [min, max]; refused otherwise.
std::int64_t RequireIntArg(MethodContext& context, const char* name, std::int64_t min,
                           std::int64_t max);
// "[a,b]" (ids without quotes) into texts; "[]" is none.
std::vector<std::string> ParseBareList(std::string_view text, const char* what);
// "true" or "false".
bool ParseBool(std::string_view text, const char* what);

}  // namespace kestrune::devserver::methods
