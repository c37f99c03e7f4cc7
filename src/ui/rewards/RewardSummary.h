#pragma once

#include "platform/engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class LayoutGroup;
class Prefab;
class RectTransform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class DropItem;
}

namespace kestrune::ui {

class UiDropSmallBaseAnim;
class UiFactory;

// The summary of small reward items that closes a reward window: a title that pops in, one
// small item per reward in the row of its kind, and at the end the title and all items hiding
// together before the items are destroyed. Which kinds a window summarises is the window's
// choice; this only makes, shows, hides and destroys the items. Owned by its window, whose
// objects the items are children of.
class RewardSummary {
public:
    using Action = std::function<void()>;

    // `owner` (the window's class) names the title tweens: "<owner> :: ShowTitleAllRewards (1)".
    explicit RewardSummary(std::string owner);
    ~RewardSummary();
    RewardSummary(const RewardSummary&) = delete;
    RewardSummary& operator=(const RewardSummary&) = delete;

    // The small items in the order they were made.
    const std::vector<engine::Ref<UiDropSmallBaseAnim>>& Items() const { return _items; }
    // Forgets the items (a new fill starts).
    void Clear() { _items.clear(); }

    // Makes a small item of `prefab` under `parent`, fills it from the drop (an amount, a card
    // picture, a modifier with its count or its parts) and starts its show. Nothing without a
    // template or a parent.
    void LoadSmall(const std::shared_ptr<engine::Prefab>& prefab, engine::LayoutGroup* parent,
                   const DropItem& drop, UiFactory* uiFactory);

    // The title grows from nothing past its size and settles (0.204 s).
    void ShowTitle(engine::RectTransform* titleRect, Action onDone);
    // The title swells and shrinks to nothing (0.204 s).
    void HideTitle(engine::RectTransform* titleRect, Action onDone);
    // Hides every item together; once all have hidden, destroys them, then onDone. onDone at
    // once when there are none.
    void HideSmallDrops(Action onDone);
    // Disposes and destroys every item and forgets them.
    void DestroySmallDrops();
    // Disposes every item and kills the title sequences; when the window goes.
    void Dispose();

private:
    struct ScaleStep {
        float at;
        float to;
        float duration;
    };
    std::shared_ptr<tween::Sequence> ScaleTitle(std::shared_ptr<tween::Sequence>& previous,
                                                engine::RectTransform* titleRect,
                                                const std::string& method, float from,
                                                std::vector<ScaleStep> steps, Action onDone);

    std::string _owner;
    std::vector<engine::Ref<UiDropSmallBaseAnim>> _items;
    std::shared_ptr<tween::Sequence> _showTitleSequence;
    std::shared_ptr<tween::Sequence> _hideTitleSequence;
};

}  // namespace kestrune::ui
