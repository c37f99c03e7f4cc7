/*
 * Gives the show-me-how steps their shared waiting, pointing and scroll-watching code. A load
 * collects at once or subscribes to the host's ready event, and a successful late collection
 * dispatches readiness. Pointing goes through the hand tool of the step's tools, either once or
 * from a looping sequence that the subclass owns and must kill. The ready, page-switch and scroll
 * subscriptions live here and end in Dispose, as does the token that frame-delayed calls check
 * before they run.
 */
#include "tutorial/steps/ShowMeHowObjectController.h"

#include "core/juggler/Juggler.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "tutorial/steps/IShowMeHowTutorial.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/framework/ScreensManager.h"

#include <utility>

namespace kestrune {

namespace {

constexpr float kTargetSeconds = 2.0f;

}  // namespace

// A cross-cast from the tools interface: null tools, or tools that do not also implement
// IShowMeHowTutorial, both give null, so callers must check the result.
IShowMeHowTutorial* ShowMeHowObjectController::Tutorial() const {
    return dynamic_cast<IShowMeHowTutorial*>(Tools());
}

// The base goes first, so action tracking is stopped while the subclass's targets are still held.
// Resetting the token at the end turns frame calls still queued into no-ops. Sequences are not
// killed here, since they belong to the subclass.
void ShowMeHowObjectController::Dispose() {
    TutorialActionObjectController::Dispose();
    _readyWait.Dispose();
    _switchWait.Dispose();
    DetachScrollWatch();
    _alive.reset();
}

void ShowMeHowObjectController::WaitForScreenSwitch(ui::ScreensManager* screensManager,
                                                    std::function<bool()> isHost,
                                                    std::function<void()> onHost) {
    // A new wait replaces the old one, even when there is no manager to subscribe to.
    _switchWait.Dispose();
    if (screensManager == nullptr) return;
    _switchWait = screensManager->OnSwitch.Subscribe(
        [this, isHost = std::move(isHost), onHost = std::move(onHost)](ui::ScreenType) {
            // Both callbacks are copied to locals because dropping the subscription can destroy
            // the closure that holds them. It is dropped before either runs, so one switch gives
            // one answer and `onHost` may start another wait. An empty `isHost` counts as a match.
            const auto test = isHost;
            const auto run = onHost;
            _switchWait.Dispose();
            if (test && !test()) {
                UnavailableEvent.Raise();
                return;
            }
            if (run) run();
        });
}

void ShowMeHowObjectController::GiveUpAtNextFrame() {
    // Goes through the guarded call, so a controller disposed within that frame raises nothing.
    InvokeAfterWaitFrame([this] { UnavailableEvent.Raise(); }, 1);
}

void ShowMeHowObjectController::InvokeAfterWaitFrame(std::function<void()> action, int frameCount) {
    if (!_alive) return;
    // The queued call holds only a weak reference, so it does not prolong the token's life.
    // Dispose drops the single strong one, and the check on expiry then skips the action.
    std::weak_ptr<int> alive = _alive;
    vornhald::Juggler::InvokeAfterWaitFrame(
        [alive, action = std::move(action)] {
            if (!alive.expired() && action) action();
        },
        frameCount);
}

std::shared_ptr<tween::Sequence> ShowMeHowObjectController::DelayedCall(
    float seconds, std::function<void()> action, const std::string& label) {
    std::shared_ptr<tween::Sequence> call = tween::Tweens::DelayedCall(seconds, std::move(action));
    call->SetDebugLabel(label);
    return call;
}

// Takes the caller's pointer by reference and clears it, so a second call finds null and does
// nothing.
void ShowMeHowObjectController::KillTween(std::shared_ptr<tween::Sequence>& tween) {
    if (tween) tween->Kill();
    tween.reset();
}

bool ShowMeHowObjectController::CollectWhenReady(bool isReady, vornhald::Event<>& readyEvent,
                                                 std::function<bool()> collect) {
    // Drops an earlier wait first, so repeated loads leave at most one subscription.
    _readyWait.Dispose();
    if (isReady) return collect();
    _readyWait = readyEvent.Subscribe([this, collect = std::move(collect)] {
        // Leaving the event first: the collection detaches itself before it gathers.
        auto run = collect;
        _readyWait.Dispose();
        // A collection that fails here dispatches nothing, and the wait is already over: only
        // another load tries again.
        if (run()) DispatchReadyForInteraction();
    });
    return false;
}

void ShowMeHowObjectController::PointHand(engine::RectTransform* rect, bool turned) {
    if (Tools() == nullptr || rect == nullptr) return;
    TutorialHandTool& hand = Tools()->HandTool();
    hand.ShowHand(rect, TutorialHand::ActionType::Tap);
    // The scale of -1 on x mirrors the hand left to right, and the rotation is about z, in the
    // plane of the screen. It follows ShowHand, so it applies to the hand just shown.
    if (turned) hand.SetRotateHand({-1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 45.0f});
}

void ShowMeHowObjectController::HideHandThroughTool() {
    if (Tools() != nullptr) Tools()->HandTool().HideHand();
}

std::shared_ptr<tween::Sequence> ShowMeHowObjectController::StartPointingSequence(
    engine::ScrollRect* scrollRect, const std::vector<PointAt>& targets, bool scrollTopAtPassEnd,
    const std::string& label) {
    // The looping callbacks keep a Ref and look the list up on each run, so a list that has gone
    // is skipped.
    engine::Ref<engine::ScrollRect> scroll = scrollRect;
    const auto toTop = [scroll] {
        if (engine::ScrollRect* live = scroll.get()) live->SetVerticalNormalizedPosition(1.0f);
    };
    std::shared_ptr<tween::Sequence> sequence = tween::Sequence::Create();
    toTop();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Target i starts at i * 2 s: three targets come at 0, 2 and 4 s. The interval appended
        // below gives the last one its 2 s as well, so a pass lasts 6 s.
        sequence->InsertCallback(static_cast<float>(i) * kTargetSeconds, targets[i]);
    }
    sequence->AppendInterval(kTargetSeconds);
    if (scrollTopAtPassEnd) sequence->AppendCallback(toTop);
    sequence->SetLoops(-1);
    sequence->SetDebugLabel(label);
    return sequence;
}

