#pragma once

#include "content/library/QuestWeekLibItem.h"
#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "ui/shop/ChestItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Binder;
class GameObject;
class Prefab;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace tween {
class Tween;
}

namespace kestrune {
class DailyQuestsController;
class IChestRewardWindows;
}  // namespace kestrune

namespace kestrune::ui {

class IQuestGameController;
class UiFactory;

// The week's points track at the top of the quests page: a bar in thousands of points, a mark
// and a chest at every threshold but the last, and the finish chest for the last. Whenever the
// points change it asks the server for the next reached chest (one per change, strictly in
// threshold order) and shows its reward; a failed request leaves the chest active for the next
// change.
//
// Template fields: "_progressbar", "_scalesContent", "_scaleTemplate" (a prefab),
// "_chestContent", "_chestTemplate" (a ChestItem prefab), "_finishChest", "_currentPoints".
class ChestsProgressPanel : public engine::Script {
public:
    static constexpr float ScaleCoef = 1000.0f;

    static void RegisterComponent();
    ~ChestsProgressPanel() override;

    // The windows show a chest's reward; the game controller opens chests with the server.
    void Load(std::shared_ptr<UiFactory> uiFactory, IChestRewardWindows* windowsManager,
              IQuestGameController* gameController, DailyQuestsController* dailyQuestsController);
    void Clear();
    // The points, the bar, the chests' looks, then the next chest that can open.
    void UpdateProgress();
    ChestItem::EChestState GetChestState(std::int32_t index) const;
    void UpdateChestVisual();
    void TryOpenNextChest(std::function<void()> onDone);
    void OnChestClick(ChestItem& chest);

    const std::vector<engine::Ref<ChestItem>>& Chests() const { return _chests; }
    const std::vector<engine::Ref<engine::GameObject>>& Scales() const { return _scales; }
    ChestItem* FinishChest() const { return _finishChest.get(); }
    engine::Slider* Progressbar() const;

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    ChestItem* ChestAt(std::int32_t index) const;

    engine::Ref<engine::Slider> _progressbar;
    engine::Ref<engine::Transform> _scalesContent;
    std::shared_ptr<engine::Prefab> _scaleTemplate;
    engine::Ref<engine::Transform> _chestContent;
    std::shared_ptr<engine::Prefab> _chestTemplate;
    engine::Ref<ChestItem> _finishChest;
    engine::Ref<engine::Text> _currentPoints;

    std::shared_ptr<UiFactory> _uiFactory;
    IChestRewardWindows* _windowsManager = nullptr;
    IQuestGameController* _gameController = nullptr;
    DailyQuestsController* _dailyQuestsController = nullptr;
    std::vector<QuestWeekLibItem::PointsDrop> _pointsDrop;
    std::vector<engine::Ref<engine::GameObject>> _scales;
    std::vector<engine::Ref<ChestItem>> _chests;
    vornhald::Subscription _changed;
    std::shared_ptr<tween::Tween> _progressTween;
    // A chest's opening is on its way to the server: no other is asked for until it ends.
    bool _openingChest = false;
};

}  // namespace kestrune::ui
