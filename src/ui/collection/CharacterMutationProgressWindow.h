#pragma once

#include "content/drops/Price.h"
#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "player/CharactersData.h"
#include "player/LocalData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Binder;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace kestrune {
class CharactersController;
struct ResponseEvent;
}  // namespace kestrune

namespace kestrune::ui {

class AnimationEvolve;
class CharacterLoader;
class IMutationGameController;
class IMutationShowMeHowTutorial;
class IMutationTutorialStep;
class IMutationWindows;
class LightAnimation;
class PriceBtn;
class ScreensManager;
class StateBtn;
class TextBtn;
class UiFactory;

namespace mutation {
class SlotItem;
}

// Follows one card through its mutation: the picture before it, an unknown card, the modifiers
// being applied, a countdown with a bar, a paid speed-up and, in the last minutes, a paid
// get-now. When the server has reported the result (the card's local NeedApplyUp), it plays the
// evolve animation and then offers the result: accept (OK, close, the dim layer), retry for a
// price that grows with each retry, or revert through the rollback windows. Hiding the window
// while a result waits applies it.
//
// A tutorial mode serves the first mutation of the first run: a local countdown, a free
// speed-up that ends it at once, no closing until the result shows and no revert. The
// show-me-how variant only activates the next tutorial trigger.
//
// Template fields: those of Window; the references named as the fields below.
class CharacterMutationProgressWindow : public Window {
public:
    enum class EState : std::int32_t { None = 0, Progress = 1, Complete = 2, Animation = 3 };

    static constexpr const char* TemplateName = "CharacterMutationProgress";
    // The show-me-how triggers: modifiers selected, then this window to be closed.
    static constexpr std::int32_t TriggerSelectModifiers = 22;
    static constexpr std::int32_t TriggerCloseProgressWindow = 23;

    static void RegisterComponent();

    // The show animation completed.
    vornhald::Event<> ReadyForInteractionEvent;
    vornhald::Event<> OnHide;
    vornhald::Event<> OnStateAnimationEvent;
    vornhald::Event<> OnCompleteStateEvent;
    vornhald::Event<> OnShowGetNowBtnEvent;
    // The evolve animation waits for a tap on that rectangle.
    vornhald::Event<engine::RectTransform*> OnAnimationWaitTapEvent;
    vornhald::Event<> OnHideCharCompleteEvent;

    // The services must outlive the window; `card` is the live record of the collection.
    void Preload(std::shared_ptr<UiFactory> uiFactory, CharactersController* charactersController,
                 std::shared_ptr<IMutationGameController> gameController,
                 std::shared_ptr<IMutationWindows> windows, ScreensManager* screensManager,
                 const CharactersData::Character& card);
    void PreloadTutorial(IMutationTutorialStep* tutorialStep3Controller,
                         const std::vector<std::int32_t>& modifiers,
                         std::function<void(const std::string&)> onApply);
    void PreloadTutorialShowMeHow(IMutationShowMeHowTutorial* tutorialController);

    bool IsReadyForInteraction() const { return _isReadyForInteraction; }
    EState State() const { return _state; }
    PriceBtn* SpeedUpBtn() const;
    TextBtn* OkBtn() const;
    engine::RectTransform* CloseBtnAreaTap() const;
    void ShowTutorHand(engine::RectTransform* rect);
    void HideTutorHand();

    // Enters Complete: the result and its three actions.
    void LoadCompleteState();

    void Load() override;
    void Hide(Action onDone) override;
    void Dispose() override;
    void OnSwipe(Swipe direction) override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void AnimateShow(Action onDone) override;
    void ShowAnimationComplete() override;
    void Update() override;

private:
    using Character = CharactersData::Character;
    using LocalCharacter = CharactersLocalData::Character;

    // The live card and its local record (created when missing); null without them.
    Character* Card();
    LocalCharacter* Local();
    bool NeedApplyUp();

    void SetText();
    void LoadProgressState();
    void LoadStateAnimation();
    void LoadRightImage();
    void LoadPicture(const engine::Ref<engine::Image>& image,
                     const engine::Ref<CharacterLoader>& loader, const std::string& key,
                     std::function<void()> onDone);
    void UpdateNormal();
    void UpdateTutorial();
    void ShowTime(std::int32_t remaining);
    void CheckCountdownEnd(std::int32_t remaining);
    void OnWaitTap(engine::RectTransform* rect);
    void OnAnimationHideCharComplete();
    void OnSkipBtnClick();
    void OnSpeedUpClick();
    void OnSpeedUpTutorialClick();
    void StartCompleteStampFull();
    void OnEventGet(const ResponseEvent& e);
    static void OnSpeedUpFailed(const engine::Ref<CharacterMutationProgressWindow>& self,
                                const std::weak_ptr<IMutationGameController>& game,
                                const Price& price, bool getNow);
    void OnGetNowClick();
    void OnLeftLookClick();
    void OnRightLookClick();
    void OnCollectionClick();
    void OnCloseBtnClick();
    void OnRetryBtnClick();
    void OnRevertBtnClick();
    void OnRevertApply();
    void SubscribeGetNowCheck();
    void UnsubscribeGetNowCheck();
    void AttachGetNowBtn();
    void DetachGetNowBtn();
    void StartLoader();
    void StopLoader();
    void SetWindowHeight(float height);
    void ShowNotEnough(const std::string& currencyId, Action onShopClick);
    void OnShowMeHowStepCompleted(std::int32_t stepId);
    void LogSubTutorial(std::int32_t type);

