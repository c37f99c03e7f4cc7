#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/input/EventInterfaces.h"
#include "ui/buttons/BaseBtn.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Binder;
class HorizontalLayoutGroup;
class Transform;
class VerticalLayoutGroup;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class DropData;
class DropItem;
class Drops;
struct Drop;
}  // namespace kestrune

namespace kestrune::ui {

class ChestBubbleItem;
class DummyBtn;
class UiFactory;
struct BubbleEntry;

// A pop-up that previews what a chest, an offer or a reward step can give: one small item per
// kind, a fixed amount as one number, an amount that depends on the random alternatives as a
// range. Its host loads it once and toggles it with Show; it closes by itself after the client
// setting bubbleDelay, on a tap on it, and on the first pointer release once fully shown.
//
// Template fields: "_animator" (states "bubble_in" and "bubble_end", whose end events call
// OnShowDone and OnHideDone), "_bubbleItem", "_content", "_bubble", "_horizontalLayoutGroup",
// "_verticalLayoutGroups" (the columns, each inside its own container).
class ChestBubble : public engine::Script, public engine::IAnimationEventHandler {
public:
    static constexpr std::size_t MaxItems = 12;

    static void RegisterComponent();

    // Guaranteed drops and random alternatives; closes the bubble at once. Three per column.
    void Load(const std::vector<DropData>& drop, const std::vector<Drop>& randomDrop,
              std::shared_ptr<UiFactory> uiFactory);
    // Guaranteed drops only; two per column. Leaves the bubble open or closed.
    void Load(const std::optional<std::vector<DropData>>& drop,
              std::shared_ptr<UiFactory> uiFactory);

    // The modifiers that the set's modifier tiers can give, each with its title; three per
    // column. Leaves the bubble open or closed.
    void LoadModifiers(const std::vector<DropData>& drop, std::shared_ptr<UiFactory> uiFactory);

    // Opens the bubble, or closes it when it is open.
    void Show();
    void Hide();
    void OnShowDone();
    void OnHideDone();
    void Dispose();

    void CreateBubbleByText(std::int32_t min, std::int32_t max, std::shared_ptr<DropItem> dropItem);
    void UpdateShowBubble(int countItemInVertical);
    void SetPosition();

    const std::vector<engine::Ref<ChestBubbleItem>>& Items() const { return _bubbleItems; }
    bool IsShowDone() const { return _isShowDone; }

    void OnAnimationEvent(const engine::AnimationEventData& event) override;
    void Bind(engine::Binder& binder);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void FitToColumns();
    float Time() const;
    // The guaranteed set of an overload without alternatives, the old items gone.
    Drops StartLoad(const std::optional<std::vector<DropData>>& drop,
                    std::shared_ptr<UiFactory> uiFactory);
    void ClearItems();
    void CreateItem(std::shared_ptr<DropItem> icon, std::string text);
    void CreateItems(const std::vector<BubbleEntry>& entries);
    void KillTween();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<ChestBubbleItem> _bubbleItem;
    engine::Ref<engine::Transform> _content;
    engine::Ref<DummyBtn> _bubble;
    engine::Ref<engine::HorizontalLayoutGroup> _horizontalLayoutGroup;
    std::vector<engine::Ref<engine::VerticalLayoutGroup>> _verticalLayoutGroups;
    std::shared_ptr<UiFactory> _uiFactory;
    std::shared_ptr<tween::Sequence> _tween;
    std::vector<engine::Ref<ChestBubbleItem>> _bubbleItems;
    bool _isShowDone = false;
    std::optional<BaseBtn::ListenerHandle> _hideListener;
};

}  // namespace kestrune::ui
