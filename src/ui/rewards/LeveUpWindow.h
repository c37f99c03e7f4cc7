#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "server/responses/ResponseEvent.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"
#include "ui/rewards/ChestBoxType.h"
#include "ui/rewards/LevelRewardRows.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Image;
class Prefab;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune {
class Drops;
class IChestRewardWindows;
class UserLevelLibItem;
}  // namespace kestrune

namespace kestrune::ui {

class DummyBtn;
class IChestRewardTutorial;
class IRewardGameController;
class LightAnimation;
class TextBtn;

// Announces the player's new level from a user-level-up event: the level, rows of what it
// brings and, when it closes, the level's reward: the chest reward window with the level's
// drops and chest, whose completion lets the level-up drop fly into the HUD; without drops the
// drop flies at once. The close step runs when the hide starts, while the window fades out.
//
// Template fields: those of Window and of LevelRewardRows::Page; the references
// "_lightAnimation", "_tutorialMask" (a list of images).
class LeveUpWindow : public Window {
public:
    static constexpr const char* TemplateName = "LevelUp";
    static constexpr std::int32_t ShowLevelUpTrigger = 14;
    // The rate-us hook's screen (the collections page).
    static constexpr std::int32_t CollectionsScreen = 20;

    using Chest = LevelRewardRows::Chest;

    static void RegisterComponent();

    // Tutorial hooks.
    bool IsReadyForInteraction = false;
    vornhald::Event<> ReadyForInteractionEvent;
    const std::vector<engine::Ref<engine::Image>>& TutorialMask() const { return _tutorialMask; }
    DummyBtn* CloseBtn() const;
    TextBtn* OkBtn() const;

    // `gameController`, `tutorial` and `chestRewardWindows` may be null (what would use them is
    // skipped); onDone may be null. Without chest reward windows, the windows manager's.
    void Preload(const ResponseEvent& e, std::shared_ptr<IRewardGameController> gameController,
                 IChestRewardTutorial* tutorial, Action onDone,
                 IChestRewardWindows* chestRewardWindows = nullptr);

    // The box of the level's chest; None until the chest row is built.
    ChestBoxType BoxType() const { return _chestBoxType; }

    void Load() override;
    void Hide(Action onDone) override;
    void Dispose() override;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;

private:
    // What the level brings, once the window has started to hide.
    void ShowChestReward();
    void AfterReward();

    LevelRewardRows::Page _page;
    engine::Ref<LightAnimation> _lightAnimation;
    std::vector<engine::Ref<engine::Image>> _tutorialMask;

    ResponseEvent _responseEvent;
    std::shared_ptr<IRewardGameController> _gameController;
    IChestRewardTutorial* _tutorialController = nullptr;
    IChestRewardWindows* _chestRewardWindows = nullptr;
    Action _onDone;
    std::shared_ptr<kestrune::Drops> _drops;
    const UserLevelLibItem* _currentLevelLib = nullptr;
    const UserLevelLibItem* _newLevelLib = nullptr;
    ChestBoxType _chestBoxType = ChestBoxType::None;

    bool _rewardShown = false;
};

}  // namespace kestrune::ui
