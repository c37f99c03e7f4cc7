/*
 * Keeps the fixed quests' state and progress directly in the server record that Load points to, so
 * Load must have run before the other methods are called. Entries are found by a linear search on
 * their id, while type and finish condition come from the quest library. Progress that reaches the
 * condition moves a quest to DropReady, a claim moves it to Complete, and both calls then notify
 * listeners.
 */
#include "player/FixedQuestsController.h"

#include <algorithm>

#include "content/library/FixedQuestLibrary.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "server/responses/EQuestState.h"

namespace kestrune {
namespace {

// Null when the library has no instance; callers also test the result for an id without an item.
const FixedQuestLibItem* LibItem(std::int32_t id) {
    FixedQuestLibrary* library = FixedQuestLibrary::Instance();
    return library != nullptr ? library->GetItem(id) : nullptr;
}

std::int32_t State(EQuestState state) { return static_cast<std::int32_t>(state); }

}  // namespace

FixedQuestsController::FixedQuestsController(std::shared_ptr<kestrune::PlayerController> player)
    : Controller(std::move(player)) {
    LoadFromPlayer();
}

void FixedQuestsController::Load(ServerData& serverData, LocalData&) {
    _fixedData = &serverData.FixedQuests;
}

FixedQuestsController::Quest& FixedQuestsController::GetQuest(std::int32_t libId) {
    auto& quests = _fixedData->Quests;
    auto found = std::find_if(quests.begin(), quests.end(),
                              [libId](const Quest& q) { return q.Id == libId; });
    if (found != quests.end()) return *found;
    // Appending can move the whole vector, so a pointer from GetQuestByType is as short-lived as a
    // reference from here.
    quests.push_back({libId, State(EQuestState::Active), 0, 0});
    return quests.back();
}

// Searches stored entries only and adds none: a quest nobody has used yet gives null even if the
// library holds one of that type.
FixedQuestsController::Quest* FixedQuestsController::GetQuestByType(EFixedQuestType type) {
    for (Quest& quest : _fixedData->Quests) {
        const FixedQuestLibItem* item = LibItem(quest.Id);
        if (item != nullptr && item->type == static_cast<std::int32_t>(type)) return &quest;
    }
    return nullptr;
}

void FixedQuestsController::SetQuestProgress(std::int32_t questId, std::int32_t progress) {
    Quest& quest = GetQuest(questId);
    quest.Progress = progress;
    // A quest without a library item has no condition to reach.
    const FixedQuestLibItem* item = LibItem(questId);
    // With a condition of 3, progress 2 leaves the state alone and 3 makes it DropReady. A lower
    // value later does not take DropReady back, and a claimed quest stays Complete.
    if (item != nullptr && quest.Progress >= item->condition &&
        quest.State != State(EQuestState::Complete)) {
        quest.State = State(EQuestState::DropReady);
    }
    DispatchInternalDataChanged();
}

void FixedQuestsController::ClaimQuest(std::int32_t questId) {
    // A quest without an entry gets one here, stored as Complete straight away.
    GetQuest(questId).State = State(EQuestState::Complete);
    DispatchInternalDataChanged();
}

std::vector<std::int32_t> FixedQuestsController::GetAllDropReadyQuests() const {
    std::vector<std::int32_t> ready;
    for (const Quest& quest : _fixedData->Quests) {
        if (quest.State == State(EQuestState::DropReady)) ready.push_back(quest.Id);
    }
    return ready;
}

}  // namespace kestrune
