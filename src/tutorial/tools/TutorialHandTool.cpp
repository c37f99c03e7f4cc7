/*
 * Keeps a single tutorial hand and points it at UI objects or world points. The overloads of
 * ShowHand narrow their target step by step: a component or object becomes its rectangle, the
 * rectangle its world centre, and the centre a point in the main canvas where the hand plays its
 * action. ShowHand and MoveHand both fetch the hand through GetOrCreateHand, while SetRotateHand
 * and HideHand act on an existing hand and create none.
 */
#include "tutorial/tools/TutorialHandTool.h"

#include "content/ui/UiFactory.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "ui/framework/AppContent.h"

#include <utility>

namespace kestrune {

TutorialHandTool::TutorialHandTool(AppContent& appContent, ui::UiFactory& uiFactory)
    : TutorialHandTool(appContent.MainCanvas(), appContent.MainCamera(),
                       appContent.ContentLayer(), uiFactory) {}

TutorialHandTool::TutorialHandTool(engine::Canvas* mainCanvas, engine::Camera* mainCamera,
                                   engine::Transform* contentLayer, ui::UiFactory& uiFactory)
    : _mainCanvas(mainCanvas),
      _mainCamera(mainCamera),
      _contentLayer(contentLayer),
      _uiFactory(uiFactory),
      _rectTransformCanvas(mainCanvas != nullptr ? mainCanvas->rectTransform() : nullptr) {}

TutorialHandTool::~TutorialHandTool() { Dispose(); }

void TutorialHandTool::ShowHand(engine::RectTransform* rect,
                                TutorialHand::ActionType actionType) {
    if (rect == nullptr) return;
    // The centre comes from two opposite corners and not from the transform's position, which
    // would shift with the pivot: corners at (100, 40) and (300, 120) give (200, 80).
    const auto corners = rect->GetWorldCorners();
    // The middle of the bottom-left and the top-right corners.
    const engine::Vector3 centre{(corners[0].x + corners[2].x) / 2.0f,
                                 (corners[0].y + corners[2].y) / 2.0f,
                                 (corners[0].z + corners[2].z) / 2.0f};
    ShowHand(centre, _mainCamera, actionType);
}

void TutorialHandTool::ShowHand(engine::Component* component,
                                TutorialHand::ActionType actionType) {
    if (component == nullptr) return;
    // The cast yields null for an object whose transform is not a RectTransform, and the rectangle
    // overload then returns without creating a hand.
    ShowHand(dynamic_cast<engine::RectTransform*>(component->transform()), actionType);
}

void TutorialHandTool::ShowHand(engine::GameObject* object, TutorialHand::ActionType actionType) {
    if (object == nullptr) return;
    ShowHand(dynamic_cast<engine::RectTransform*>(object->transform()), actionType);
}

void TutorialHandTool::ShowHand(engine::Vector3 worldPoint, engine::Camera* camera,
                                TutorialHand::ActionType actionType) {
    TutorialHand* hand = GetOrCreateHand();
    if (hand == nullptr) return;
    // The camera that projects the point must also be the one that maps it back into the canvas,
    // or the hand would miss the target.
    const engine::Vector2 screenPoint =
        engine::RectTransformUtility::WorldToScreenPoint(camera, worldPoint);
    engine::Vector2 localPoint;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        _rectTransformCanvas, screenPoint, camera, localPoint);
    switch (actionType) {
        case TutorialHand::ActionType::Tap:
            hand->Show(localPoint);
            break;
        case TutorialHand::ActionType::Full:
            hand->Show(TutorialHand::FullStart, localPoint);
            break;
        // A hand that is already live keeps its place and whatever it is playing.
        case TutorialHand::ActionType::On:
            break;
    }
}

void TutorialHandTool::MoveHand(engine::Vector2 from, engine::Vector2 to, int loops,
                                std::function<void()> onComplete) {
    // The two points go to the hand unchanged, without the projection that ShowHand applies.
    TutorialHand* hand = GetOrCreateHand();
    if (hand != nullptr) hand->Swipe(from, to, loops, std::move(onComplete));
}

void TutorialHandTool::SetRotateHand(engine::Vector3 scale, engine::Vector3 rotation) {
    if (!_hand) return;
    // The values sit on this hand's own transform, so they are gone once HideHand destroys it.
    engine::Transform* rect = _hand->transform();
    rect->SetLocalScale(scale);
    rect->SetLocalEulerAngles(rotation);
}

void TutorialHandTool::HideHand() {
    // The hand may have been destroyed elsewhere; then only the stale Ref is cleared.
    if (!_hand) {
        _hand = nullptr;
        return;
    }
    _hand->Destroy();
    _hand = nullptr;
}

void TutorialHandTool::Dispose() { HideHand(); }

TutorialHand* TutorialHandTool::GetOrCreateHand() {
    if (_hand) return _hand.get();
    TutorialHand* hand = _uiFactory.CreateComponent<TutorialHand>(HandTemplate, _contentLayer);
    if (hand == nullptr) return nullptr;
    // Init runs once for each new hand, before it is stored, so a reused hand is not initialised
    // again.
    hand->Init();
    _hand = hand;
    return hand;
}

}  // namespace kestrune
