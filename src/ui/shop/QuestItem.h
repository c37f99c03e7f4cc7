#pragma once

#include "player/DailyQuestData.h"
#include "ui/shop/BaseQuestItem.h"

#include <cstdint>
#include <functional>

namespace kestrune {
class QuestLibItem;
}

namespace kestrune::ui {

// The row of a quest of the week's day. Its claim tells the page the week's quest id.
//
// Template fields: those of BaseQuestItem.
class QuestItem : public BaseQuestItem {
public:
    using TodoCallback = std::function<void()>;
    using QuestCallback = std::function<void(std::int32_t)>;

    static void RegisterComponent();

    // Either callback may be null; the advert callback is kept and never called.
    void Load(const DailyQuestData::Day::Quest& questData, TodoCallback todoCallback,
              QuestCallback claimCallback, QuestCallback showAdsCallback);

    void UpdateState() override;
    void UpdateQuestPosition() override;
    void Dispose() override;
    std::int32_t GetQuestProgress() const override { return _questData.Progress; }
    std::int32_t GetQuestCondition() const override { return _questData.Condition; }
    std::int32_t GetLibId() const override { return _questData.QuestId; }

    void OnClaimClick();
    void OnTodoClick();

    const DailyQuestData::Day::Quest& QuestData() const { return _questData; }

private:
    DailyQuestData::Day::Quest _questData;
    const QuestLibItem* _questLibItem = nullptr;
    TodoCallback _todoCallback;
    QuestCallback _showAdsCallback;
    QuestCallback _claimCallback;
};

}  // namespace kestrune::ui
