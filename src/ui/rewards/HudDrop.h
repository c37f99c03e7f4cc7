#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Binder;
class CanvasGroup;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class DropItem;
}

namespace kestrune::ui {

class IAnimateFlight;
class UiFactory;

// One flying reward icon ("HudDropItem"): shows its drop item's small preview and flies to its
// receiver with the strategy its controller gives it.
//
// Template fields: "_canvasGroup", "_rectTransform", "_image", "Type".
class HudDrop : public engine::Script {
public:
    enum class HudDropType : std::int32_t { TopPanel = 0, CollectionPanel = 1 };

    static void RegisterComponent();

    // Raised when the icon has landed.
    vornhald::Event<HudDrop*> OnShowDone;
    // Nothing raises it; the controller listens all the same.
    vornhald::Event<HudDrop*> OnMove;
    // Raised once, when the icon is destroyed (before or after landing).
    vornhald::Event<HudDrop*> OnDestroyPerform;

    HudDropType Type() const { return _type; }
    void SetType(HudDropType type) { _type = type; }
    const std::shared_ptr<kestrune::DropItem>& DropItem() const { return _dropItem; }

    void Init(std::shared_ptr<UiFactory> uiFactory);
    void SetAnimateFlightTo(std::shared_ptr<IAnimateFlight> animateFlight);
    // Stores the item and loads its preview, which may arrive after the flight started.
    void SetDropItem(std::shared_ptr<kestrune::DropItem> dropItem);
    void SetTypeAnimationFinish(HudDropType type) { _type = type; }
    void SetHudReceiver(engine::Transform* receiver);
    engine::RectTransform* RectTransform() const;

    // The flight to `target` (the layer's local space); its end calls onDone, then raises
    // OnShowDone.
    std::shared_ptr<tween::Sequence> AnimateFlightTo(engine::Vector2 target, float duration,
                                                     float startDuration,
                                                     std::function<void()> onDone);
    void KillSeqAnimateFlightTo();
    // Kills the flight; the first time only, raises OnDestroyPerform and forgets the item.
    void Dispose();

    void Bind(engine::Binder& binder);

    engine::Vector2 toPosition{};
    std::int32_t transactionID = -1;

protected:
    void OnDestroy() override;

private:
    void LoadPreview();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Image> _image;
    HudDropType _type = HudDropType::TopPanel;
    std::shared_ptr<IAnimateFlight> _animateFlight;
    std::shared_ptr<kestrune::DropItem> _dropItem;
    std::shared_ptr<UiFactory> _uiFactory;
    engine::Ref<engine::Transform> _hudReceiver;
    std::shared_ptr<tween::Sequence> _sequenceAnimateFlightTo;
    bool _isDisposed = false;
};

}  // namespace kestrune::ui
