#pragma once

#include "content/library/TutorialStepLibItem.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "tutorial/tools/TutorialBubble.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

namespace kestrune {

class AppContent;

namespace ui {
class UiFactory;
}

// The hint bubbles of the playing step: created from the template "TutorialBubble" under the
// content layer in the order of the step's records, placed by their layouts or at world points,
// shown together and hidden together, then destroyed.
class TutorialBubbleTool {
public:
    static constexpr const char* BubbleTemplate = "TutorialBubble";

    // Everything given must outlive the tool.
    TutorialBubbleTool(AppContent& appContent, ui::UiFactory& uiFactory);
    TutorialBubbleTool(engine::Camera* mainCamera, engine::Transform* contentLayer,
                       ui::UiFactory& uiFactory);
    TutorialBubbleTool(const TutorialBubbleTool&) = delete;
    TutorialBubbleTool& operator=(const TutorialBubbleTool&) = delete;
    ~TutorialBubbleTool();

    // One hidden bubble per record, in order.
    void AddBubbles(const std::vector<TutorialStepLibItem::Bubble>& bubbles);
    void SetPositionFromStepData();
    // Bubble i with its tail tip on world point i; logs an error and places nothing when there
    // are no bubbles or the counts differ.
    void SetPositions(const std::vector<engine::Vector3>& worldPoints);
    // `onComplete` once every bubble has finished its entrance; at once without bubbles.
    void ShowBubbles(std::function<void()> onComplete);
    // Hides them all, destroys them, then calls `onComplete` (may be empty).
    void HideBubbles(std::function<void()> onComplete);
    void DestroyBubbles();
    void Dispose();

    // The live bubbles, in the order of their records.
    std::vector<TutorialBubble*> Bubbles() const;

private:
    // Runs `action` on every live bubble and `onComplete` once the last has called back.
    void ForAllBubbles(const std::function<void(TutorialBubble&, std::function<void()>)>& action,
                       std::function<void()> onComplete);

    engine::Camera* _mainCamera = nullptr;
    engine::Transform* _contentLayer = nullptr;
    engine::RectTransform* _rectContentLayer = nullptr;
    ui::UiFactory& _uiFactory;
    std::vector<engine::Ref<TutorialBubble>> _tutorialBubbles;
};

}  // namespace kestrune
