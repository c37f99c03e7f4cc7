#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/UIEvent.h"
#include "platform/tasks/CancellationRegistration.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Task.h"
#include "ui/framework/Window.h"
#include "ui/rewards/ChestBoxType.h"
#include "ui/rewards/RewardSummary.h"
#include "ui/rewards/SmallRewardRows.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class LayoutGroup;
class Prefab;
class Text;
class Transform;
}  // namespace engine

namespace tasks {
class CancellationTokenSource;
}

namespace kestrune {
class DropItem;
class Drops;
namespace audio {
class AppAudio;
}
}  // namespace kestrune

namespace kestrune::ui {

class ChestBox;
class Hider;
class IChestRewardTutorial;
class TextBtn;
class UiDropBaseAnim;
class UiDropSmallBaseAnim;
class UiFactory;

// Presents granted rewards as a chest being opened: the chest flies in and waits for a tap,
// opens, then each reward is revealed in a large view, one per tap, in a fixed order of kinds;
// then, unless there was exactly one reward, a summary of small items closes on a tap. Skip
// and back jump to the summary (or, with one reward, to the close). Every way out passes the
// opener's completion, once. The background music is lowered while the window is open.
//
// Template fields: those of Window; the references "_skipBtn", "_contentHider",
// "_chestContent", "_chestTitle", "_chestTapBtn", "_rewardContent", "_rewardContentPlace",
// "_rewardTapBtn", "_rewardTapText", "_titleRect", "_titleAllReward", "_allRewardsContent",
// "_allRewardsTapText", "_tutorialTapArea"; the template assets "_chestBoxBrown",
// "_chestBoxSilver", "_chestBoxGold", "_dropAnimCurrency1", "_dropAnimCurrency2",
// "_dropAnimEnergy", "_dropAnimUserXP", "_uiCardAnimation", "_uiModifierAnimation"; those of
// SmallRewardRows, its modifier row named "_ModifiersLayoutGroup".
class ChestRewardWindow : public Window {
public:
    static constexpr const char* TemplateName = "ChestReward";
    static constexpr std::int32_t LevelUpTrigger = 14;
    static constexpr std::int32_t ShowRewardTrigger = 19;
    static constexpr std::int32_t QuestsButtonTrigger = 25;

    static void RegisterComponent();

    bool IsReadyForInteraction = false;
    vornhald::Event<> ReadyForInteractionEvent;
    // The summary was tapped.
    vornhald::Event<> OnClose;

    // `tutorial` and `appAudio` may be null; `drops` must not be.
    void Preload(std::shared_ptr<UiFactory> uiFactory, IChestRewardTutorial* tutorial,
                 audio::AppAudio* appAudio, std::shared_ptr<kestrune::Drops> drops, Action onDone,
                 ChestBoxType chestBoxType, bool needLogChestOpening);

    engine::RectTransform* TutorialTapArea() const;
    engine::Button* ChestTapBtn() const;
    engine::Button* RewardTapBtn() const;

    void Load() override;
    void GoBack() override;
    void Dispose() override;
    void OnSwipe(Swipe direction) override;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;

private:
    void InitTypeChest(ChestBoxType chestBoxType);
    bool IsSingleDrops() const;
    // Runs the close once, whichever way the window is left.
    void Close();

    tasks::Task<void> StartShow();
    tasks::Task<void> ShowChest();
    tasks::Task<void> OpenChest();
    tasks::Task<void> ShowReward(std::shared_ptr<DropItem> drop, bool isLast);
    tasks::Task<void> ShowAllRewards();
    void LoadDrop(const DropItem& drop, bool isLast);
    void ClearCurrentDropItem();
    void DestroyView(engine::Ref<UiDropBaseAnim>& view);
    // Ends at once (false) when the reveal was cancelled; otherwise registers the step's cancel
    // handler, after which the step ends.
    bool BeginStep(const tasks::CompletionSource<void>& done, std::function<void()> onCancel);
    void ReleaseStep();
    void EndStep();

    void LoadAllDrops();

    void OnSkipBtnClick();
    // The reward step of the first-run chain: activated when the window loads, or once the
    // level-up step that opened it has finished hiding.
    void StartRewardStep();
    void RestoreMusic();

    engine::Ref<TextBtn> _skipBtn;
    engine::Ref<Hider> _contentHider;
    engine::Ref<engine::GameObject> _chestContent;
    engine::Ref<engine::Text> _chestTitle;
    engine::Ref<engine::Button> _chestTapBtn;
    engine::Ref<engine::GameObject> _rewardContent;
    engine::Ref<engine::Transform> _rewardContentPlace;
    engine::Ref<engine::Button> _rewardTapBtn;
    engine::Ref<engine::Text> _rewardTapText;
    engine::Ref<engine::RectTransform> _titleRect;
    engine::Ref<engine::Text> _titleAllReward;
    engine::Ref<engine::GameObject> _allRewardsContent;
    engine::Ref<engine::Text> _allRewardsTapText;
    std::shared_ptr<engine::Prefab> _chestBoxBrown;
    std::shared_ptr<engine::Prefab> _chestBoxSilver;
    std::shared_ptr<engine::Prefab> _chestBoxGold;
    std::shared_ptr<engine::Prefab> _dropAnimCurrency1;
    std::shared_ptr<engine::Prefab> _dropAnimCurrency2;
    std::shared_ptr<engine::Prefab> _dropAnimEnergy;
    std::shared_ptr<engine::Prefab> _dropAnimUserXP;
    std::shared_ptr<engine::Prefab> _uiCardAnimation;
    std::shared_ptr<engine::Prefab> _uiModifierAnimation;
    // The summary's rows ("_cardsLayoutGroup", "_currencyLayoutGroup", "_ModifiersLayoutGroup")
    // and small item templates.
    SmallRewardRows _smallRewardRows;
    engine::Ref<engine::RectTransform> _tutorialTapArea;

    std::shared_ptr<UiFactory> _uiFactory;
    IChestRewardTutorial* _tutorialController = nullptr;
    engine::Ref<audio::AppAudio> _appAudio;
    std::shared_ptr<kestrune::Drops> _drops;
    Action _onDone;
    engine::Ref<ChestBox> _chestBox;
    std::int32_t _lastDropIndex = 0;
    RewardSummary _summary{"ChestRewardWindow"};
    engine::Ref<UiDropBaseAnim> _previousDropAnimation;
    engine::Ref<UiDropBaseAnim> _currentDropAnimation;
    std::shared_ptr<tasks::CancellationTokenSource> _cancellationTokenSource;

    // The registration and end of the step in progress.
    std::optional<tasks::CancellationRegistration> _stepRegistration;
    std::function<void()> _endStep;
    vornhald::Subscription _hiderClick;
    vornhald::Subscription _levelUpStepCompleted;
    std::optional<engine::UIEvent<>::Handle> _skipListener;
    bool _closeWhenShown = false;
    bool _disposed = false;
};

}  // namespace kestrune::ui
