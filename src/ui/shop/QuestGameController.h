#pragma once

#include "ui/shop/IQuestGameController.h"

#include <memory>

namespace kestrune {
class GameController;
}

namespace kestrune::ui {

// The quests page's game controller operations over the session's game controller; without
// one, claims and chest openings do nothing and no price passes.
class QuestGameController final : public IQuestGameController {
public:
    explicit QuestGameController(std::shared_ptr<kestrune::GameController> gameController);

    void GetQuestWeekReward(std::int32_t index,
                            std::function<void(const std::vector<ResponseDrop>&)> drop,
                            std::function<void()> onDone, std::function<void()> onFailure) override;
    void GetQuestWeekQuestReward(std::int32_t questId, std::function<void()> onDone) override;
    void GetFixedQuestQuestReward(std::int32_t questId, std::function<void()> onDone) override;
    bool CheckPrice(const Price& price, std::string& currencyId) const override;

private:
    std::shared_ptr<kestrune::GameController> _gameController;
};

}  // namespace kestrune::ui
