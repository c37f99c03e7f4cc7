#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/RoutineHandle.h"
#include "platform/engine/math/Vector2.h"
#include "platform/json/Value.h"
#include "server/responses/EBetStatus.h"
#include "server/responses/ResponseBattle.h"
#include "server/responses/ResponseChar.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Screen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Binder;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Routine;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
class Tween;
}  // namespace tween

namespace kestrune {
class AnalyticsService;
class BetRewardController;
class EnergyController;
class LocaleLibData;
class PlayerController;
class Price;
class SettingsController;
class UiScaler;
}  // namespace kestrune

namespace kestrune::ui {

class BetScreenAnimation;
class CharacterLoader;
class ChestBubble;
class DummyBtn;
class FrameRun;
class HoldBtnBehaviour;
class IBetGameController;
class IBetScreenWindows;
class LightAnimation;
class ParallaxController;
class ParallaxImage;
class PriceBtn;
class TextBtn;

// The voting page: one live battle of two other players' cards at a time, an energy vote for
// either side, and an endless cycle of searching, the entrance, the bet timer and the cards
// leaving. The tutorial's bet page derives from it and replaces many of its steps.
class BetScreen : public Screen {
public:
    // Screens less tall than this (height / width) take the wide layout.
    static constexpr float RatioSeparatingValue = 1.78f;

    // Size and final anchored position of one card for the normal and the wide layout.
    struct ResolutionSettings {
        struct Res {
            engine::Vector2 Pos;
            engine::Vector2 Size;
        };
        Res Normal;
        Res Wide;
    };

    static void RegisterComponent();

    // The screen's own services. The windows seam may be null (the info button then does
    // nothing); so may the UI scaler (the layout is then chosen at load only).
    void Init(std::shared_ptr<IBetGameController> gameController,
              std::shared_ptr<EnergyController> energyController,
              std::shared_ptr<BetRewardController> betRewardController,
              std::shared_ptr<PlayerController> playerController,
              std::shared_ptr<SettingsController> settingsController,
              std::shared_ptr<AnalyticsService> analyticsService, UiScaler* uiScaler);
    void SetWindows(IBetScreenWindows* windows) { _windows = windows; }

    void Load() override;
    void OnSwipe(Swipe direction) override;
    void Hide(SlideDirection direction) override;
    bool CanGoBack() override;
    void Clear() override;

    bool IsReadyForInteraction() const { return _isReadyForInteraction; }
    PriceBtn* LeftBetButton() const;
    PriceBtn* RightBetButton() const;
    // Sets the votes per bet as it stands (no bounds) and refreshes the buttons.
    virtual void SetVoteMultiplier(std::int32_t voteMultiplier);
    std::int32_t VoteMultiplier() const { return _voteMultiplier; }

    // Make a plain engine button non-interactable or interactable again.
    static void LockClickImage(engine::Ref<engine::Button> button);
    static void UnlockClickImage(engine::Ref<engine::Button> button);

    vornhald::Event<> ReadyForInteractionEvent;
    vornhald::Event<> OnTrueBetEvent;
    vornhald::Event<> OnShowBattleEvent;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void AnimateHide(SlideDirection direction) override;
    void ShowAnimationComplete() override;
    void Update() override;

    virtual void PrepareDataBattle();
    virtual void SetText();
    virtual void LoadLogAnalyticsService();
    virtual void GetVoteMultiplierAfterClickMultiplyButtonInTutor();
    virtual void LoadBetRewards();
    virtual void StopSearchTimer();
    virtual void StartSearchTimer();
    virtual void UpdateSearchTimer();
    virtual void LoadCharacters();
    virtual void OnLoadLeftImageComplete();
    virtual void OnLoadRightImageComplete();
    virtual void PlayFakeLike(engine::ParticleSystem* effect,
                              std::shared_ptr<tween::Sequence>& handle);
    virtual void AdjustResolution();
    virtual void UpdateButtons(bool isCheckCurrentEnergy);
    virtual void UpdateVoteMultiplier();
    virtual void OnEnergyCountChange();
    virtual void OnShowChestBubble();
    virtual void OnSkipBtnClick();
    virtual void OnMultiplyBtnClick();
    virtual void OnInfoMiniTutorBtnClick();
    virtual void UpdateScreen();
    virtual void OnLeftLookBtnClick();
    virtual void OnRightLookBtnClick();
    virtual void OnLeftBetBtnClick();
    virtual void OnRightBetBtnClick();
    virtual void TryBet(const ResponseChar& character, std::function<void(EBetStatus)> onDone);
    virtual void OnEnergyBuyDone(bool isSuccess, bool isAds);
    virtual void OnEnergyBuyLogAnalyticsService(bool isAds);
    virtual void OnPlayerDataChanged();
    virtual void ShowBattle(std::function<void()> onDone);
    virtual void StartTimer();
    virtual void StopTimeUpdate();
    virtual engine::Routine TimerUpdate();
    virtual void TimerFinished();
    virtual void SetTimer();
    virtual void HideBattle(std::function<void()> onDone);
    virtual void HideLogAnalyticsService();
    virtual void SetArena();

