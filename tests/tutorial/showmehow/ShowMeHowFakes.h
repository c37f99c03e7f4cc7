/*
 * Lets a test run a single show-me-how step without the real tutorial controller. The fake
 * tutorial gives the step a real hand tool on the test canvas, records what the step logs or
 * reports, and answers whether the hand stands on a given rectangle. The driver loads the step
 * with that fake, shows the hand and starts tracking once the step is ready, and disposes the step
 * at its own end. The fake and the step must therefore both outlive the driver.
 */
#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "tutorial/steps/IShowMeHowTutorial.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/steps/TutorialActionObjectController.h"
#include "tutorial/tools/TutorialHandTool.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace showmehowtest {

// Gives null for a null component and also for one whose transform is not a RectTransform. HandOn
// takes null as "not there", so the two can be chained without checks.
inline engine::RectTransform* RectOf(const engine::Component* component) {
    return component != nullptr ? dynamic_cast<engine::RectTransform*>(component->transform())
                                : nullptr;
}

// The tutorial controller as the show-me-how steps see it: the real hand over the test canvas,
// and a record of what the steps asked for.
class FakeShowMeHowTutorial final : public kestrune::ITutorialStepTools,
                                    public kestrune::IShowMeHowTutorial {
public:
    FakeShowMeHowTutorial(engine::GameObject* canvas, kestrune::ui::UiFactory& uiFactory)
        : _canvas(canvas),
          _hand(std::make_unique<kestrune::TutorialHandTool>(
              canvas->GetComponent<engine::Canvas>(), nullptr, canvas->transform(), uiFactory)) {}

    kestrune::TutorialHandTool& HandTool() override { return *_hand; }
    // Throws so that a step which unexpectedly asks for a bubble fails its test. Hiding bubbles is
    // harmless and does nothing.
    kestrune::TutorialBubbleTool& BubbleTool() override { throw std::logic_error("no bubbles"); }
    void TryHideTextBubbles() override {}

    void LogSMHModifyCard(kestrune::ShowMeHowPlace place,
                          kestrune::ShowMeHowStatus status) override {
        // The enums are stored as plain integers, so tests can compare entries with number pairs.
        logs.emplace_back(static_cast<int>(place), static_cast<int>(status));
    }
    void SetProgressSMHQuest(std::int32_t type, std::int32_t value) override {
        progress.emplace_back(type, value);
    }
    void CompletedSMH() override { ++completed; }
    std::int32_t SMHCurrentQuestType() const override { return currentQuestType; }
    vornhald::Event<kestrune::ui::FixedQuestItem*>& ShowMeHowQuestEvent() override {
        return showMeHowQuest;
    }

    kestrune::TutorialHand* Hand() const { return _hand->Hand(); }
    // Whether the live hand stands on the rectangle's centre.
    bool HandOn(const engine::RectTransform* rect) const {
        if (Hand() == nullptr || rect == nullptr) return false;
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre whatever the
        // pivot of the rectangle.
        const engine::Vector3 centre{(corners[0].x + corners[2].x) / 2.0f,
                                     (corners[0].y + corners[2].y) / 2.0f, 0.0f};
        // The centre is brought into canvas space to be compared with the anchored position of the
        // hand, which relies on its frame being anchored at the canvas origin. Half a unit of
        // difference is tolerated.
        const engine::Vector3 local = _canvas->transform()->InverseTransformPoint(centre);
        const engine::Vector2 at = Hand()->Frame()->anchoredPosition();
        return std::fabs(at.x - local.x) < 0.5f && std::fabs(at.y - local.y) < 0.5f;
    }
    // Whether the live hand is mirrored and turned by 45 degrees.
    bool HandTurned() const {
        if (Hand() == nullptr) return false;
        const engine::Vector3 scale = Hand()->transform()->localScale();
        return scale.x == -1.0f && scale.y == 1.0f &&
               std::fabs(Hand()->transform()->localEulerAngles().z - 45.0f) < 0.01f;
    }

    std::vector<std::pair<int, int>> logs;
    std::vector<std::pair<int, int>> progress;
    int completed = 0;
    std::int32_t currentQuestType = -1;
    vornhald::Event<kestrune::ui::FixedQuestItem*> showMeHowQuest;

private:
    engine::GameObject* _canvas;
    std::unique_ptr<kestrune::TutorialHandTool> _hand;
};

// Drives a controller as the step controller does: load, then once ready the hand and the
// tracking; counts the actions it reports.
class StepDriver {
public:
    StepDriver(kestrune::TutorialActionObjectController& controller,
               kestrune::ITutorialStepTools& tools, kestrune::TutorialObject obj)
        : _controller(controller) {
        // Both subscriptions come before Load, so an event raised during loading is not lost. The
        // check after Load covers a step that is ready without raising one, and `shown` keeps the
        // two paths from starting it twice.
        _done = controller.ActionDoneEvent.Subscribe([this] { ++actions; });
        _ready = controller.ReadyForInteractionEvent.Subscribe([this] { Show(); });
        controller.Load(tools, obj, "ignored");
        if (controller.IsReadyForInteraction()) Show();
    }
    // Runs while the subscriptions are still alive, so events raised by Dispose still reach the
    // driver.
    ~StepDriver() { _controller.Dispose(); }

    bool shown = false;
    int actions = 0;

private:
    void Show() {
        if (shown) return;
        shown = true;
        _controller.ShowHand(nullptr);
        _controller.StartActionTracking();
    }

    kestrune::TutorialActionObjectController& _controller;
    vornhald::Subscription _done;
    vornhald::Subscription _ready;
};

}  // namespace showmehowtest
