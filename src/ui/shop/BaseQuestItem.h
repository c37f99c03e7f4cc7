#pragma once

#include "content/drops/DropData.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Color.h"
#include "server/responses/EQuestState.h"
#include "ui/buttons/BaseBtn.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Binder;
class GameObject;
class Image;
class Prefab;
class Slider;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class DropItem;
class TutorialHand;
}  // namespace kestrune

namespace kestrune::ui {

class DummyBtn;
class LightAnimation;
class TextBtn;
class UiDrop;
class UiFactory;

// The common row of the quests page: title, icon, reward line, a to-do button or a progress
// bar, a claim button, a complete mark, an optional glow and an optional pointing hand. The
// page makes a row from its template, calls Init, then its kind's Load, and calls Dispose
// before it destroys the row.
//
// Template fields: "_lightImage", "_claimBtn", "_todoBtn", "_todoAdvBtn", "_bg", "_icon",
// "_title", "_markComplete", "_lightAnimationClaim", "_hand" (the row's TutorialHand, tapping
// while the row points the player at its quest), "_normalSprite", "_disabledSprite",
// "_normalTextColor",
// "_disabledTextColor", "_progressbarBtn", "_progressbar", "_progressbarText", "_dropsContent",
// "_dropTemplate" (the UiDrop prefab).
class BaseQuestItem : public engine::Script {
public:
    ~BaseQuestItem() override;

    // Keeps the factory and puts the button texts on.
    void Init(std::shared_ptr<UiFactory> uiFactory);

    virtual void UpdateState() {}
    // Claimable rows to the top of their siblings, completed ones to the bottom.
    virtual void UpdateQuestPosition() {}
    virtual void Dispose();
    virtual std::int32_t GetQuestProgress() const { return 0; }
    virtual std::int32_t GetQuestCondition() const { return 0; }
    // The key the page finds the row by: the week's quest id, or the fixed quest's library id.
    virtual std::int32_t GetLibId() const { return 0; }
    virtual bool IsAdvType() const { return false; }

    // 0 or 1 the active view, 2 the claim view, 3 the complete view; others change nothing.
    void SetState(std::int32_t state);
    void SetActiveState();
    void SetClaimState();
    void SetCompleteState();
    void ShowLightAnimation();
    // Non-currency rewards in their order, then currency 1, then currency 2.
    void LoadDrops(const std::vector<DropData>& drops);

    void ShowHand();
    void HideHand();
    // A to-do tap stops a shown hand.
    void CheckClickTodoHand();
    bool IsOverTimeout() const { return _isOverTimeout; }

    EQuestState QuestState = EQuestState::None;
    bool IsHandEnable = false;

    TextBtn* ClaimBtn() const;
    TextBtn* TodoBtn() const;
    DummyBtn* ProgressbarBtn() const;
    bool HandShown() const;
    const std::vector<engine::Ref<UiDrop>>& DropItems() const { return _dropItems; }

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;
    // Places the row by the stored state of its data.
    void MoveByStoredState(std::int32_t storedState);
    // The listeners a kind's Load adds, removed by Dispose.
    void Listen(BaseBtn* button, BaseBtn::Action action);
    void RemoveListeners();

    engine::Ref<engine::Image> _lightImage;
    engine::Ref<TextBtn> _claimBtn;
    engine::Ref<TextBtn> _todoBtn;
    engine::Ref<TextBtn> _todoAdvBtn;
    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::GameObject> _markComplete;
    engine::Ref<LightAnimation> _lightAnimationClaim;
    engine::Ref<TutorialHand> _hand;
    std::shared_ptr<engine::Sprite> _normalSprite;
    std::shared_ptr<engine::Sprite> _disabledSprite;
    engine::Color _normalTextColor = engine::Color::white();
    engine::Color _disabledTextColor = engine::Color::white();
    engine::Ref<DummyBtn> _progressbarBtn;
    engine::Ref<engine::Slider> _progressbar;
    engine::Ref<engine::Text> _progressbarText;
    engine::Ref<engine::Transform> _dropsContent;
    std::shared_ptr<engine::Prefab> _dropTemplate;

    std::shared_ptr<UiFactory> _uiFactory;
    bool _isLightEnable = false;

private:
    void OnTimeout();
    void HideAndDisposeHand();
    void KillHandTimeout();
    void KillLight();
    void AddDropView(const std::shared_ptr<kestrune::DropItem>& item, const std::string& count);

    std::vector<engine::Ref<UiDrop>> _dropItems;
    std::shared_ptr<tween::Sequence> _showLightSequence;
    std::shared_ptr<tween::Sequence> _timeoutShowHandTween;
    bool _isOverTimeout = false;
    std::vector<std::pair<engine::Ref<BaseBtn>, BaseBtn::ListenerHandle>> _listeners;
};

}  // namespace kestrune::ui
