#pragma once

#include "GameContent.h"

#include "platform/json/Value.h"

#include <cstdint>

namespace kestrune::devserver {

// The week of quests kept in a player's record ("weekQuest", the answers' shape): seven days
// that open one a day on the server clock from the week's start, quests that become ready to
// claim when their progress reaches the condition, and the point chests already opened.
class WeekQuests {
public:
    static constexpr int kDays = 7;
    static constexpr std::int64_t kDaySeconds = 86'400;
    // Quest states as the client reads them.
    static constexpr int kActive = 1;
    static constexpr int kDropReady = 2;
    static constexpr int kComplete = 3;

    // Works on `record`'s week at the server time `now` (seconds) and opens the days the clock
    // has reached.
    WeekQuests(json::Value& record, std::int64_t now);

    bool Exists() const;
    // The week has ended: its end stamp lies before now.
    bool IsOver() const;
    // A new week from the plan of the fixtures ({"libId", "days": [[{libId, condition, points,
    // drop}]]}), starting now; the running number goes on from the previous week.
    void Start(const json::Value& plan);

    // The quest of that id on any day, and its day; null when there is none.
    json::Value* Find(std::int64_t questId, int* day = nullptr);
    // The quest of that id on that day; null when there is none.
    json::Value* FindOnDay(int day, std::int64_t questId);
    bool IsOpen(int day) const;
    void OpenDay(int day);

    // The new progress; ready to claim at the condition unless already claimed.
    void SetProgress(json::Value& quest, std::int64_t progress);
    // Adds `amount` to every open, unfinished quest whose library item is of that quest type
    // in a running week; the changes in the answers' shape.
    json::Value Advance(const GameContent& library, std::int64_t questType, std::int64_t amount);
    // Marks a quest ready to claim claimed and counts its points. False when it is not ready.
    bool Claim(json::Value& quest);

    json::Value& Week() { return _record["weekQuest"]; }
    // A quest in the shape of a week-quest change.
    static json::Value Change(const json::Value& quest);

private:
    void OpenDaysByClock();

    json::Value& _record;
    std::int64_t _now;
};

}  // namespace kestrune::devserver
