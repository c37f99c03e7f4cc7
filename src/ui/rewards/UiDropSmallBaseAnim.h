#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <functional>
#include <memory>

namespace engine {
class Binder;
class GameObject;
class RectTransform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

// Base of the small reward items of a reward summary. The show grows the body from the scale
// it has to 1.1 and settles it at 1 (the glow comes on as it settles), 0.204 s in all; the hide
// swells it to 1.1 and shrinks it to 0, 0.17 s. Each first kills its own running sequence.
//
// Template fields: "_bodyRect", "_glow".
class UiDropSmallBaseAnim : public engine::Script {
public:
    using Action = std::function<void()>;

    static void RegisterComponent();

    virtual void Show(Action onDone);
    virtual void Hide(Action onDone);
    // Kills both sequences; runs when the item is destroyed.
    virtual void Dispose();

    virtual void Bind(engine::Binder& binder);

protected:
    virtual void KillShowAnim();
    virtual void ResetDataShowAnim();
    virtual void KillHideAnim();
    virtual void ResetDataHideAnim();

    void OnDestroy() override;

    engine::Ref<engine::RectTransform> _bodyRect;
    engine::Ref<engine::GameObject> _glow;
    std::shared_ptr<tween::Sequence> _sequenceShow;
    std::shared_ptr<tween::Sequence> _sequenceHide;
};

}  // namespace kestrune::ui
