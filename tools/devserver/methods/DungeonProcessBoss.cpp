#include "methods/Methods.h"

#include "Dungeons.h"
#include "GameContent.h"
#include "GameRules.h"
#include "methods/MethodSupport.h"

#include <algorithm>
#include <string>

namespace kestrune::devserver::methods {
namespace {

bool OwnsCard(const Player& player, const std::string& id) {
    const json::Value cards = player.record.value("cards", json::Value::array());
    return std::any_of(cards.begin(), cards.end(), [&](const json::Value& card) {
        return card.value("id", std::string()) == id;
    });
}

}  // namespace

// The client's report of a boss beaten with the deck "cards": the boss must be the run's next
// one and every card the player's own. The boss's reward is granted; the fighters' remaining
// health comes from the server's random source.
json::Value DungeonProcessBoss(MethodContext& context) {
    return WithPlayer(
        context, Timers::AsStored, [&](Player& player, GameRules& rules) -> json::Value {
            const auto dungeonId = ParseInt(context.RequireArg("dungeonId"), "dungeonId");
            const auto bossIndex = ParseInt(context.RequireArg("bossIndex"), "bossIndex");
            RequireIntArg(context, "revives", 0, INT32_MAX);
            const auto cards = ParseTextList(context.RequireArg("cards"), "cards");
            if (cards.empty()) Refuse("no cards fought");
            for (const auto& card : cards) {
                if (!OwnsCard(player, card)) Refuse("not the player's card: " + card);
            }
            const auto now = context.clock.NowSeconds();
            const GameContent& library = rules.Content();
            Dungeons dungeons(player, library, now);
            json::Value answer = dungeons.Defeat(dungeonId, bossIndex, cards, rules);
            return answer;
        });
}

}  // namespace kestrune::devserver::methods
