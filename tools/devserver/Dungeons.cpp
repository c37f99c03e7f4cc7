/*
 * Keeps a player's dungeon runs in the "dungeons" list of the record, at most one per dungeon, and
 * moves them forward boss by boss. Start opens or resumes a run, and Defeat checks the boss with
 * RequireNextBoss, records it with BeatBoss and grants the reward. The remaining methods set
 * progress directly. Runs are handed out as references into the record, which are good only until
 * the list or record changes. Failed checks end in Refuse, and the code after it relies on it not
 * returning.
 */
#include "Dungeons.h"

#include "RecordFields.h"
#include "methods/MethodSupport.h"

#include <algorithm>

namespace kestrune::devserver {
namespace {

std::int64_t Int(const json::Value& record, const char* key, std::int64_t fallback = 0) {
    return fields::Int(record, key, fallback);
}

constexpr std::int64_t kHourSeconds = 3'600;

}  // namespace

Dungeons::Dungeons(Player& player, const GameContent& library, std::int64_t now)
    : _player(player), _library(library), _now(now) {}

const json::Value& Dungeons::Item(std::int64_t dungeonId) const {
    const json::Value* item = _library.Item("dungeon", dungeonId);
    if (item == nullptr) Refuse("no such dungeon");
    return *item;
}

json::Value& Dungeons::All() {
    json::Value& list = _player.record["dungeons"];
    if (!list.is_array()) list = json::Value::array();
    return list;
}

// Null when the player has no run of this dungeon. The run may be out of time, which IsRunning
// tells.
json::Value* Dungeons::Run(std::int64_t dungeonId) {
    for (auto& run : All()) {
        if (Int(run, "id") == dungeonId) return &run;
    }
    return nullptr;
}

bool Dungeons::IsRunning(const json::Value& run) const {
    const json::Value& item = Item(Int(run, "id"));
    // Durations are in hours, stamps in seconds: a run started at 1000 with duration 24 is open up
    // to 87399 and over at 87400.
    return _now < Int(run, "startStamp") + Int(item, "duration") * kHourSeconds;
}

json::Value& Dungeons::Start(std::int64_t dungeonId) {
    const json::Value& item = Item(dungeonId);
    const auto startDate = Int(item, "startDate");
    const auto endDate = Int(item, "endDate");
    // The start is included, the end is not, and 0 leaves that side open. As this comes before the
    // look at the player's run, a closed dungeon refuses one still in time too.
    if ((startDate > 0 && _now < startDate) || (endDate > 0 && _now >= endDate))
        Refuse("the dungeon is closed");
    if (const auto previous = Int(item, "previousDungeon"); previous != 0) {
        const json::Value* before = Run(previous);
        if (before == nullptr || !before->value("mainDropComplete", false))
            Refuse("the previous dungeon is not completed");
    }
    json::Value* run = Run(dungeonId);
    // A run still in time is resumed with its progress; one whose time is over is begun afresh.
    if (run != nullptr && IsRunning(*run)) return *run;
    return Begin(dungeonId);
}

json::Value& Dungeons::Begin(std::int64_t dungeonId) {
    // Called for its check alone, so that no run of an unknown dungeon is stored.
    Item(dungeonId);
    json::Value fresh = {{"id", dungeonId},
                         {"startStamp", _now},
                         {"mainDropComplete", false},
                         {"bossData", json::Value::array()}};
    // Overwriting the old run in place keeps the list at one run per dungeon.
    if (json::Value* run = Run(dungeonId)) {
        *run = std::move(fresh);
        return *run;
    }
    All().push_back(std::move(fresh));
    return All().back();
}

// Only the last entry counts, so bossData must stay in boss order. A last entry with index 2 gives
// 3 when complete and 2 when not.
std::int64_t Dungeons::NextBoss(const json::Value& run) {
    const json::Value bosses = run.value("bossData", json::Value::array());
    if (bosses.empty()) return 0;
    const json::Value& last = bosses.back();
    return Int(last, "index") + (last.value("bossDropComplete", false) ? 1 : 0);
}

std::int64_t Dungeons::BossCount(std::int64_t dungeonId) const {
    return static_cast<std::int64_t>(Item(dungeonId).value("bosses", json::Value::array()).size());
}

// The null check must precede IsRunning, which reads the run. Once all of 3 bosses are beaten,
// index 3 fails the range check and index 2 is not the next one, so nothing is left to fight.
json::Value& Dungeons::RequireNextBoss(std::int64_t dungeonId, std::int64_t bossIndex) {
    const auto count = BossCount(dungeonId);
    json::Value* run = Run(dungeonId);
    if (run == nullptr) Refuse("the dungeon is not started");
    if (!IsRunning(*run)) Refuse("the dungeon's time is over");
    if (bossIndex < 0 || bossIndex >= count) Refuse("no such boss");
    if (bossIndex != NextBoss(*run)) Refuse("that boss is not the next one");
    return *run;
}

// Expects an index already checked by RequireNextBoss, as the boss is read without a range check.
// Records the win with made-up fighter values and returns the reward without granting it.
json::Value Dungeons::BeatBoss(json::Value& run, std::int64_t bossIndex,
                               const std::vector<std::string>& cards, std::mt19937_64& random) {
    const auto dungeonId = Int(run, "id");
    const json::Value boss =
        Item(dungeonId).value("bosses", json::Value::array())[static_cast<std::size_t>(bossIndex)];
    // At least 1, because the hp range below starts at 1 and must not be reversed.
    const auto hpMultiplier =
        std::max<std::int64_t>(fields::Int(_library.ClientValue("dungeon"), "cardHpMultiplier", 100),
                               1);
    json::Value fighters = json::Value::array();
    for (const auto& id : cards) {
        // Used for a card id the player does not hold.
        std::int64_t level = 1;
        for (const auto& card : _player.record.value("cards", json::Value::array())) {
            if (card.value("id", std::string()) == id)
                level = std::max<std::int64_t>(Int(card, "level", 1), 1);
        }
        // A level 5 card with multiplier 100 gets 1 to 500 hp and 50 to 100 attack.
        const auto most = level * hpMultiplier;
        fighters.push_back({{"id", id},
                            {"hp", std::uniform_int_distribution<std::int64_t>(1, most)(random)},
                            {"attack", std::uniform_int_distribution<std::int64_t>(
                                           level * 10, level * 20)(random)}});
    }
    json::Value& bosses = run["bossData"];
    if (!bosses.is_array()) bosses = json::Value::array();
    json::Value beaten = {
        {"index", bossIndex}, {"bossDropComplete", true}, {"charactersData", fighters}};
    // An unfinished entry for this boss is replaced, so that each win leaves one entry per boss.
    if (!bosses.empty() && Int(bosses.back(), "index") == bossIndex) {
        bosses.back() = std::move(beaten);
    } else {
        bosses.push_back(std::move(beaten));
    }
    return boss.value("winDrop", json::Value::array());
}

json::Value Dungeons::Defeat(std::int64_t dungeonId, std::int64_t bossIndex,
                             const std::vector<std::string>& cards, GameRules& rules) {
    json::Value& run = RequireNextBoss(dungeonId, bossIndex);
    const json::Value reward = BeatBoss(run, bossIndex, cards, rules.Context().random);
    // A copy: granting may add keys to the record and move the run.
    const json::Value changed = run;
    json::Value drops = rules.GrantAll(_player, reward);
    return {{"dungeons", json::Value::array({changed})}, {"drop", drops}};
}

// Marks the bosses before bossIndex as beaten: 2 stores entries 0 and 1, and NextBoss then gives
// 2. The boss count itself is allowed and means all are beaten.
void Dungeons::SetProgress(json::Value& run, std::int64_t bossIndex) {
    const auto count = BossCount(Int(run, "id"));
    if (bossIndex < 0 || bossIndex > count) Refuse("no such boss");
    json::Value bosses = json::Value::array();
    for (std::int64_t index = 0; index < bossIndex; ++index)
        bosses.push_back({{"index", index},
                          {"bossDropComplete", true},
                          {"charactersData", json::Value::array()}});
    run["bossData"] = std::move(bosses);
    run["mainDropComplete"] = false;
}

// Unlike SetProgress, it needs an existing boss and keeps the earlier entries as they were, with
// their fighters.
void Dungeons::ClearBossesFrom(json::Value& run, std::int64_t bossIndex) {
    if (bossIndex < 0 || bossIndex >= BossCount(Int(run, "id"))) Refuse("no such boss");
    json::Value kept = json::Value::array();
    for (const auto& boss : run.value("bossData", json::Value::array())) {
        if (Int(boss, "index") < bossIndex) kept.push_back(boss);
    }
    run["bossData"] = std::move(kept);
    run["mainDropComplete"] = false;
}

// Does nothing visible when there is no such run, but the list is rebuilt either way, so
// references to other runs must not be used afterwards.
void Dungeons::Remove(std::int64_t dungeonId) {
    json::Value& list = All();
    json::Value kept = json::Value::array();
    for (const auto& run : list) {
        if (Int(run, "id") != dungeonId) kept.push_back(run);
    }
    list = std::move(kept);
}

}  // namespace kestrune::devserver