    // Template parts.
    engine::Ref<TextBtn> _skipBtn;
    engine::Ref<engine::Text> _title;
    engine::Ref<StateBtn> _closeBtn;
    engine::Ref<engine::Text> _slotsTitle;
    engine::Ref<mutation::SlotItem> _slotTemplate;
    engine::Ref<engine::Transform> _slotsContent;
    engine::Ref<engine::Image> _leftCharacterImage;
    engine::Ref<BaseBtn> _leftLookBtn;
    engine::Ref<CharacterLoader> _characterLoaderLeft;
    engine::Ref<engine::Text> _leftAge;
    engine::Ref<engine::Image> _rightCharacterImage;
    engine::Ref<BaseBtn> _rightLookBtn;
    engine::Ref<engine::GameObject> _rightUnknownItem;
    engine::Ref<CharacterLoader> _characterLoaderRight;
    engine::Ref<engine::GameObject> _glowUnknownVFX;
    engine::Ref<engine::GameObject> _glowGoldVFX;
    engine::Ref<engine::Text> _rightAge;
    engine::Ref<engine::GameObject> _progressContent;
    engine::Ref<PriceBtn> _speedupBtn;
    engine::Ref<PriceBtn> _speedupAdvBtn;
    engine::Ref<engine::Slider> _progressbar;
    engine::Ref<engine::Text> _progressbarText;
    engine::Ref<engine::Text> _progressDescription;
    engine::Ref<PriceBtn> _getNowBtn;
    engine::Ref<engine::Text> _getNowDescription;
    engine::Ref<engine::GameObject> _completeContent;
    engine::Ref<engine::Text> _completeDescription;
    engine::Ref<TextBtn> _okBtn;
    engine::Ref<PriceBtn> _revertBtn;
    engine::Ref<PriceBtn> _retryBtn;
    engine::Ref<engine::GameObject> _waitResponseContent;
    engine::Ref<engine::Text> _waitDescription;
    engine::Ref<TextBtn> _collectionBtn;
    engine::Ref<engine::Image> _imageUnknownIcon;
    engine::Ref<engine::Animator> _animatorLoader;
    engine::Ref<AnimationEvolve> _animationEvolve;
    engine::Ref<engine::GameObject> _animationContent;
    engine::Ref<engine::GameObject> _frameGold;
    engine::Ref<engine::Text> _animRightAge;
    engine::Ref<engine::RectTransform> _okBtnArea;
    engine::Ref<engine::RectTransform> _closeBtnAreaTapRect;
    engine::Ref<LightAnimation> _lightAnimationSpeedUp;
    engine::Ref<LightAnimation> _lightAnimationOk;

    // Services and state.
    bool _isReadyForInteraction = false;
    std::shared_ptr<UiFactory> _uiFactory;
    CharactersController* _charactersController = nullptr;
    std::shared_ptr<IMutationGameController> _gameController;
    std::shared_ptr<IMutationWindows> _windows;
    IMutationTutorialStep* _tutorialStep3Controller = nullptr;
    ScreensManager* _screensManager = nullptr;
    IMutationShowMeHowTutorial* _tutorialController = nullptr;
    // The card as it was given, for a card the collection no longer holds.
    Character _characterCopy;
    std::string _characterId;
    std::vector<std::int32_t> _modifiers;
    std::vector<engine::Ref<mutation::SlotItem>> _slotItems;
    std::function<void(const std::string&)> _onApplyCallback;
    bool _isTutor = false;
    EState _state = EState::None;
    bool _isPlayingLoader = false;
    bool _waiting = false;
    bool _needUpdated = false;
    std::int32_t _modificationDuration = 0;
    float _defBackHeight = 0.0f;
    bool _showAnimationComplete = false;
    std::shared_ptr<tween::Sequence> _sequenceShowUp;
    std::int32_t _tutorSpeedUpClickCount = 0;
    bool _isTutorSetCompleteStampFull = false;
    std::shared_ptr<tween::Sequence> _sequenceCompleteStampFull;
    Price _currentRetryPrice;

    vornhald::Subscription _getNowCheck;
    vornhald::Subscription _stepCompleted;
    std::vector<std::pair<engine::Ref<BaseBtn>, BaseBtn::ListenerHandle>> _listeners;
    BaseBtn::ListenerHandle _getNowHandle = 0;
    bool _getNowAttached = false;
    // A speed-up or get-now purchase is on its way: its button is locked until the answer.
    bool _speedUpSending = false;
    bool _getNowSending = false;
};

}  // namespace kestrune::ui
