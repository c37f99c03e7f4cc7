#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "ui/rewards/ItemDestroyType.h"

#include <functional>
#include <memory>

namespace engine {
class Binder;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

// Base of the animated tiles of what the destroy reward window destroys: a card, a burning card
// or modifiers. A tile flies in and settles (Show), idles with its effect while the server
// answers, then plays its destroy animation once (ShowDestroy). Show and ShowDestroy each kill
// only their own previous sequence and reset what it animates; the base builds no sequence and
// never calls onDone. Nothing restores a destroyed tile: it is not shown again.
//
// Template fields: "_destroyType", "_parentRect" (moved by the fly-in and the shake),
// "_itemRect" (scaled), "_canvasGroup" (faded out at destroy).
class DestroyItem : public engine::Script {
public:
    using Action = std::function<void()>;

    ItemDestroyType DestroyType() const { return _destroyType; }

    virtual void Show(Action onDone);
    virtual void ShowDestroy(Action onDone);
    // Kills both sequences; runs when the tile is destroyed.
    virtual void Dispose();

    virtual void Bind(engine::Binder& binder);

protected:
    virtual void KillShowAnim();
    virtual void ResetDataShowAnim();
    virtual void KillShowDestroyAnim();
    virtual void ResetDataShowDestroyAnim();
    virtual void ShowFXIdle() {}
    virtual void HideFxIdle() {}
    virtual void ShowFxDestroy() {}
    virtual void HideFxDestroy() {}

    // The haptics library's light impact.
    void LightVibration();

    // The fly-in of every tile: down and grown, up past its place, then settled at y 38 and
    // `endScale` at 0.765 s, when onDone comes. The card and modifier tiles start their idle
    // effect at once and pulse at 0.17 s; a burning card (`burn`) starts its idle effect at
    // 0.595 s and holds for 2 s more. `label` (the class) names the tweens.
    void PlayFlyIn(float endScale, bool burn, const char* label, Action onDone);
    // The shake and fade of the card and modifier tiles: a 2 s pause with the idle effect, the
    // shake with six light pulses, the fade, the destroy effect; onDone at 3.139 s.
    void PlayShakeAndFade(const char* label, Action onDone);

    void OnDestroy() override;

    ItemDestroyType _destroyType = ItemDestroyType::None;
    engine::Ref<engine::RectTransform> _parentRect;
    engine::Ref<engine::RectTransform> _itemRect;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::shared_ptr<tween::Sequence> _sequenceShow;
    std::shared_ptr<tween::Sequence> _sequenceShowDestroy;
};

}  // namespace kestrune::ui