void ShowMeHowObjectController::KillSequence(std::shared_ptr<tween::Sequence>& sequence) {
    if (sequence) sequence->Kill();
    sequence.reset();
    HideHandThroughTool();
}

void ShowMeHowObjectController::AttachScrollWatch(engine::ScrollRect* scrollRect,
                                                  std::function<void()> onScrollStart,
                                                  std::function<void()> onScrollStop) {
    DetachScrollWatch();
    if (scrollRect == nullptr) return;
    _watchedScroll = scrollRect;
    _scrollHandle = scrollRect->onValueChanged().AddListener(
        [this, onScrollStart = std::move(onScrollStart),
         onScrollStop = std::move(onScrollStop)](engine::Vector2) {
            engine::ScrollRect* scroll = _watchedScroll.get();
            if (scroll == nullptr) return;
            // Only vertical speed counts. The flag turns a stream of changes into one start and
            // one stop: speeds 0, 5, 3, 0 call start at the 5 and stop at the last 0.
            if (scroll->velocity().y != 0.0f) {
                if (_isScrolling) return;
                _isScrolling = true;
                if (onScrollStart) onScrollStart();
            } else if (_isScrolling) {
                _isScrolling = false;
                if (onScrollStop) onScrollStop();
            }
        });
}

// Handle 0 means no listener. Clearing the flag without calling `onScrollStop` means that
// detaching in mid-scroll reports no stop, and the next watch begins as still.
void ShowMeHowObjectController::DetachScrollWatch() {
    if (engine::ScrollRect* scroll = _watchedScroll.get();
        scroll != nullptr && _scrollHandle != 0) {
        scroll->onValueChanged().RemoveListener(_scrollHandle);
    }
    _watchedScroll = nullptr;
    _scrollHandle = 0;
    _isScrolling = false;
}

engine::RectTransform* ShowMeHowObjectController::RectOf(const engine::Component* component) {
    if (component == nullptr) return nullptr;
    return dynamic_cast<engine::RectTransform*>(component->transform());
}

}  // namespace kestrune
