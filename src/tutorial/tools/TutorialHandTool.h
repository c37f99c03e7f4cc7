#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "ui/framework/TutorialHand.h"

#include <functional>

namespace engine {
class Camera;
class Canvas;
class Component;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace kestrune {

class AppContent;

namespace ui {
class UiFactory;
}

// Points the tutorial's hand: creates at most one hand from the template "TutorialHand" under the
// content layer on demand, places it on the centre of a target as the main canvas sees it, plays
// an action there, and destroys it again when hidden. A new ShowHand reuses the live hand, which
// is how a step moves it from one button to the next.
class TutorialHandTool {
public:
    static constexpr const char* HandTemplate = "TutorialHand";

    // The content layer must share the main canvas's centred frame. Everything given must
    // outlive the tool.
    TutorialHandTool(AppContent& appContent, ui::UiFactory& uiFactory);
    TutorialHandTool(engine::Canvas* mainCanvas, engine::Camera* mainCamera,
                     engine::Transform* contentLayer, ui::UiFactory& uiFactory);
    TutorialHandTool(const TutorialHandTool&) = delete;
    TutorialHandTool& operator=(const TutorialHandTool&) = delete;
    ~TutorialHandTool();

    // On the centre of the rectangle, as the main camera sees it.
    void ShowHand(engine::RectTransform* rect, TutorialHand::ActionType actionType);
    void ShowHand(engine::Component* component, TutorialHand::ActionType actionType);
    void ShowHand(engine::GameObject* object, TutorialHand::ActionType actionType);
    // Tap taps on the point, Full slides in from below the canvas centre first, On only
    // creates the hand.
    void ShowHand(engine::Vector3 worldPoint, engine::Camera* camera,
                  TutorialHand::ActionType actionType);
    // Swipes between two points of the hand's own frame, `loops` times, then `onComplete`.
    void MoveHand(engine::Vector2 from, engine::Vector2 to, int loops,
                  std::function<void()> onComplete);
    // Mirrors or turns the live hand (Euler degrees) about its fingertip, which the template puts
    // on the pivot of the hand's root, so the hand keeps pointing at its target; nothing without
    // one. Call it again after a
    // ShowHand that may have made a new hand.
    void SetRotateHand(engine::Vector3 scale, engine::Vector3 rotation);
    void HideHand();
    void Dispose();

    // The live hand, or null.
    TutorialHand* Hand() const { return _hand.get(); }

private:
    TutorialHand* GetOrCreateHand();

    engine::Canvas* _mainCanvas = nullptr;
    engine::Camera* _mainCamera = nullptr;
    engine::Transform* _contentLayer = nullptr;
    ui::UiFactory& _uiFactory;
    engine::RectTransform* _rectTransformCanvas = nullptr;
    engine::Ref<TutorialHand> _hand;
};

}  // namespace kestrune
