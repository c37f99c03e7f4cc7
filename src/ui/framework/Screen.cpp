/*
 * Slides a page in and out and ties its listeners and content to those slides. Init has to run
 * before Show or Hide, because both use the rect and the distance it stores. One sequence at a
 * time drives the rect: each new slide kills the one before, and the end of a slide-out
 * deactivates the page and calls Clear.
 */
#include "ui/framework/Screen.h"

#include "core/logging/Syslog.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/UiShortcuts.h"

#include <utility>

namespace kestrune::ui {
namespace {

constexpr float kSlideDuration = 0.255f;
constexpr float kSettleDuration = 0.17f;
constexpr float kOvershoot = 25.0f;
constexpr int kMoveMargin = 50;

}  // namespace

void Screen::RegisterComponent() { engine::ComponentRegistry::Register<Screen>("Screen"); }

void Screen::Init(ui::ScreensManager* screensManager,
                  std::shared_ptr<ui::WindowsManager> windowsManager,
                  std::shared_ptr<kestrune::GameController> gameController,
                  std::shared_ptr<ui::UiFactory> uiFactory) {
    ScreensManager = screensManager;
    WindowsManager = std::move(windowsManager);
    GameController = std::move(gameController);
    UiFactory = std::move(uiFactory);
    // Measured once: a width of 1080 gives a slide of 1130 for both directions.
    _moveDelta = static_cast<float>(engine::Screen::width() + kMoveMargin);
    _rectTransform = gameObject()->GetComponent<engine::RectTransform>();
}

void Screen::Load() { LogSys("Load"); }

void Screen::OnSwipe(Swipe) {}

void Screen::Show(SlideDirection direction) {
    LogSys("Show");
    AnimateShow(direction);
    AttachListeners();
    // Runs as the slide starts, with the object already active; work that must wait for the page
    // to rest belongs in ShowAnimationComplete.
    OnScreenActivate();
}

void Screen::Hide(SlideDirection direction) {
    LogSys("Hide");
    AnimateHide(direction);
    // Listeners go at once, while the page is still sliding out; its content stays until Clear at
    // the end.
    DetachListeners();
}

bool Screen::CanGoBack() { return false; }

void Screen::Clear() { KillSeqAnim(); }

void Screen::OnPointerClick(engine::PointerEventData&) {}

void Screen::Bind(engine::Binder&) {}

void Screen::AnimateShow(SlideDirection direction) {
    // A slide-out left running would finish by deactivating and clearing the page that is being
    // shown.
    KillSeqAnim();
    engine::RectTransform* rect = _rectTransform.get();
    const float y = rect->anchoredPosition().y;
    // Placed before activation, so the page does not appear at its old position first. With a
    // distance of 1130, Right runs from -1130 to 25 to 0, and Left from 1130 to -25 to 0.
    rect->SetAnchoredPosition({-GetMoveDelta(direction), y});
    gameObject()->SetActive(true);

    const float overshoot = direction == SlideDirection::Right ? kOvershoot : -kOvershoot;
    _animSequence = tween::Sequence::Create();
    _animSequence->Insert(0.0f, tween::DOAnchorPosX(rect, overshoot, kSlideDuration));
    _animSequence->Insert(kSlideDuration, tween::DOAnchorPosX(rect, 0.0f, kSettleDuration));
    engine::Ref<Screen> self(this);
    _animSequence->OnComplete([self] {
        Screen* screen = self.get();
        if (screen == nullptr) return;
        // Dropped before the hook, so a slide started inside ShowAnimationComplete keeps its own
        // sequence.
        screen->_animSequence = nullptr;
        screen->ShowAnimationComplete();
    });
}

void Screen::AnimateHide(SlideDirection direction) {
    KillSeqAnim();
    _animSequence = tween::Sequence::Create();
    _animSequence->Append(
        tween::DOAnchorPosX(_rectTransform.get(), GetMoveDelta(direction), kSlideDuration));
    engine::Ref<Screen> self(this);
    _animSequence->OnComplete([self] {
        Screen* screen = self.get();
        if (screen == nullptr) return;
        // With the handle gone, the Clear below does not kill the sequence that is just
        // completing.
        screen->_animSequence = nullptr;
        screen->gameObject()->SetActive(false);
        screen->Clear();
    });
}

void Screen::OnDestroy() {
    // A hidden page has already been through both calls, so overrides of DetachListeners and Clear
    // must stand being run again.
    DetachListeners();
    Clear();
}

// Gives the side a page leaves to; AnimateShow negates it to get the side a page enters from.
float Screen::GetMoveDelta(SlideDirection direction) const {
    switch (direction) {
        case SlideDirection::Right: return _moveDelta;
        case SlideDirection::Left: return -_moveDelta;
        default: return 0.0f;
    }
}

void Screen::KillSeqAnim() {
    if (!_animSequence) return;
    _animSequence->Kill();
    _animSequence = nullptr;
}

void Screen::LogSys(const std::string& message) const {
    vornhald::debugging::Syslog::LogInfo("screen '" + gameObject()->name() + "': " + message);
}

}  // namespace kestrune::ui
