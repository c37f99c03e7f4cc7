/*
 * Holds what the choice pages of the tutorial share: the carousel with its arrows, the hand hints,
 * the banner after a choice and the analytics. Clicks and scroll events enter through
 * AttachListeners and are passed to the virtual methods of the derived page. Swipe hint and tap
 * hint share _stepTimeoutTween, so at most one of them is waiting. On Select a derived page calls
 * FreezeForSelect, detaches the listeners and awaits ShowGoodChoice; UnfreezeAfterFailedSelect
 * takes these steps back.
 */
#include "tutorial/screens/TutorialChoiceScreen.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/SubTutorialEvent.h"
#include "app/analytics/TutorialEvent.h"
#include "core/tweens/DOVirtualDbg.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/HorizontalScrollSnap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tween/Sequence.h"
#include "server/game/TimeUtil.h"
#include "tutorial/screens/IFirstChoiceHud.h"
#include "tutorial/screens/IFirstChoiceTutorial.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/ParallaxController.h"
#include "ui/widgets/LightAnimation.h"

#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;
using Virtual = vornhald::debugging::tweens::DOVirtualDbg;

constexpr float kArrowFade = 0.1f;
constexpr int kSwipeLoops = 3;
// The banner starts at ten times its size and shrinks to 1 while it fades in.
constexpr float kBannerScale = 10.0f;
constexpr float kBannerDuration = 0.5f;

}  // namespace

// The tutorial controller is kept as a plain pointer and not owned, so it has to outlive its use
// by the page; the other services are shared.
void TutorialChoiceScreen::Init(IFirstChoiceTutorial* tutorialController,
                                std::shared_ptr<IFirstChoiceHud> hud,
                                std::shared_ptr<CharactersController> charactersController,
                                std::shared_ptr<AnalyticsService> analyticsService,
                                std::shared_ptr<PlayerController> playerController,
                                std::shared_ptr<SettingsController> settingsController,
                                std::shared_ptr<IFirstChoiceRequests> requests) {
    _tutorialController = tutorialController;
    _hud = std::move(hud);
    _charactersController = std::move(charactersController);
    _analyticsService = std::move(analyticsService);
    _playerController = std::move(playerController);
    _settingsController = std::move(settingsController);
    _requests = std::move(requests);
}

void TutorialChoiceScreen::Bind(engine::Binder& binder) {
    Screen::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_selectBtn", _selectBtn);
    binder.Reference("_itemsContent", _itemsContent);
    binder.Reference("_scrollSnap", _scrollSnap);
    binder.Reference("_leftArrow", _leftArrow);
    binder.Reference("_rightArrow", _rightArrow);
    binder.Reference("_leftArrowImage", _leftArrowImage);
    binder.Reference("_rightArrowImage", _rightArrowImage);
    binder.Reference("_goodChoice", _goodChoice);
    binder.Reference("_goodChoiceVFX", _goodChoiceVFX);
    binder.Reference("_lightAnimation", _lightAnimation);
    // A template may lack this one, so its users check it for null.
    engine::BindFields::OptionalReference(binder, "_parallaxController", _parallaxController);
}

// Each registration keeps its handle for DetachListeners. The listeners capture the bare page
// pointer, so they must be removed before the page goes. Attaching twice without detaching would
// double every reaction and lose the first scroll handles.
void TutorialChoiceScreen::AttachListeners() {
    Screen::AttachListeners();
    const auto add = [this](BaseBtn* button, BaseBtn::Action action) {
        _buttonHandles.emplace_back(button, button->AddListener(std::move(action)));
    };
    add(_leftArrow.get(), [this] { _scrollSnap->SmoothScrollToPreviousItem(); });
    add(_rightArrow.get(), [this] { _scrollSnap->SmoothScrollToNextItem(); });
    _centeredHandle = _scrollSnap->onItemCentered().AddListener(
        [this](engine::RectTransform* rect, int index) { OnItemCentered(rect, index); });
    add(_selectBtn.get(), [this] { OnSelectBtnClick(); });
    _moveStartedHandle =
        _scrollSnap->onMoveStarted().AddListener([this](int index) { OnScrolled(index); });
}

