/*
 * Passes the quests page's claims and price checks on to the shared game controller, which it
 * keeps alive. Each method tests the pointer first, so a page can be built without a session.
 */
#include "ui/shop/QuestGameController.h"

#include "player/GameController.h"

#include <utility>

namespace kestrune::ui {

QuestGameController::QuestGameController(std::shared_ptr<kestrune::GameController> gameController)
    : _gameController(std::move(gameController)) {}

// Without a controller neither onDone nor onFailure is called, so a caller must not count on one
// of them to end a waiting state.
void QuestGameController::GetQuestWeekReward(
    std::int32_t index, std::function<void(const std::vector<ResponseDrop>&)> drop,
    std::function<void()> onDone, std::function<void()> onFailure) {
    if (_gameController) {
        _gameController->GetQuestWeekReward(index, std::move(drop), std::move(onDone),
                                            std::move(onFailure));
    }
}

void QuestGameController::GetQuestWeekQuestReward(std::int32_t questId,
                                                  std::function<void()> onDone) {
    if (_gameController) _gameController->GetQuestWeekQuestReward(questId, std::move(onDone));
}

void QuestGameController::GetFixedQuestQuestReward(std::int32_t questId,
                                                   std::function<void()> onDone) {
    if (_gameController) _gameController->GetFixedQuestQuestReward(questId, std::move(onDone));
}

// Without a controller the result is false and currencyId keeps the value the caller gave it.
bool QuestGameController::CheckPrice(const Price& price, std::string& currencyId) const {
    return _gameController && _gameController->CheckPrice(price, currencyId);
}

}  // namespace kestrune::ui
