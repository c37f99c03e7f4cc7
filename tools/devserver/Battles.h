#pragma once

#include "GameRules.h"
#include "Player.h"

#include "platform/json/Value.h"
#include "server/responses/BetResultEnum.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kestrune::devserver {

// Arena battles and the bets on them. A battle is a player's card against a server-made one,
// or two server-made cards for the bet screen; it runs on the server clock and its winner is
// drawn from the seeded random source when it is made. When it ends its owner gets the battle
// event with the battle's drop and every bettor a bet event.
class Battles {
public:
    explicit Battles(GameRules& rules) : _rules(rules) {}

    // Sends the card into a battle in that arena; gives the battle id. A tutorial battle is
    // short, won by the card and followed by no rest; the others are won as drawn, or as the
    // fixtures' game setting "arenaWinner" fixes ("card" or "rival").
    std::string Create(Player& player, const std::string& cardId, std::int64_t arenaId,
                       std::int64_t questionIndex, bool tutorial);
    // Battles of server-made cards for the bet tutorial, one per arena ({arenaId,
    // arenaQuestionIndex}; a random arena when there are fewer).
    std::vector<std::string> CreateTutorialBetBattles(Player& player, std::int64_t count,
                                                      const json::Value& arenas);
    // A bet of `count` energy on one card of the battle. A tutorial bet wins; with `complete`
    // its battle ends at once.
    BetResultEnum Bet(Player& player, const std::string& battleId, const std::string& cardId,
                      std::int64_t count, bool tutorial, bool complete);
    // Live battles the player may bet on, ending at least `minTime` seconds from now; made up
    // with server-made battles when there are too few.
    json::Value Active(Player& player, std::int64_t count, std::int64_t minTime);
    // The battle as the answers show it; refused for an unknown id.
    json::Value Info(const std::string& battleId);

    // Ends every battle whose time has come.
    void SettleDue(Player& player);

private:
    json::Value Load(const std::string& battleId);
    std::vector<std::int64_t> EnabledArenas() const;
    void Save(const json::Value& battle);
    json::Value MakeBattle(std::int64_t ownerId, std::int64_t arenaId, std::int64_t questionIndex,
                           std::int64_t duration, bool tutorial);
    json::Value ServerCard(const std::string& battleId, int index, std::int64_t level);
    void Settle(Player& player, json::Value battle);
    static json::Value Public(const json::Value& battle);

    GameRules& _rules;
};

}  // namespace kestrune::devserver