// May run twice in a row, for instance once on Select and again when the page closes: the handles
// are dropped after the first run, so the second finds nothing to remove. Buttons and carousel may
// already be destroyed and are checked first.
void TutorialChoiceScreen::DetachListeners() {
    Screen::DetachListeners();
    for (const auto& [button, handle] : _buttonHandles) {
        if (button != nullptr && button->IsAlive()) button->RemoveListener(handle);
    }
    _buttonHandles.clear();
    if (engine::HorizontalScrollSnap* snap = _scrollSnap.get()) {
        if (_centeredHandle) snap->onItemCentered().RemoveListener(*_centeredHandle);
        if (_moveStartedHandle) snap->onMoveStarted().RemoveListener(*_moveStartedHandle);
    }
    _centeredHandle.reset();
    _moveStartedHandle.reset();
}

void TutorialChoiceScreen::OnDestroy() {
    Screen::OnDestroy();
    KillStepTimeout();
    KillGoodChoice();
}

// The side margins let the first and last items reach the centre of the screen. A screen 1080 wide
// with items of 600 gets (1080 - 600) / 2 = 240 on each side; an odd remainder is cut, so 479
// gives 239.
void TutorialChoiceScreen::SetPadding(float itemWidth) {
    const auto* screenRect = dynamic_cast<const engine::RectTransform*>(transform());
    const float width = screenRect != nullptr ? screenRect->rect().width : 0.0f;
    const int margin = static_cast<int>(width - itemWidth) / 2;
    engine::RectOffset padding = _itemsContent->padding();
    padding.left = margin;
    padding.right = margin;
    padding.top = 0;
    padding.bottom = 0;
    _itemsContent->SetPadding(padding);
}

// An arrow is visible only if there is an item on its side. With three items, index 0 shows the
// right arrow, 1 both and 2 the left; a single item shows none.
void TutorialChoiceScreen::ShowArrows(int index, int count) {
    Dbg::DOFadeDbg(_leftArrowImage.get(), "TutorialChoiceScreen :: ShowArrows (1)",
                   index <= 0 ? 0.0f : 1.0f, kArrowFade);
    Dbg::DOFadeDbg(_rightArrowImage.get(), "TutorialChoiceScreen :: ShowArrows (2)",
                   index < count - 1 ? 1.0f : 0.0f, kArrowFade);
}

// After the delay the hand swipes over the carousel, and when its loops are done the tap hint at
// the Select button follows. The page, the tutorial and the hand are looked up only when the delay
// has passed, as any of them may be gone by then.
void TutorialChoiceScreen::ShowSwipe(float delay, float dy) {
    KillStepTimeout();
    const engine::Ref<TutorialChoiceScreen> self(this);
    _stepTimeoutTween = Virtual::DelayedCall(
        "TutorialChoiceScreen :: ShowSwipe", delay,
        [self, dy] {
            TutorialChoiceScreen* screen = self.get();
            if (screen == nullptr || screen->_tutorialController == nullptr) return;
            TutorialHandTool* hand = screen->_tutorialController->HandTool();
            const auto* carousel =
                dynamic_cast<const engine::RectTransform*>(screen->_scrollSnap->transform());
            if (hand == nullptr || carousel == nullptr) return;
            const engine::Vector2 at = carousel->anchoredPosition();
            // Moves 500 units to the left: a carousel at (0, 0) with dy -400 gives a path from
            // (200, -400) to (-300, -400).
            hand->MoveHand({at.x + 200.0f, at.y + dy}, {at.x - 300.0f, at.y + dy}, kSwipeLoops,
                           [self] {
                               if (TutorialChoiceScreen* live = self.get()) live->ShowHand();
                           });
        },
        false);
}

// Points the hand at the Select button. The delay of 0 still goes through a tween, so a later call
// to KillStepTimeout can cancel it before the hand appears.
void TutorialChoiceScreen::ShowHand() {
    HideHand();
    KillStepTimeout();
    const engine::Ref<TutorialChoiceScreen> self(this);
    _stepTimeoutTween = Virtual::DelayedCall(
        "TutorialChoiceScreen :: ShowHand", 0.0f,
        [self] {
            TutorialChoiceScreen* screen = self.get();
            if (screen == nullptr || screen->_tutorialController == nullptr) return;
            TutorialHandTool* hand = screen->_tutorialController->HandTool();
            auto* button = dynamic_cast<engine::RectTransform*>(screen->_selectBtn->transform());
            if (hand != nullptr) hand->ShowHand(button, TutorialHand::ActionType::Tap);
        },
        false);
}

