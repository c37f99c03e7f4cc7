#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/UIEvent.h"
#include "platform/engine/math/Vector2.h"
#include "platform/json/Value.h"
#include "server/responses/ResponseChar.h"
#include "server/responses/ResponseEvent.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"
#include "ui/rewards/RewardLines.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Prefab;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace kestrune {
class Drops;
class ShareController;
class UiScaler;
}  // namespace kestrune

namespace kestrune::ui {

class BetResultAnimation;
class CharacterLoader;
class DummyBtn;
class FrameRun;
class IBetResultAnimation;
class IBetResultTutorial;
class LikePanel;
class ParallaxController;
class ParallaxImage;
class ShareBtn;
class UiFactory;

// The anchored position and size of a card's rect when it won and when it lost.
struct StateCharacterSettings {
    struct Settings {
        engine::Vector2 Pos;
        engine::Vector2 Size;
    };
    Settings Win;
    Settings Lose;
};

// The template form: {"Win": {"Pos": [x, y], "Size": [x, y]}, "Lose": {...}}.
void to_json(json::Value& out, const StateCharacterSettings& settings);
void from_json(const json::Value& in, StateCharacterSettings& settings);

// The outcome of an arena battle or of a bet on a live battle (server events BattleDone,
// BetWinner, BetLoser): both cards side by side, the winner on the left for a won bet or battle
// and the loser on the left for a lost one, their vote counts, the rewards in lines of five
// (cards left out), the arena's title and a share button that may earn a reward of its own. It
// carries the first-run tutorial's step of trigger 13. It closes by its close button, the back
// key or the dim layer.
//
// Template fields: those of Window; the references "_title", "_titleBtn" (a DummyBtn),
// "_parallaxController" (optional), "_leftItem", "_leftImage" (a ParallaxImage),
// "_leftLookBtn" (a Button), "_closeBtn" (a DummyBtn), "_shareBtn", "_frameRunLeftVFX",
// "_characterLoaderLeft", "_leftLikePanel", "_stateCharacterInBattle",
// "_frameStateCharacterInBattle", "_imageFrameLeftDef", "_leftAge", the same "...Right..."
// ones, "_rewardsTitle", "_battleLayout", "_lineDropTemplate" (an inactive line object),
// "_linePlace", "_tutorialAreaTapRect", "_arenaContent", "_arenaTitle", "_animationController"
// (a BetResultAnimation, optional); the values
// "_leftStateCharacterSettings" and "_rightStateCharacterSettings"; the assets "_dropTemplate"
// (a UiDrop template) and the sprites "_winBack", "_loseBack", "_winIconText",
// "_loseIconText", "_winIcon", "_loseIcon", "_winFrame", "_loseFrame".
class BetResultWindow : public Window {
public:
    static constexpr const char* TemplateName = "BetWResult";
    static constexpr float RatioSeparatingValue = 1.78f;
    static constexpr int DropsPerLine = 5;
    static constexpr std::int32_t TutorialStepShowFirstBattleWinEventItem = 12;
    static constexpr std::int32_t TutorialStepShowRewardInBetResultWindow = 13;

    static void RegisterComponent();

    bool IsReadyForInteraction = false;
    vornhald::Event<> ReadyForInteractionEvent;

    // Stores everything, decides the sides and fills the arena block. Every service may be
    // null: without a tutorial the first-run chain counts as finished, without a share
    // controller the share earns nothing.
    void Preload(std::shared_ptr<UiFactory> uiFactory, std::shared_ptr<kestrune::UiScaler> uiScaler,
                 IBetResultTutorial* tutorialController, const kestrune::ResponseEvent& eventData,
                 kestrune::ShareController* shareController, const std::string& openFrom);
    // The winner highlight; the template's "_animationController" unless another is set.
    void SetAnimationController(IBetResultAnimation* animationController);

    engine::RectTransform* TutorialAreaTap() const;
    DummyBtn* CloseBtn() const;
    const std::string& OpenFrom() const { return _openFrom; }
    const RewardLines& Rewards() const { return _dropItems; }
    const std::shared_ptr<kestrune::Drops>& ShareDrops() const { return _shareDrops; }
    const kestrune::ResponseChar& LeftCharacter() const { return _char1; }
    const kestrune::ResponseChar& RightCharacter() const { return _char2; }

