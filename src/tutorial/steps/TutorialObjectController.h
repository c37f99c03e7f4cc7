#pragma once

#include "content/library/TutorialObject.h"
#include "content/library/TutorialStepLibItem.h"
#include "core/types/Event.h"
#include "tutorial/tools/TutorialHiderHole.h"

#include <functional>
#include <string>
#include <vector>

namespace kestrune {

class ITutorialStepTools;

// What a tutorial step points at: finds the view (waiting for its ready hook when it is not
// ready yet), shows and hides the pointing hand on its target, places the step's bubbles and
// names the holes of the dimming overlay. One subclass per TutorialObject value.
class TutorialObjectController {
public:
    using Done = std::function<void()>;

    virtual ~TutorialObjectController() = default;

    // Raised by DispatchReadyForInteraction, after the flag was set.
    vornhald::Event<> ReadyForInteractionEvent;
    // Raised by a controller that will never be ready: its view is not the one on screen.
    vornhald::Event<> UnavailableEvent;
    bool IsReadyForInteraction() const { return _isReadyForInteraction; }
    void SetReadyForInteraction(bool ready) { _isReadyForInteraction = ready; }

    // Keeps the tools and the value; ready when PerformLoad says so.
    void Load(ITutorialStepTools& tools, TutorialObject obj, const std::string& param);
    // `onDone` at once while the hand is shown, else shows it.
    void ShowHand(Done onDone);
    void TryHideHand();
    void ShowTextBubbles(const std::vector<TutorialStepLibItem::Bubble>& bubbles, Done onDone);

    // Adds the bubbles to the bubble tool, places them by the step data and shows them.
    virtual void PerformShowTextBubbles(const std::vector<TutorialStepLibItem::Bubble>& bubbles,
                                        Done onDone);
    // One hole per mask image of the view, usually; may be empty.
    virtual std::vector<TutorialHiderHole> EnumerateHolesForHider() = 0;
    // Subclasses release what they hold, then call this: it hides the hand.
    virtual void Dispose();
    // Undoes what the step did to its view when the step is abandoned; hides the hand.
    virtual void Abort();
    virtual void TryHideTextBubbles();

    bool HandIsActive() const { return _handIsActive; }
    TutorialObject Obj() const { return _obj; }

protected:
    // Finds the view and its targets; true when ready at once, else the subclass calls
    // DispatchReadyForInteraction once its view is.
    virtual bool PerformLoad(const std::string& param) = 0;
    virtual void PerformShowHand(Done onDone) = 0;
    virtual void PerformHideHand() = 0;

    void DispatchReadyForInteraction();
    ITutorialStepTools* Tools() const { return _tools; }
    // Kept for subclasses' traces; writes nothing.
    void Log(const std::string&) const {}

private:
    bool _isReadyForInteraction = false;
    ITutorialStepTools* _tools = nullptr;
    bool _handIsActive = false;
    TutorialObject _obj = TutorialObject::None;
};

}  // namespace kestrune
