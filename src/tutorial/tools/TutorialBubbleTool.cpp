/*
 * Creates a bubble for each record, places the bubbles, and shows and hides them as a group.
 * AddBubbles fills the list; the bubbles are then placed from their own records or from projected
 * world points, and ForAllBubbles merges their separate callbacks into one. The list holds Refs,
 * so a bubble destroyed elsewhere drops out of the snapshot from Bubbles() that placing, showing
 * and hiding work on. World points are matched to bubbles by index, so the order of creation
 * matters.
 */
#include "tutorial/tools/TutorialBubbleTool.h"

#include "content/ui/UiFactory.h"
#include "core/logging/Debug.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "ui/framework/AppContent.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace kestrune {

using vornhald::debugging::Debug;

TutorialBubbleTool::TutorialBubbleTool(AppContent& appContent, ui::UiFactory& uiFactory)
    : TutorialBubbleTool(appContent.MainCamera(), appContent.ContentLayer(), uiFactory) {}

TutorialBubbleTool::TutorialBubbleTool(engine::Camera* mainCamera,
                                       engine::Transform* contentLayer, ui::UiFactory& uiFactory)
    : _mainCamera(mainCamera),
      _contentLayer(contentLayer),
      _rectContentLayer(dynamic_cast<engine::RectTransform*>(contentLayer)),
      _uiFactory(uiFactory) {}

TutorialBubbleTool::~TutorialBubbleTool() { Dispose(); }

void TutorialBubbleTool::AddBubbles(const std::vector<TutorialStepLibItem::Bubble>& bubbles) {
    for (const auto& record : bubbles) {
        TutorialBubble* bubble =
            _uiFactory.CreateComponent<TutorialBubble>(BubbleTemplate, _contentLayer);
        // A bubble that could not be created is left out and the later ones move up: starting from
        // an empty list, three records with one failure leave two bubbles, and SetPositions with
        // three points then stops at the count check.
        if (bubble == nullptr) continue;
        // Stored before Init, which throws for an unknown tail; the bubble is then already in the
        // list and DestroyBubbles can still remove it.
        _tutorialBubbles.emplace_back(bubble);
        bubble->Init(record);
    }
}

void TutorialBubbleTool::SetPositionFromStepData() {
    for (TutorialBubble* bubble : Bubbles()) bubble->SetPositionFromBubbleData();
}

void TutorialBubbleTool::SetPositions(const std::vector<engine::Vector3>& worldPoints) {
    const std::vector<TutorialBubble*> bubbles = Bubbles();
    if (bubbles.empty()) {
        Debug::LogError("_tutorialBubbles is empty");
        return;
    }
    if (bubbles.size() != worldPoints.size()) {
        Debug::LogError("Length bubbles and length wordPoints do not match. " +
                        fmt::format("_tutorialBubbles.Count = {0}, wordPoints.Length = {1}",
                                    bubbles.size(), worldPoints.size()));
        return;
    }
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        // World to screen, then screen to the content layer's rectangle, with the same camera for
        // both steps, so the tail tip lands where that camera sees the target.
        const engine::Vector2 screenPoint =
            engine::RectTransformUtility::WorldToScreenPoint(_mainCamera, worldPoints[i]);
        engine::Vector2 localPoint;
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            _rectContentLayer, screenPoint, _mainCamera, localPoint);
        bubbles[i]->SetPosition(localPoint);
    }
}

void TutorialBubbleTool::ShowBubbles(std::function<void()> onComplete) {
    ForAllBubbles([](TutorialBubble& bubble, std::function<void()> done) { bubble.Show(done); },
                  std::move(onComplete));
}

void TutorialBubbleTool::HideBubbles(std::function<void()> onComplete) {
    // Only the bubbles hidden here go: bubbles of a next step added meanwhile stay.
    std::vector<engine::Ref<TutorialBubble>> hiding = _tutorialBubbles;
    ForAllBubbles([](TutorialBubble& bubble, std::function<void()> done) { bubble.Hide(done); },
                  [this, hiding, onComplete = std::move(onComplete)] {
                      // Each Ref is tested again here, since its bubble may have been destroyed
                      // during the exit.
                      for (const auto& bubble : hiding) {
                          std::erase(_tutorialBubbles, bubble);
                          if (bubble) bubble->Destroy();
                      }
                      std::erase(_tutorialBubbles, nullptr);
                      // Runs last, so a callback that adds bubbles or reads Bubbles() no longer
                      // meets the hidden ones.
                      if (onComplete) onComplete();
                  });
}

void TutorialBubbleTool::DestroyBubbles() {
    for (const auto& bubble : _tutorialBubbles) {
        if (bubble) bubble->Destroy();
    }
    _tutorialBubbles.clear();
}

void TutorialBubbleTool::Dispose() { DestroyBubbles(); }

std::vector<TutorialBubble*> TutorialBubbleTool::Bubbles() const {
    std::vector<TutorialBubble*> live;
    for (const auto& bubble : _tutorialBubbles) {
        if (bubble) live.push_back(bubble.get());
    }
    return live;
}

void TutorialBubbleTool::ForAllBubbles(
    const std::function<void(TutorialBubble&, std::function<void()>)>& action,
    std::function<void()> onComplete) {
    const std::vector<TutorialBubble*> bubbles = Bubbles();
    if (bubbles.empty()) {
        if (onComplete) onComplete();
        return;
    }
    // The counter holds the full number before the first action runs, so a bubble that calls back
    // at once cannot end the group early: three bubbles count 3, 2, 1, 0 and the third call runs
    // onComplete. Both values are shared because the callbacks can outlive this method. Each
    // bubble must call back exactly once.
    auto remaining = std::make_shared<std::size_t>(bubbles.size());
    auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
    for (TutorialBubble* bubble : bubbles) {
        action(*bubble, [remaining, done] {
            if (--*remaining == 0 && *done) (*done)();
        });
    }
}

}  // namespace kestrune