    void Load() override;
    void Dispose() override;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;
    void AnimateHide(Action onDone) override;

private:
    void DecideSides();
    void ShowState(bool leftWins);
    void LoadShareDrop();
    void LoadRewards();
    void LoadPicture(bool left);
    void OnPictureLoaded(bool left);
    void OnTitleClick();
    void OnLookClick(bool left);
    void OnShareClick();
    void OnRectDimensionsChanged();
    void OnStepCompleted(std::int32_t stepId);
    void SubscribeTutorial();

    engine::Ref<engine::Text> _title;
    engine::Ref<DummyBtn> _titleBtn;
    engine::Ref<ParallaxController> _parallaxController;
    engine::Ref<engine::RectTransform> _leftItem;
    engine::Ref<ParallaxImage> _leftImage;
    engine::Ref<engine::Button> _leftLookBtn;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<ShareBtn> _shareBtn;
    engine::Ref<FrameRun> _frameRunLeftVFX;
    StateCharacterSettings _leftStateCharacterSettings;
    engine::Ref<CharacterLoader> _characterLoaderLeft;
    engine::Ref<LikePanel> _leftLikePanel;
    engine::Ref<engine::Image> _stateCharacterInBattle;
    engine::Ref<engine::Image> _frameStateCharacterInBattle;
    engine::Ref<engine::GameObject> _imageFrameLeftDef;
    engine::Ref<engine::Text> _leftAge;
    engine::Ref<engine::RectTransform> _rightItem;
    engine::Ref<ParallaxImage> _rightImage;
    engine::Ref<engine::Button> _rightLookBtn;
    engine::Ref<FrameRun> _frameRunRightVFX;
    StateCharacterSettings _rightStateCharacterSettings;
    engine::Ref<CharacterLoader> _characterLoaderRight;
    engine::Ref<engine::GameObject> _imageFrameRightDef;
    engine::Ref<LikePanel> _rightLikePanel;
    engine::Ref<engine::Text> _rightAge;
    engine::Ref<engine::Text> _rewardsTitle;
    engine::Ref<engine::RectTransform> _battleLayout;
    engine::Ref<engine::GameObject> _lineDropTemplate;
    engine::Ref<engine::Transform> _linePlace;
    std::shared_ptr<engine::Prefab> _dropTemplate;
    engine::Ref<BetResultAnimation> _animation;
    IBetResultAnimation* _animationController = nullptr;
    bool _animationFromTemplate = false;
    engine::Ref<engine::RectTransform> _tutorialAreaTapRect;
    std::shared_ptr<engine::Sprite> _winBack;
    std::shared_ptr<engine::Sprite> _loseBack;
    std::shared_ptr<engine::Sprite> _winIconText;
    std::shared_ptr<engine::Sprite> _loseIconText;
    std::shared_ptr<engine::Sprite> _winIcon;
    std::shared_ptr<engine::Sprite> _loseIcon;
    std::shared_ptr<engine::Sprite> _winFrame;
    std::shared_ptr<engine::Sprite> _loseFrame;
    engine::Ref<engine::GameObject> _arenaContent;
    engine::Ref<engine::Text> _arenaTitle;

    std::string _openFrom;
    std::shared_ptr<kestrune::Drops> _shareDrops;
    std::shared_ptr<UiFactory> _uiFactory;
    std::shared_ptr<kestrune::UiScaler> _uiScaler;
    IBetResultTutorial* _tutorialController = nullptr;
    kestrune::ShareController* _shareController = nullptr;
    kestrune::ResponseEvent _data;
    kestrune::ResponseChar _char1;
    kestrune::ResponseChar _char2;
    RewardLines _dropItems;
    int _titleClickCount = 0;

    vornhald::Subscription _stepCompleted;
    vornhald::Subscription _rectDimensionsChanged;
    BaseBtn::ListenerHandle _titleBtnHandle = 0;
    BaseBtn::ListenerHandle _closeBtnHandle = 0;
    BaseBtn::ListenerHandle _shareBtnHandle = 0;
    std::optional<engine::UIEvent<>::Handle> _leftLookHandle;
    std::optional<engine::UIEvent<>::Handle> _rightLookHandle;
    bool _disposed = false;
};

}  // namespace kestrune::ui
