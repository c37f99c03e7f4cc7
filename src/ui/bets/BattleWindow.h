#pragma once

#include "core/types/Event.h"
#include "player/CharactersData.h"
#include "player/LocalData.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/UIEvent.h"
#include "server/responses/ResponseBattle.h"
#include "server/responses/ResponseChar.h"
#include "server/responses/ResponseEvent.h"
#include "ui/bets/BattleCardPair.h"
#include "ui/bets/CardFrameResolution.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class CharactersController;
class UiScaler;
}  // namespace kestrune

namespace kestrune::ui {

class CharacterLoader;
class DummyBtn;
class FrameRun;
class IArenaTutorial;
class IBattleGameController;
class ParallaxImage;
class UiFactory;

// The window that follows one of the player's cards through an arena battle: the card on the
// left, the opponent on the right, and one of three blocks: matchmaking (the opponent still
// unknown, the search time counting up), battle (the battle's remaining time counting down) and
// result (the battle's result event has come; the close button now opens the result window).
// The battle's progress comes from the game controller's battle information and server events.
//
// Template fields: those of Window and of BattleCardPair; the references "_closeBtn" (a
// DummyBtn), "_closeTap", "_unknownContent", "_glowUnknownVFX", "_matchmakingContent",
// "_matchmakingTitle", "_matchmakingTimer", "_battleContent", "_battleTitle", "_battleTimer",
// "_resultContent", "_resultTitle", "_timerContent", "_arenaContent", "_imageArenaLeft",
// "_imageArenaRight", "_arenaTitle", "_tutorialAreaTapRect", "_tutorBtn" (a DummyBtn).
class BattleWindow : public Window {
public:
    using ResolutionSettings = CardFrameResolution;

    static constexpr const char* TemplateName = "Battle";
    static constexpr float RatioSeparatingValue = CardFrameResolution::RatioSeparatingValue;
    static constexpr float TutorialHoldDelay = 5.0f;

    enum class State { None, Matchmaking, Battle, Result };

    static void RegisterComponent();

    bool IsReadyForInteraction = false;
    bool IsUpdateResultStateEvent = false;
    vornhald::Event<> ReadyForInteractionEvent;
    vornhald::Event<const kestrune::ResponseEvent&> OnShowResultStateEvent;

    // Stores the services and the card; the card's local record is created when missing.
    void Preload(const std::string& characterId,
                 std::shared_ptr<IBattleGameController> gameController,
                 kestrune::CharactersController* charactersController,
                 std::shared_ptr<UiFactory> uiFactory, std::shared_ptr<kestrune::UiScaler> uiScaler);
    // Tutorial mode: both look buttons hidden, the close button waits for the search to end.
    void PreloadTutorial(IArenaTutorial* tutorialController);

    const std::optional<kestrune::ResponseEvent>& TutorResponseEvent() const {
        return _tutorResponseEvent;
    }
    engine::RectTransform* TutorialAreaTap() const;
    DummyBtn* TutorButton() const;
    DummyBtn* CloseButtonWindow() const;
    void SetActiveTutorButton(bool active);
    State CurrentState() const { return _state; }
    const kestrune::ResponseChar& LeftCharacter() const { return _char1; }
    const kestrune::ResponseChar& RightCharacter() const { return _char2; }

    void Load() override;
    void Hide(Action onDone) override;
    void Dispose() override;
    // A downward swipe does not close this window.
    void OnSwipe(Swipe direction) override;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;
    void Update() override;

private:
    const kestrune::CharactersData::Character* Card() const;
    kestrune::CharactersLocalData::Character* LocalCard() const;
    void AdjustResolution();
    void LoadCardName(const std::string& baseImage);
    void LoadPicture(bool left, const std::string& image);
    void FillArena();
    void SetState();
    void SetMatchmakingState();
    void SetBattleState();
    void SetResultState();
    void OnBattleInfoGet(const kestrune::ResponseBattle& data);
    void OnEventGet(const kestrune::ResponseEvent& e);
    void OnCloseClick();
    void OnResultClick();
    void OnLookClick(bool left);
    void UpdateTimers();
    void KillTween();

    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<engine::Text> _closeTap;
    BattleCardPair _cards;
    engine::Ref<engine::GameObject> _unknownContent;
    engine::Ref<engine::GameObject> _glowUnknownVFX;
    engine::Ref<engine::GameObject> _matchmakingContent;
    engine::Ref<engine::Text> _matchmakingTitle;
    engine::Ref<engine::Text> _matchmakingTimer;
    engine::Ref<engine::GameObject> _battleContent;
    engine::Ref<engine::Text> _battleTitle;
    engine::Ref<engine::Text> _battleTimer;
    engine::Ref<engine::GameObject> _resultContent;
    engine::Ref<engine::Text> _resultTitle;
    engine::Ref<engine::GameObject> _timerContent;
    engine::Ref<engine::GameObject> _arenaContent;
    engine::Ref<engine::Image> _imageArenaLeft;
    engine::Ref<engine::Image> _imageArenaRight;
    engine::Ref<engine::Text> _arenaTitle;
    engine::Ref<engine::RectTransform> _tutorialAreaTapRect;
    engine::Ref<DummyBtn> _tutorBtn;

    std::shared_ptr<IBattleGameController> _gameController;
    kestrune::CharactersController* _charactersController = nullptr;
    IArenaTutorial* _tutorialController = nullptr;
    std::shared_ptr<UiFactory> _uiFactory;
    std::shared_ptr<kestrune::UiScaler> _uiScaler;
    // The card whose timers run; cleared in the result state.
    std::string _characterId;
    // The card shown, for its live record.
    std::string _cardId;
    std::optional<std::string> _battleId;
    kestrune::ResponseChar _char1;
    kestrune::ResponseChar _char2;
    std::optional<kestrune::ResponseEvent> _eventData;
    std::optional<kestrune::ResponseEvent> _tutorResponseEvent;
    std::shared_ptr<tween::Sequence> _tween;
    bool _isTutor = false;
    State _state = State::None;

    vornhald::Subscription _eventGet;
    vornhald::Subscription _battleInfoGet;
    vornhald::Subscription _rectDimensionsChanged;
    BaseBtn::ListenerHandle _closeBtnHandle = 0;
    BaseBtn::ListenerHandle _resultBtnHandle = 0;
    bool _disposed = false;
    // Lives as long as the window; the name load and the picture loads check it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace kestrune::ui
