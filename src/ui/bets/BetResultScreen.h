#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/UIEvent.h"
#include "server/responses/ResponseBattle.h"
#include "server/responses/ResponseChar.h"
#include "server/responses/ResponseDrop.h"
#include "ui/bets/BattleCardPair.h"
#include "ui/bets/CardFrameResolution.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/IBetResultScreen.h"
#include "ui/framework/Screen.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Prefab;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace kestrune {
class UiScaler;
}

namespace kestrune::ui {

class BetResultAnimation;
class CharacterLoader;
class DummyBtn;
class FrameRun;
class IBattleGameController;
class IBetResultWindows;
class ParallaxImage;
class UiDrop;

// The outcome of one finished battle as a page: both cards with the winner highlighted, the
// share of bets on each card as a bar and two percentages, and the rewards the player got for
// it (cards left out). The back button and a right swipe go to the collection, a left swipe to
// the events' bets tab; the look buttons open a card's information window.
//
// Template fields: those of Screen and of BattleCardPair; the references "_backBtn" (a
// DummyBtn), "_battleLayout", "_dropLayout", "_progressbar" (a Slider), "_leftPercent",
// "_rightPercent", "_animationController" (a BetResultAnimation); the asset "_dropTemplate" (a
// UiDrop template).
class BetResultScreen : public Screen, public IBetResultScreen {
public:
    using ResolutionSettings = CardFrameResolution;

    static constexpr const char* TemplateName = "BetResult";
    static constexpr float RatioSeparatingValue = CardFrameResolution::RatioSeparatingValue;

    static void RegisterComponent();

    // The page's own services; without a game controller of its own the page asks the one
    // Screen::Init gave. `windows` opens the card information window (may be null).
    void Init(std::shared_ptr<kestrune::UiScaler> uiScaler,
              std::shared_ptr<IBattleGameController> gameController = nullptr,
              IBetResultWindows* windows = nullptr);

    void Preload(const std::string& battleId, const std::vector<ResponseDrop>& drops) override;

    void Load() override;
    void OnSwipe(Swipe direction) override;
    void Hide(SlideDirection direction) override;
    void Clear() override;

    const kestrune::ResponseChar& LeftCharacter() const { return _char1; }
    const kestrune::ResponseChar& RightCharacter() const { return _char2; }
    const std::vector<engine::Ref<UiDrop>>& DropItems() const { return _dropItems; }

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;

private:
    void AdjustResolution();
    void OnBattleInfo(const kestrune::ResponseBattle& battle);
    void LoadPicture(bool left, const std::string& image);
    void LoadRewards();
    void ShowBets(const kestrune::ResponseBattle& battle);
    void OnBackClick();
    void OnLookClick(bool left);
    std::shared_ptr<IBattleGameController> Game();

    engine::Ref<DummyBtn> _backBtn;
    BattleCardPair _cards;
    engine::Ref<engine::RectTransform> _battleLayout;
    engine::Ref<engine::Transform> _dropLayout;
    std::shared_ptr<engine::Prefab> _dropTemplate;
    engine::Ref<engine::Slider> _progressbar;
    engine::Ref<engine::Text> _leftPercent;
    engine::Ref<engine::Text> _rightPercent;
    engine::Ref<BetResultAnimation> _animationController;

    std::shared_ptr<kestrune::UiScaler> _uiScaler;
    std::shared_ptr<IBattleGameController> _gameController;
    IBetResultWindows* _windows = nullptr;
    std::string _battleId;
    std::vector<ResponseDrop> _dropsResult;
    kestrune::ResponseChar _char1;
    kestrune::ResponseChar _char2;
    std::vector<engine::Ref<UiDrop>> _dropItems;
    // Renewed by every load and dropped by Clear: an answer for an earlier showing changes
    // nothing.
    std::shared_ptr<bool> _showing;

    vornhald::Subscription _rectDimensionsChanged;
    BaseBtn::ListenerHandle _backBtnHandle = 0;
};

}  // namespace kestrune::ui
