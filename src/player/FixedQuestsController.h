#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "content/library/EFixedQuestType.h"
#include "player/Controller.h"
#include "player/ServerData.h"

namespace kestrune {

class LocalData;
class PlayerController;

// The one-off quests outside the week: signing in with the platform account and the guided
// show-me-how scenarios. Their state lives in the server's record, one entry per quest,
// appended the first time a quest is used; nothing is saved from here.
class FixedQuestsController : public Controller {
public:
    using Quest = FixedQuestData::Quest;

    explicit FixedQuestsController(std::shared_ptr<kestrune::PlayerController> player);

    void Load(ServerData& serverData, LocalData& localData) override;
    void Clear() override {}
    void Dispose() override { Clear(); }

    std::vector<Quest>& GetQuests() { return _fixedData->Quests; }
    // The entry of that library id; a new active entry when there is none yet. The reference
    // holds until the next entry is appended.
    Quest& GetQuest(std::int32_t libId);
    // The first stored entry whose library item has that type, else null.
    Quest* GetQuestByType(EFixedQuestType type);
    // Progress as the tutorial reports it; a finished quest becomes ready to claim.
    void SetQuestProgress(std::int32_t questId, std::int32_t progress);
    // Marks the quest claimed, whatever its state.
    void ClaimQuest(std::int32_t questId);
    std::vector<std::int32_t> GetAllDropReadyQuests() const;
    // Kept for the quest screen; changes nothing.
    void SetTodoClickQuest(std::int32_t) {}

private:
    FixedQuestData* _fixedData = nullptr;
};

}  // namespace kestrune