void TutorialChoiceScreen::HideHand() {
    TutorialHandTool* hand =
        _tutorialController != nullptr ? _tutorialController->HandTool() : nullptr;
    if (hand != nullptr) hand->HideHand();
}

// Dropping the pointer after the kill makes repeated calls harmless.
void TutorialChoiceScreen::KillStepTimeout() {
    if (!_stepTimeoutTween) return;
    _stepTimeoutTween->Kill();
    _stepTimeoutTween = nullptr;
}

// The waiting hint is killed before the hand is hidden; otherwise it could bring the hand back
// during the banner.
void TutorialChoiceScreen::FreezeForSelect() {
    KillStepTimeout();
    HideHand();
    if (_hud) _hud->LockSettingsPanel();
    _scrollSnap->SetEnabled(false);
}

// Expects the listeners to be detached, as they are attached anew here. The banner's sequence is
// killed before its objects are hidden, so no tween goes on changing them.
void TutorialChoiceScreen::UnfreezeAfterFailedSelect() {
    KillGoodChoice();
    _goodChoice->gameObject()->SetActive(false);
    _goodChoiceVFX->SetActive(false);
    _scrollSnap->SetEnabled(true);
    if (_hud) _hud->UnlockSettingsPanel();
    AttachListeners();
    ShowHand();
}

// Finishes when the banner has fully appeared or its sequence is killed, so a caller that awaits
// it is not left hanging. Hiding the banner again is up to other code.
tasks::Task<void> TutorialChoiceScreen::ShowGoodChoice() {
    KillGoodChoice();
    engine::Transform* banner = _goodChoice->transform();
    // Scale and opacity are set before the object is activated, so the banner is not seen for a
    // moment at its old size.
    banner->SetLocalScale({kBannerScale, kBannerScale, kBannerScale});
    _goodChoice->SetAlpha(0.0f);
    _goodChoice->gameObject()->SetActive(true);
    _goodChoiceVFX->SetActive(true);

    // Both callbacks hold a copy of this source. Completion and kill can both occur for one
    // sequence, and TrySetResult lets the second pass without effect.
    const tasks::CompletionSource<void> done;
    _goodChoiceSequence = tween::Sequence::Create();
    _goodChoiceSequence->Insert(
        0.0f,
        Dbg::DOScaleDbg(banner, "TutorialChoiceScreen :: ShowGoodChoice (1)", 1.0f, kBannerDuration)
            ->SetEase(tween::Ease::InExpo));
    _goodChoiceSequence->Insert(
        0.0f, Dbg::DOFadeDbg(_goodChoice.get(), "TutorialChoiceScreen :: ShowGoodChoice (2)", 1.0f,
                             kBannerDuration)
                  ->SetEase(tween::Ease::InExpo));
    _goodChoiceSequence->OnComplete([done] { done.TrySetResult(); });
    // A page destroyed meanwhile still lets the choice go on.
    _goodChoiceSequence->OnKill([done] { done.TrySetResult(); });
    co_await done.Task();
}

void TutorialChoiceScreen::LogStart(std::int32_t step) {
    if (!_analyticsService) return;
    _analyticsService->LogEvent(TutorialEvent(TutorialStatus::Start, step, _playerController.get(),
                                              _settingsController.get()));
}

void TutorialChoiceScreen::LogSubTutorial(SubTutorialType type, std::int32_t counter) {
    if (!_analyticsService) return;
    _analyticsService->LogEvent(
        SubTutorialEvent(type, counter, _playerController.get(), _settingsController.get()));
}

// Server time rather than the device clock, so stamps do not depend on how the player has set it.
std::int32_t TutorialChoiceScreen::Now() { return TimeUtil::GetCachedServerTime(); }

// A player who scrolls no longer needs the swipe hint: ShowHand cancels it if it is still waiting
// and points at Select instead. _isScroll is set before LogScroll and later decides which
// selection event is logged.
void TutorialChoiceScreen::OnScrolled(int index) {
    HideHand();
    ShowHand();
    _isScroll = true;
    LogScroll(index);
}

// Killing an unfinished banner also releases the coroutine that awaits it, through the OnKill
// callback.
void TutorialChoiceScreen::KillGoodChoice() {
    if (!_goodChoiceSequence) return;
    _goodChoiceSequence->Kill();
    _goodChoiceSequence = nullptr;
}

}  // namespace kestrune::ui
