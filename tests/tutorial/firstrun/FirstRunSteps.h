#pragma once

#include "content/library/TutorialObject.h"
#include "content/library/TutorialStepLibItem.h"
#include "core/types/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/UiTestHelpers.h"
#include "tutorial/steps/FirstRunObjectControllers.h"
#include "tutorial/steps/IFirstRunTutorial.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/steps/TutorialObjectControllerFactory.h"
#include "tutorial/steps/TutorialStepController.h"
#include "tutorial/tools/TutorialBubbleTool.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/framework/TutorialHand.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace firstrun {

// The object's path from the root, as the UI tests' Click takes it.
inline std::string PathOf(const engine::GameObject& object) {
    std::string path;
    for (const engine::Transform* at = object.transform(); at != nullptr; at = at->parent()) {
        path = at->gameObject()->name() + (path.empty() ? "" : "/" + path);
    }
    return path;
}

// The tutorial controller as the first-run steps see it: every call recorded in order.
class RecordingFirstRunTutorial final : public kestrune::IFirstRunTutorial {
public:
    std::int32_t GetPlacedBets() const override { return placedBets; }
    void SetPlacedBets(std::int32_t count) override {
        placedBets = count;
        calls.push_back("placed " + std::to_string(count));
    }
    void SetFirstBetId(const std::string& battleId) override {
        if (firstBetId.empty()) firstBetId = battleId;
        calls.push_back("first bet " + battleId);
    }
    void EndBattleTutorial() override { calls.push_back("end battle"); }
    void FinishAllTutorial() override { calls.push_back("finish all"); }
    void TryDeactivateLock() override { calls.push_back("unlock"); }
    void TryDeactivateInteractionLocker() override { calls.push_back("release locker"); }

    std::int32_t placedBets = 0;
    std::string firstBetId;
    std::vector<std::string> calls;
};

// The hand and bubbles of the tutorial over the test's canvas.
class CanvasStepTools final : public kestrune::ITutorialStepTools {
public:
    CanvasStepTools(engine::GameObject& canvas, kestrune::ui::UiFactory& uiFactory)
        : hand_(canvas.GetComponent<engine::Canvas>(), nullptr, canvas.transform(), uiFactory),
          bubbles_(nullptr, canvas.transform(), uiFactory) {}

    kestrune::TutorialHandTool& HandTool() override { return hand_; }
    kestrune::TutorialBubbleTool& BubbleTool() override { return bubbles_; }
    void TryHideTextBubbles() override { ++bubblesHidden; }

    int bubblesHidden = 0;

private:
    kestrune::TutorialHandTool hand_;
    kestrune::TutorialBubbleTool bubbles_;
};

// One first-run step played as the tutorial controller plays it: its object controller made by
// the first-run registration, loaded, shown with its hand once ready, and tracked for its end.
class FirstRunStep {
public:
    FirstRunStep(engine::GameObject& canvas, kestrune::ui::UiFactory& uiFactory,
                 kestrune::FirstRunObjectServices services)
        : tools(canvas, uiFactory), canvas_(canvas) {
        if (services.tutorial == nullptr) services.tutorial = &tutorial;
        kestrune::RegisterFirstRunObjectControllers(factory, services);
        step = std::make_unique<kestrune::TutorialStepController>(tools, factory);
        readySubscription = step->ReadyForInteractionEvent.Subscribe([this] { ++readyEvents; });
        finishSubscription = step->FinalizeActionDoneEvent.Subscribe([this] { ++finished; });
    }
    ~FirstRunStep() {
        readySubscription.Dispose();
        finishSubscription.Dispose();
        step.reset();
    }

    // Loads the step of that object; with `bubbles` empty bubble records.
    void Load(kestrune::TutorialObject obj, bool actionMode = true, int bubbles = 0) {
        kestrune::TutorialStepLibItem item;
        item.id = 1;
        item.object.typeId = obj;
        item.actionMode = actionMode;
        item.hiderEnabled = true;
        item.bubble.resize(static_cast<std::size_t>(bubbles));
        step->Load(item);
    }
    bool IsReady() const { return step->IsReadyForInteraction(); }
    // What the tutorial controller does once the step is ready: the hand, then the tracking.
    void Show() {
        step->ShowGfx(nullptr);
        step->StartFinalizeActionTracking();
    }
    void Dispose() { step->Dispose(); }

    kestrune::TutorialHand* Hand() { return tools.HandTool().Hand(); }
    // Whether the hand stands on the centre of the target, as the screen shows both.
    bool HandOn(const engine::Component* target) {
        kestrune::TutorialHand* hand = Hand();
        if (hand == nullptr || target == nullptr) return false;
        const engine::Vector2 at = testsupport::ScreenCenterOf(*hand->Frame()->gameObject());
        const engine::Vector2 centre = testsupport::ScreenCenterOf(*target->gameObject());
        return std::abs(centre.x - at.x) < 1.0f && std::abs(centre.y - at.y) < 1.0f;
    }
    std::vector<kestrune::TutorialHiderHole> Holes() const {
        return step->EnumerateHolesForHider();
    }
    std::vector<engine::GameObject*> Usable() const {
        return step->EnumerateNeededGuiObjectsForAction();
    }
    // The names of the images the holes were cut from, in order.
    std::vector<std::string> HoleNames() const {
        std::vector<std::string> names;
        for (const kestrune::TutorialHiderHole& hole : Holes()) {
            names.push_back(hole.Image ? hole.Image->gameObject()->name() : "(none)");
        }
        return names;
    }
    std::vector<std::string> UsableNames() const {
        std::vector<std::string> names;
        for (engine::GameObject* object : Usable()) names.push_back(object->name());
        return names;
    }

    // Whether the hand was pointed at the target's centre (its frame's place on the canvas),
    // whatever it was turned or mirrored afterwards.
    bool HandAimedAt(const engine::Component* target) {
        kestrune::TutorialHand* hand = Hand();
        if (hand == nullptr || target == nullptr) return false;
        const engine::Vector2 at = hand->Frame()->anchoredPosition();
        const engine::Vector2 centre = testsupport::ScreenCenterOf(*target->gameObject()) -
                                       testsupport::ScreenCenterOf(canvas_);
        return std::abs(centre.x - at.x) < 1.0f && std::abs(centre.y - at.y) < 1.0f;
    }

    RecordingFirstRunTutorial tutorial;
    CanvasStepTools tools;
    kestrune::TutorialObjectControllerFactory factory;
    std::unique_ptr<kestrune::TutorialStepController> step;
    int readyEvents = 0;
    int finished = 0;

private:
    engine::GameObject& canvas_;
    vornhald::Subscription readySubscription;
    vornhald::Subscription finishSubscription;
};

}  // namespace firstrun
