#pragma once

#include "player/ServerData.h"
#include "ui/shop/BaseQuestItem.h"

#include <cstdint>
#include <functional>

namespace kestrune {
class FixedQuestLibItem;
}

namespace kestrune::ui {

// The row of a one-off fixed quest of the favourite tab. A quest stored as active whose
// progress has reached its condition shows as claimable, yet keeps its place in the list,
// which follows the stored state. Its claim tells the page the library id.
//
// Template fields: those of BaseQuestItem.
class FixedQuestItem : public BaseQuestItem {
public:
    using TodoCallback = std::function<void()>;
    using QuestCallback = std::function<void(std::int32_t)>;

    static void RegisterComponent();

    // Either callback may be null.
    void Load(const FixedQuestData::Quest& questData, TodoCallback todoCallback,
              QuestCallback claimCallback);

    // The state to show: Active turns DropReady when the progress equals the condition;
    // DropReady and Complete stay; anything else reads as Active.
    EQuestState GetState() const;

    void UpdateState() override;
    void UpdateQuestPosition() override;
    void Dispose() override;
    std::int32_t GetQuestProgress() const override { return _questData.Progress; }
    std::int32_t GetQuestCondition() const override;
    std::int32_t GetLibId() const override;

    void OnClaimClick();
    void OnTodoClick();

    const FixedQuestData::Quest& QuestData() const { return _questData; }
    const FixedQuestLibItem* QuestLibItem() const { return _questLibItem; }

private:
    FixedQuestData::Quest _questData;
    TodoCallback _todoCallback;
    QuestCallback _claimCallback;
    const FixedQuestLibItem* _questLibItem = nullptr;
};

}  // namespace kestrune::ui
