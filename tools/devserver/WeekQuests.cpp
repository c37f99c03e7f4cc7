/*
 * Runs a player's week of quests directly on the JSON record, so changes are made in place.
 * Construction opens the days reached at the given time, which then stays fixed for the object.
 * Start replaces the week; Advance and SetProgress move quests from active to ready, and Claim
 * moves them from ready to complete and counts their points. Calls that depend on a week test
 * Exists first, since indexing a record without one would add an empty entry.
 */
#include "WeekQuests.h"

#include "RecordFields.h"

#include <algorithm>

namespace kestrune::devserver {
namespace {

std::int64_t Int(const json::Value& record, const char* key, std::int64_t fallback = 0) {
    return fields::Int(record, key, fallback);
}

}  // namespace

WeekQuests::WeekQuests(json::Value& record, std::int64_t now) : _record(record), _now(now) {
    if (Exists()) OpenDaysByClock();
}

// A library id above 0 is the sign of a week; a missing or mistyped one reads as 0.
bool WeekQuests::Exists() const {
    const auto week = _record.find("weekQuest");
    return week != _record.end() && Int(*week, "libId") > 0;
}

// The end stamp itself still belongs to the week.
bool WeekQuests::IsOver() const { return Exists() && Int(_record["weekQuest"], "endStamp") < _now; }

void WeekQuests::Start(const json::Value& plan) {
    // Read before the old week is overwritten below.
    const auto iteration = Exists() ? Int(_record["weekQuest"], "iteration") + 1 : 1;
    json::Value days = json::Value::array();
    const json::Value planned = plan.value("days", json::Value::array());
    // Seven days are always made: those missing from the plan get no quests, and surplus ones are
    // ignored.
    for (int day = 0; day < kDays; ++day) {
        json::Value quests = json::Value::array();
        if (static_cast<std::size_t>(day) < planned.size()) {
            std::int64_t number = 0;
            for (const auto& quest : planned[static_cast<std::size_t>(day)]) {
                // The second quest of day index 3 gets 3 * 10 + 2 = 32. Ids stay unique within the
                // week while a day has at most ten quests.
                quests.push_back({{"questId", day * 10 + ++number},
                                  {"libId", Int(quest, "libId")},
                                  {"progress", 0},
                                  {"condition", std::max<std::int64_t>(Int(quest, "condition"), 1)},
                                  {"points", Int(quest, "points")},
                                  {"state", kActive},
                                  {"drop", quest.value("drop", json::Value::array())}});
            }
        }
        days.push_back({{"quests", quests}});
    }
    _record["weekQuest"] = {{"libId", Int(plan, "libId", 1)},
                            {"iteration", iteration},
                            {"startStamp", _now},
                            {"endStamp", _now + kDays * kDaySeconds},
                            {"lastAvailableDay", 0},
                            {"totalPoints", 0},
                            {"days", days},
                            {"pointsDropIndexes", json::Value::array()}};
}

void WeekQuests::OpenDaysByClock() {
    json::Value& week = Week();
    // Two and a half days after the start, 216000 / 86400 gives 2, so the third day is open. Past
    // the end the quotient is 7 and is clamped to the last index, 6; a time before the start gives
    // 0.
    const auto passed =
        (std::min(_now, Int(week, "endStamp")) - Int(week, "startStamp")) / kDaySeconds;
    const auto reached = std::clamp<std::int64_t>(passed, 0, kDays - 1);
    // Days opened by the cheat stay open.
    if (reached > Int(week, "lastAvailableDay")) week["lastAvailableDay"] = reached;
}

// The pointer leads into the record, so writes through it are kept, and it is invalid once Start
// replaces the week. `day` is written only on a match.
json::Value* WeekQuests::Find(std::int64_t questId, int* day) {
    if (!Exists()) return nullptr;
    auto& days = Week()["days"];
    for (std::size_t index = 0; index < days.size(); ++index) {
        for (auto& quest : days[index]["quests"]) {
            if (Int(quest, "questId", -1) != questId) continue;
            if (day != nullptr) *day = static_cast<int>(index);
            return &quest;
        }
    }
    return nullptr;
}

json::Value* WeekQuests::FindOnDay(int day, std::int64_t questId) {
    int found = -1;
    json::Value* quest = Find(questId, &found);
    return found == day ? quest : nullptr;
}

bool WeekQuests::IsOpen(int day) const {
    return Exists() && day >= 0 && day <= Int(_record["weekQuest"], "lastAvailableDay");
}

// This may also close days again, but the next WeekQuests built on the record reopens those the
// clock has reached.
void WeekQuests::OpenDay(int day) { Week()["lastAvailableDay"] = std::clamp(day, 0, kDays - 1); }

// Progress is stored uncapped, and lowering it does not take a ready quest back to active.
void WeekQuests::SetProgress(json::Value& quest, std::int64_t progress) {
    quest["progress"] = progress;
    const auto state = Int(quest, "state");
    if (progress >= Int(quest, "condition") && state != kComplete) quest["state"] = kDropReady;
}

json::Value WeekQuests::Advance(const GameContent& library, std::int64_t questType,
                                std::int64_t amount) {
    json::Value changes = json::Value::array();
    if (!Exists() || IsOver()) return changes;
    auto& days = Week()["days"];
    for (std::size_t day = 0; day < days.size(); ++day) {
        // Days open in order, so the first closed one ends the search.
        if (!IsOpen(static_cast<int>(day))) break;
        for (auto& quest : days[day]["quests"]) {
            // Ready and claimed quests gain nothing more. An active one at 4 of 5 that receives 3
            // is stored with 7 and becomes ready.
            if (Int(quest, "state") != kActive) continue;
            const json::Value* item = library.Item("quest", Int(quest, "libId"));
            if (item == nullptr || Int(*item, "type") != questType) continue;
            SetProgress(quest, Int(quest, "progress") + amount);
            // Taken after SetProgress so that the change carries the new progress and state.
            changes.push_back(Change(quest));
        }
    }
    return changes;
}

// The state changes with the first claim, so a second returns false and the points count once.
// Handing out the drop is left to the caller.
bool WeekQuests::Claim(json::Value& quest) {
    if (Int(quest, "state") != kDropReady) return false;
    quest["state"] = kComplete;
    json::Value& week = Week();
    week["totalPoints"] = Int(week, "totalPoints") + Int(quest, "points");
    return true;
}

json::Value WeekQuests::Change(const json::Value& quest) {
    // A change lists the reward as its one alternative.
    json::Value alternative = json::Value::object();
    alternative["drop"] = quest.value("drop", json::Value::array());
    // A stored drop [x] becomes [{"drop": [x]}] here.
    const json::Value drop = json::Value::array({alternative});
    return {{"questId", Int(quest, "questId")},
            {"libId", Int(quest, "libId")},
            {"progress", Int(quest, "progress")},
            {"condition", Int(quest, "condition")},
            {"points", Int(quest, "points")},
            {"state", Int(quest, "state")},
            {"drop", drop}};
}

}  // namespace kestrune::devserver
