#pragma once

#include "GameContent.h"
#include "GameRules.h"
#include "Player.h"

#include "platform/json/Value.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kestrune::devserver {

// A player's runs of the library's dungeons, kept in the record's "dungeons" list in the
// answers' shape ({id, startStamp, mainDropComplete, bossData}). A run lasts the dungeon's
// "duration" hours from its start; its bosses are beaten in order, then its final reward is
// taken once. Refusals throw MethodError (methods::Refuse) before anything changes.
class Dungeons {
public:
    Dungeons(Player& player, const GameContent& library, std::int64_t now);

    // The library item; refused when there is none.
    const json::Value& Item(std::int64_t dungeonId) const;
    // The player's run of that dungeon; null before it started.
    json::Value* Run(std::int64_t dungeonId);
    json::Value& All();

    // A new run; refused while the dungeon is closed (out of its dates, or its previous dungeon
    // not completed). A run still going is kept as it is; an ended one starts over.
    json::Value& Start(std::int64_t dungeonId);
    // A new run without the opening checks (the cheats'), replacing any earlier one.
    json::Value& Begin(std::int64_t dungeonId);
    // The boss to fight next: the one after the last beaten boss.
    static std::int64_t NextBoss(const json::Value& run);
    // Checks that the run goes on and `bossIndex` is its next boss; gives the run.
    json::Value& RequireNextBoss(std::int64_t dungeonId, std::int64_t bossIndex);
    // Records the run's next boss beaten with these cards (their remaining health and attack
    // drawn from the rules' random source) and grants its reward; the answer's "dungeons" and
    // "drop".
    json::Value Defeat(std::int64_t dungeonId, std::int64_t bossIndex,
                       const std::vector<std::string>& cards, GameRules& rules);
    // Marks bosses before `bossIndex` beaten without their rewards (the progress cheat).
    void SetProgress(json::Value& run, std::int64_t bossIndex);
    void ClearBossesFrom(json::Value& run, std::int64_t bossIndex);
    void Remove(std::int64_t dungeonId);

private:
    // Records the boss beaten; its reward, not yet granted.
    json::Value BeatBoss(json::Value& run, std::int64_t bossIndex,
                         const std::vector<std::string>& cards, std::mt19937_64& random);
    std::int64_t BossCount(std::int64_t dungeonId) const;
    bool IsRunning(const json::Value& run) const;

    Player& _player;
    const GameContent& _library;
    std::int64_t _now;
};

}  // namespace kestrune::devserver