    // The bet timer's one-second routine, started on the frame-loop hub.
    void StartTimerRoutine();
    // The next search: the timer, then a fetch.
    void SearchNextBattle();
    void OnBattleGet(const ResponseBattle* battle);
    // Energy the player really has, and the level's highest multiplier.
    std::int32_t Energy() const;
    std::int32_t MaxBet() const;
    // The energy of one vote (the first bet price), and what the multiplier's bet takes.
    static std::int32_t EnergyPerVote();
    std::int32_t BetEnergy() const;
    Price BetPrice() const;
    // Bet buttons, or the multiplier button too, disabled and locked.
    void LockBetButtons();
    void HideFakeLikes();
    void StopFakeLikes();
    void OnVote(bool left);
    static const LocaleLibData* Locale();

    engine::Ref<engine::GameObject> _content;
    engine::Ref<TextBtn> _multiplyBtn;
    engine::Ref<HoldBtnBehaviour> _multiplyHoldBtn;
    engine::Ref<engine::Text> _multiplyText;
    engine::Ref<ParallaxController> _parallaxController;
    engine::Ref<DummyBtn> _infoMiniTutorBtn;
    engine::Ref<engine::RectTransform> _leftItem;
    engine::Ref<ParallaxImage> _leftImage;
    engine::Ref<DummyBtn> _leftLookBtn;
    engine::Ref<PriceBtn> _leftBetBtn;
    ResolutionSettings _leftResSettings;
    engine::Ref<CharacterLoader> _characterLoaderLeft;
    engine::Ref<FrameRun> _frameRunLeftVFX;
    engine::Ref<engine::ParticleSystem> _leftFakeLikeVFX;
    engine::Ref<engine::ParticleSystem> _leftReactionVFX;
    engine::Ref<engine::Text> _leftAge;
    engine::Ref<engine::RectTransform> _rightItem;
    engine::Ref<ParallaxImage> _rightImage;
    engine::Ref<DummyBtn> _rightLookBtn;
    engine::Ref<PriceBtn> _rightBetBtn;
    ResolutionSettings _rightResSettings;
    engine::Ref<CharacterLoader> _characterLoaderRight;
    engine::Ref<FrameRun> _frameRunRightVFX;
    engine::Ref<engine::ParticleSystem> _rightFakeLikeVFX;
    engine::Ref<engine::ParticleSystem> _rightReactionVFX;
    engine::Ref<engine::Text> _rightAge;
    engine::Ref<engine::GameObject> _timerContent;
    engine::Ref<engine::Slider> _timerProgressbar;
    engine::Ref<engine::Text> _timer;
    engine::Ref<engine::GameObject> _searchTimerContent;
    engine::Ref<engine::Text> _searchTimer;
    engine::Ref<engine::Text> _searchTimerDescription;
    engine::Ref<engine::GameObject> _rewardContent;
    engine::Ref<engine::Slider> _rewardProgressbar;
    engine::Ref<engine::Text> _rewardText;
    engine::Ref<engine::Image> _rewardChest;
    std::vector<std::shared_ptr<engine::Sprite>> _chests;
    engine::Ref<ChestBubble> _chestBubble;
    engine::Ref<DummyBtn> _chestBtn;
    engine::Ref<DummyBtn> _skipBtn;
    engine::Ref<engine::GameObject> _arenaContent;
    engine::Ref<engine::Image> _imageArenaLeft;
    engine::Ref<engine::Image> _imageArenaRight;
    engine::Ref<engine::Text> _arenaTitle;
    engine::Ref<BetScreenAnimation> _animationController;
    engine::Ref<LightAnimation> _lightAnimationMultiply;
    bool _isReadyForInteraction = false;
    bool _isCleaning = false;
    std::shared_ptr<IBetGameController> _gameController;
    std::shared_ptr<EnergyController> _energyController;
    std::shared_ptr<BetRewardController> _betRewardController;
    std::shared_ptr<PlayerController> _playerController;
    std::shared_ptr<SettingsController> _settingsController;
    std::shared_ptr<AnalyticsService> _analyticsService;
    engine::Ref<UiScaler> _uiScaler;
    IBetScreenWindows* _windows = nullptr;
    ResponseBattle _data;
    ResponseChar _leftChar;
    ResponseChar _rightChar;
    std::int32_t _voteMultiplier = 1;
    std::int32_t _timeForBet = 0;
    engine::RoutineHandle _timerRoutine;
    std::int32_t _getBattleCount = 0;
    std::int32_t _getBattleTimeout = 0;
    std::shared_ptr<tween::Sequence> _getBattleTween;
    bool _betButtonsLocked = false;
    float _multiplyHoldTime = 0.3f;
    float _multiplyTimer = 0.0f;
    std::int32_t _betCount = 0;
    std::int32_t _energySpend = 0;
    bool _lockButtonsByEnergy = false;
    std::int32_t _startSearchStamp = 0;
    bool _needSearchTimerUpdate = false;
    std::shared_ptr<tween::Sequence> _leftLikeTween;
    std::shared_ptr<tween::Sequence> _rightLikeTween;
    std::shared_ptr<tween::Tween> _timerBarTween;
    std::shared_ptr<tween::Tween> _rewardBarTween;
    std::vector<vornhald::Subscription> _subscriptions;
    std::vector<std::pair<engine::Ref<BaseBtn>, BaseBtn::ListenerHandle>> _listeners;

private:
    void KillGetBattleTween();
};

void to_json(json::Value& out, const BetScreen::ResolutionSettings& settings);
void from_json(const json::Value& in, BetScreen::ResolutionSettings& settings);

}  // namespace kestrune::ui
