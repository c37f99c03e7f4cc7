/*
 * Works on the week of quests inside the player's server record, through pointers that Load takes
 * and the other methods rely on. Quests become ready to claim in SetQuestProgress and complete in
 * ClaimQuest, which also adds their points. Opened chests are kept in a session list, and the
 * record's own list follows it only while the two are equal. Quest and day changes raise the
 * internal data event, and claiming or unlocking a day also saves.
 */
#include "player/DailyQuestsController.h"

#include <algorithm>

#include "content/library/QuestWeekLibrary.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/game/TimeUtil.h"
#include "server/responses/EQuestState.h"

namespace kestrune {
namespace {

// Days count from 0, so 6 is the seventh and last.
constexpr std::int32_t kLastDay = 6;

vornhald::utils::DateTime LocalServerNow() {
    return TimeUtil::TimestampToDateTime(TimeUtil::GetCachedServerTime());
}

bool SameDate(const vornhald::utils::DateTime& a, const vornhald::utils::DateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

// The record holds quest states as plain integers, so the enum is cast for comparing and storing.
std::int32_t State(EQuestState state) { return static_cast<std::int32_t>(state); }

}  // namespace

DailyQuestsController::DailyQuestsController(std::shared_ptr<kestrune::PlayerController> player)
    : Controller(std::move(player)) {
    LoadFromPlayer();
}

void DailyQuestsController::Load(ServerData& serverData, LocalData& localData) {
    _data = &serverData.DailyQuest;
    _localData = &localData.DailyQuest;
    _recordHadOpenedChests = _data->PointsDropIndexes.has_value();
    _openedChests = _data->PointsDropIndexes.value_or(std::vector<std::int32_t>{});
    // Restarts the date comparison in CheckDateTime from the moment of this load.
    _loadServerDateTime = LocalServerNow();
}

bool DailyQuestsController::IsEmpty() const { return _data == nullptr || _data->LibId == 0; }

std::vector<DailyQuestsController::Day>& DailyQuestsController::GetDays() {
    if (!_data->Days) {
        // The caller gets a reference it can change, so anything added earlier is cleared first.
        _noDays.clear();
        return _noDays;
    }
    return *_data->Days;
}

std::int32_t DailyQuestsController::GetDayIndexByQuestId(std::int32_t questId) const {
    if (!_data->Days) return -1;
    const auto& days = *_data->Days;
    for (std::size_t i = 0; i < days.size(); ++i) {
        for (const Quest& quest : days[i].Quests) {
            if (quest.QuestId == questId) return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

DailyQuestsController::Quest* DailyQuestsController::GetQuestByQuestLibId(std::int32_t libId) {
    if (!_data->Days) return nullptr;
    for (Day& day : *_data->Days) {
        for (Quest& quest : day.Quests) {
            if (quest.LibId == libId) return &quest;
        }
    }
    return nullptr;
}

// The pointer reaches into the record's days and lasts only until they are rebuilt.
DailyQuestsController::Quest* DailyQuestsController::FindQuest(std::int32_t questId) {
    if (!_data->Days) return nullptr;
    for (Day& day : *_data->Days) {
        for (Quest& quest : day.Quests) {
            if (quest.QuestId == questId) return &quest;
        }
    }
    return nullptr;
}

std::vector<QuestWeekLibItem::PointsDrop> DailyQuestsController::GetPointsDrop() const {
    QuestWeekLibrary* library = QuestWeekLibrary::Instance();
    const QuestWeekLibItem* item = library != nullptr ? library->GetItem(_data->LibId) : nullptr;
    if (item == nullptr) return {};
    return item->pointsDrop;
}

std::int32_t DailyQuestsController::GetTotalPoints() const {
    const auto drops = GetPointsDrop();
    // The thresholds ascend, so the last chest's points are the week's total: 20, 50 and 100 give
    // 100.
    return drops.empty() ? 0 : drops.back().points;
}

std::vector<std::int32_t> DailyQuestsController::GetAllDropReadyQuests() const {
    std::vector<std::int32_t> ready;
    if (!_data->Days) return ready;
    for (const Day& day : *_data->Days) {
        const auto ofDay = GetAllDropReadyQuestsForDay(day);
        ready.insert(ready.end(), ofDay.begin(), ofDay.end());
    }
    return ready;
}

std::vector<std::int32_t> DailyQuestsController::GetAllDropReadyQuestsForDay(const Day& day) const {
    std::vector<std::int32_t> ready;
    for (const Quest& quest : day.Quests) {
        if (quest.State == State(EQuestState::DropReady)) ready.push_back(quest.QuestId);
    }
    return ready;
}

std::int32_t DailyQuestsController::GetLastOpenedChest() const {
    // The latest opened, not the highest index: after 2 and then 0 this gives 0.
    return _openedChests.empty() ? -1 : _openedChests.back();
}

bool DailyQuestsController::CheckChestIsOpen(std::int32_t index) const {
    return std::find(_openedChests.begin(), _openedChests.end(), index) != _openedChests.end();
}

// With the record and the session both at {0, 1}, opening 2 extends both. Once a merge gives the
// record {0}, only the session list grows. A record without a list at load is left alone until the
// next Load.
bool DailyQuestsController::RecordFollowsOpenedChests() const {
    return _recordHadOpenedChests && _data->PointsDropIndexes &&
           *_data->PointsDropIndexes == _openedChests;
}

void DailyQuestsController::SetLastOpenedChestIndex(std::int32_t index) {
    // The record goes first: the comparison would fail once the session list had the new index.
    if (RecordFollowsOpenedChests()) _data->PointsDropIndexes->push_back(index);
    _openedChests.push_back(index);
}

void DailyQuestsController::ClearOpenedChests() {
    if (RecordFollowsOpenedChests()) _data->PointsDropIndexes->clear();
    _openedChests.clear();
}

void DailyQuestsController::CheckDateTime() {
    const auto today = LocalServerNow();
    if (SameDate(today, _loadServerDateTime)) return;
    // However many days have passed, one call unlocks one day: 2 becomes 3. At the last day just
    // the new date is remembered.
    if (_data->LastAvailableDay < kLastDay) SetLastAvailableDay(_data->LastAvailableDay + 1);
    _loadServerDateTime = today;
}

void DailyQuestsController::SetLastAvailableDay(std::int32_t day) {
    _data->LastAvailableDay = day;
    DispatchInternalDataChanged();
    PlayerController().SaveData();
}

void DailyQuestsController::SetQuestProgress(std::int32_t questId, std::int32_t progress) {
    Quest* quest = FindQuest(questId);
    if (quest == nullptr) return;
    quest->Progress = progress;
    // A claimed quest stays complete whatever progress arrives later. With a condition of 5,
    // progress 5 is enough to make it ready.
    if (progress >= quest->Condition && quest->State != State(EQuestState::Complete)) {
        quest->State = State(EQuestState::DropReady);
    }
    DispatchInternalDataChanged();
}

void DailyQuestsController::ClaimQuest(std::int32_t questId) {
    Quest* quest = FindQuest(questId);
    if (quest == nullptr || quest->State != State(EQuestState::DropReady)) return;
    // Leaving the ready state is what makes the guard above turn a repeated call away, so the
    // points are not added again.
    quest->State = State(EQuestState::Complete);
    _data->CurrentPoints += quest->Points;
    auto& completed = _localData->CompletedQuests;
    auto entry = std::find_if(completed.begin(), completed.end(),
                              [&](const auto& c) { return c.QuestId == questId; });
    if (entry != completed.end()) {
        ++entry->Count;
    } else {
        completed.push_back({questId, 1});
    }
    DispatchInternalDataChanged();
    PlayerController().SaveData();
}

}  // namespace kestrune
