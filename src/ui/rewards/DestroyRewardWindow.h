#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/tasks/CancellationRegistration.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Task.h"
#include "player/CharactersData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"
#include "ui/rewards/ItemDestroyType.h"
#include "ui/rewards/RewardSummary.h"
#include "ui/rewards/SmallRewardRows.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {
class GameObject;
class LayoutGroup;
class Prefab;
class RectTransform;
}  // namespace engine

namespace tasks {
class CancellationTokenSource;
}

namespace kestrune {
class Drops;
struct CharDestroyResponse;
struct ModifierDestroyResponse;
}  // namespace kestrune

namespace kestrune::ui {

class DestroyItem;
class Hider;
class IRewardGameController;
class TextBtn;
class UiFactory;

// Destroys a card (chosen, or a burning card let go) or a number of one modifier and shows
// what that gives back. The destroy request leaves as soon as the tile is set; the tile flies
// in, idles until the answer's drops are known, plays its destroy animation, then a summary of
// coins, user experience and modifier parts waits for a tap, and the window closes. Skip (shown
// once the drops are known) and back cut the animations short. The opener's close callback
// (which flies the drops into the HUD) is called once on every way out.
//
// Template fields: those of Window; the references "_destroyContent", "_skipBtn",
// "_allRewardsContentHider", "_titleRect", "_allRewardsContent", "_currencyLayoutGroup",
// "_modifiersLayoutGroup"; the template assets "_characterDestroyItemTemplate",
// "_characterBurnDestroyItemTemplate", "_modifierDestroyItemTemplate", "_dropSmallCurrency2",
// "_dropSmallUserXP", "_dropSmallModifier".
class DestroyRewardWindow : public Window {
public:
    static constexpr const char* TemplateName = "DestroyReward";

    static void RegisterComponent();

    // `gameController` may be null (no request leaves); onClose may be null.
    void Preload(std::shared_ptr<UiFactory> uiFactory,
                 std::shared_ptr<IRewardGameController> gameController, Action onClose);
    // The tile of a card (Character) or a burning card (CharacterBurn), and the card's destroy
    // request. Any other type throws std::out_of_range naming "destroyType".
    void SetDestroyItem(const CharactersData::Character& character, ItemDestroyType destroyType);
    // The tile of `destroyCount` of the modifier, and the modifier destroy request.
    void SetDestroyItem(std::int32_t modifierId, std::int32_t destroyCount);

    void Load() override;
    void GoBack() override;
    void Dispose() override;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;

private:
    void OnCharacterDestroyed(const std::string& characterId, const CharDestroyResponse& answer);
    void OnModifierDestroyed(const ModifierDestroyResponse& answer);
    void OnDestroyFailed();
    void OnDropsKnown();

    tasks::Task<void> StartShow();
    tasks::Task<void> ShowItem();
    tasks::Task<void> ShowDestroy();
    tasks::Task<void> ShowAllRewards();
    void LoadAllDrops();
    // Ends at once (false) when the reveal was cancelled; otherwise registers the step's cancel
    // handler (dispose the tile, hide the destroy content, end the step).
    bool BeginStep(const tasks::CompletionSource<void>& done);
    void ReleaseStep();
    void EndStep();
    void OnSkipBtnClick();
    // The close callback, once, then the hide (after the show animation when it still runs).
    void Close();

    engine::Ref<engine::GameObject> _destroyContent;
    engine::Ref<TextBtn> _skipBtn;
    std::shared_ptr<engine::Prefab> _characterDestroyItemTemplate;
    std::shared_ptr<engine::Prefab> _characterBurnDestroyItemTemplate;
    std::shared_ptr<engine::Prefab> _modifierDestroyItemTemplate;
    engine::Ref<Hider> _allRewardsContentHider;
    engine::Ref<engine::RectTransform> _titleRect;
    engine::Ref<engine::GameObject> _allRewardsContent;
    // The summary's two rows and three small item templates (the fields named above).
    SmallRewardRows _smallRewardRows;

    // Raised when the drops of the answer are known.
    vornhald::Event<> OnDestroyResponse;
    std::shared_ptr<UiFactory> _uiFactory;
    std::shared_ptr<IRewardGameController> _gameController;
    Action _onClose;
    std::shared_ptr<kestrune::Drops> _drops;
    engine::Ref<DestroyItem> _currentDestroyItem;
    RewardSummary _summary{"DestroyRewardWindow"};
    std::shared_ptr<tasks::CancellationTokenSource> _cancellationTokenSource;

    std::optional<tasks::CancellationRegistration> _stepRegistration;
    std::function<void()> _endStep;
    vornhald::Subscription _destroyResponse;
    vornhald::Subscription _hiderClick;
    std::optional<BaseBtn::ListenerHandle> _skipListener;
    // Answers that come after the window has gone find it expired.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    bool _shown = false;
    bool _closeWhenShown = false;
    bool _disposed = false;
    // The destroy was refused or failed: the window closes without its rewards.
    bool _failed = false;
};

}  // namespace kestrune::ui
