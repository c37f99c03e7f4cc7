#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "content/library/QuestWeekLibItem.h"
#include "core/utils/DateTime.h"
#include "player/Controller.h"
#include "player/DailyQuestData.h"

namespace kestrune {

class LocalData;
class PlayerController;
class ServerData;
struct DailyQuestLocalData;

// The week of quests the server runs: seven days that unlock one at a time, quests claimed for
// their drop and points, and point chests. Mirrors the week of the user record, advances
// progress as the server reports it, claims quests as soon as the player asks, unlocks the next
// day when the local date changes and keeps which chests were opened this session. The
// rewards themselves come from the server.
class DailyQuestsController : public Controller {
public:
    using Day = DailyQuestData::Day;
    using Quest = DailyQuestData::Day::Quest;

    explicit DailyQuestsController(std::shared_ptr<kestrune::PlayerController> player);

    void Load(ServerData& serverData, LocalData& localData) override;
    void Clear() override {}
    void Dispose() override { Clear(); }

    // No week: no record or library id 0.
    bool IsEmpty() const;
    // The days of the week (an empty list when the record has none).
    std::vector<Day>& GetDays();
    std::int32_t GetLastAvailableDay() const { return _data->LastAvailableDay; }
    std::int32_t GetCurrentsPoints() const { return _data->CurrentPoints; }
    std::int32_t GetEndTime() const { return _data->EndStamp; }
    std::int32_t GetDuringTime() const { return _data->EndStamp - _data->StartStamp; }
    // The first day with that quest, else -1.
    std::int32_t GetDayIndexByQuestId(std::int32_t questId) const;
    // The first quest with that library id, else null.
    Quest* GetQuestByQuestLibId(std::int32_t libId);
    // The week's point chests in ascending thresholds; empty without a library item.
    std::vector<QuestWeekLibItem::PointsDrop> GetPointsDrop() const;
    // The points of the last chest; 0 without chests.
    std::int32_t GetTotalPoints() const;
    std::vector<std::int32_t> GetAllDropReadyQuests() const;
    std::vector<std::int32_t> GetAllDropReadyQuestsForDay(const Day& day) const;

    const std::vector<std::int32_t>& OpenedChests() const { return _openedChests; }
    // The last chest opened, -1 when none.
    std::int32_t GetLastOpenedChest() const;
    bool CheckChestIsOpen(std::int32_t index) const;
    void SetLastOpenedChestIndex(std::int32_t index);
    void ClearOpenedChests();

    const vornhald::utils::DateTime& GetLoadDateTime() const { return _loadServerDateTime; }
    void SetLoadDateTime(const vornhald::utils::DateTime& dateTime) {
        _loadServerDateTime = dateTime;
    }

    // Unlocks one more day (never past the last) when the local date of the server clock is
    // not the remembered one, and remembers the new date.
    void CheckDateTime();
    // Sets the last unlocked day and saves.
    void SetLastAvailableDay(std::int32_t day);
    // The quest's progress as the server counts it; a finished quest becomes ready to claim.
    void SetQuestProgress(std::int32_t questId, std::int32_t progress);
    // Claims a quest that is ready: adds its points, counts the claim and saves.
    void ClaimQuest(std::int32_t questId);

private:
    Quest* FindQuest(std::int32_t questId);

    DailyQuestData* _data = nullptr;
    DailyQuestLocalData* _localData = nullptr;
    // Changes the record's list of opened chests too while it still holds what this session's
    // list holds.
    bool RecordFollowsOpenedChests() const;

    // The chests opened: those the record held at load, then those opened since. A later merge
    // of the week gives the record a new list; this one keeps its own.
    std::vector<std::int32_t> _openedChests;
    bool _recordHadOpenedChests = false;
    std::vector<Day> _noDays;
    vornhald::utils::DateTime _loadServerDateTime;
};

}  // namespace kestrune
