#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/UIEvent.h"
#include "platform/engine/math/Vector2.h"
#include "tutorial/TutorialReadyWait.h"
#include "tutorial/steps/TopWindow.h"
#include "tutorial/steps/TutorialActionObjectController.h"
#include "tutorial/steps/TutorialButtonListener.h"
#include "ui/buttons/BaseBtn.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Component;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {

namespace ui {
class ScreensManager;
}

class IShowMeHowTutorial;

// The shared ground of the show-me-how object controllers: every one is an action controller
// without hider holes and without taps outside the GUI; it finds its host, waits for the host's
// ready hook, points the hand (often in a repeating sequence over several targets, paused while
// the player scrolls the list) and reports its action done once the player has acted.
class ShowMeHowObjectController : public TutorialActionObjectController {
public:
    std::vector<TutorialHiderHole> EnumerateHolesForHider() override { return {}; }
    bool NeedsNonGuiAreaForAction() const override { return false; }
    void Dispose() override;

protected:
    using ButtonListener = TutorialButtonListener;

    // What a pass of the pointing sequence does for one target.
    using PointAt = std::function<void()>;

    ShowMeHowObjectController() = default;

    // The tutorial controller behind the step's tools, once loaded; null when the tools are
    // not the tutorial controller's.
    IShowMeHowTutorial* Tutorial() const;

    // Collects at once when the host is ready (the result is the load's ready flag), else when
    // the host's ready event comes, reporting ready when the collection succeeds.
    bool CollectWhenReady(bool isReady, vornhald::Event<>& readyEvent,
                          std::function<bool()> collect);
    // The load of a step whose host is the top window: false (not ready) when the top window is
    // not a W; else the window is kept in `host` and collected when ready.
    template <class W>
    bool LoadTopWindow(const ui::WindowsManager* windowsManager, engine::Ref<W>& host,
                       std::function<bool()> collect) {
        W* window = TopWindow::As<W>(windowsManager);
        if (window == nullptr) return false;
        host = window;
        return CollectWhenReady(TutorialReadyWait::IsReady(*window),
                                window->ReadyForInteractionEvent, std::move(collect));
    }
    void StopReadyWait() { _readyWait.Dispose(); }

    // The hand on the rectangle with a tap; `turned` mirrors it and turns it by 45 degrees.
    void PointHand(engine::RectTransform* rect, bool turned);
    // Hides the hand through the hand tool, when there is one.
    void HideHandThroughTool();

    // A pointing sequence: the list to its top, then a callback per target 2 s apart, a pause
    // of 2 s, optionally the list to its top again; repeating without end.
    std::shared_ptr<tween::Sequence> StartPointingSequence(engine::ScrollRect* scrollRect,
                                                           const std::vector<PointAt>& targets,
                                                           bool scrollTopAtPassEnd,
                                                           const std::string& label);
    // Stops the sequence, forgets it and hides the hand.
    void KillSequence(std::shared_ptr<tween::Sequence>& sequence);

    // Watches the list while the player scrolls it: the first change with a vertical velocity
    // calls `onScrollStart`, the first still change after that `onScrollStop`.
    void AttachScrollWatch(engine::ScrollRect* scrollRect, std::function<void()> onScrollStart,
                           std::function<void()> onScrollStop);
    void DetachScrollWatch();

    // Juggler::InvokeAfterWaitFrame that does nothing once the controller was disposed.
    void InvokeAfterWaitFrame(std::function<void()> action, int frameCount);
    // A delayed call in unscaled time; the caller kills it on disposal.
    static std::shared_ptr<tween::Sequence> DelayedCall(float seconds, std::function<void()> action,
                                                        const std::string& label);
    static void KillTween(std::shared_ptr<tween::Sequence>& tween);

    // At the next switch of pages: `onHost` when `isHost` holds for the new page, else the
    // controller reports itself unavailable (the step cannot be shown there).
    void WaitForScreenSwitch(ui::ScreensManager* screensManager, std::function<bool()> isHost,
                             std::function<void()> onHost);

    // Reports the controller unavailable at the next frame, so that the step is given up: for a
    // host that is on screen but has nothing to point at. Never from within the load or the
    // host's own event, which the give-up would pull away.
    void GiveUpAtNextFrame();

    // The rectangle of a component's object.
    static engine::RectTransform* RectOf(const engine::Component* component);

private:
    vornhald::Subscription _readyWait;
    vornhald::Subscription _switchWait;
    engine::Ref<engine::ScrollRect> _watchedScroll;
    engine::UIEvent<engine::Vector2>::Handle _scrollHandle = 0;
    bool _isScrolling = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace kestrune
