#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "ui/rewards/ChestBoxType.h"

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

// The chest art of the chest reward window: flies in from below (Show) and opens (Open: the
// body shakes, the lid flies off, six coins jump out and settle, the chest disappears). Every
// key is its own tween at a fixed time of one sequence. The chest takes no input; the window
// decides what happens between and after the two animations.
//
// Template fields: "_boxType", the rects "_rectBox", "_boxAll", "_coin1" .. "_coin6", "_top1",
// "_top2", "_idleOnRect", "_idleOnBackRect", the objects "_idleOn", "_idleOnback",
// "_poinAction", "_fxAction"; "_light" and "_lightDiamond" (animated on the brown chest only,
// which must give them; the others may leave them out).
class ChestBox : public engine::Script {
public:
    using Action = std::function<void()>;

    static void RegisterComponent();

    ChestBoxType BoxType() const { return _boxType; }

    // Parks the chest off screen.
    void Init();
    // The fly-in; onDone when it completes (0.646 s).
    void Show(Action onDone);
    // The opening; onOpen at 0.833 s (the first reveal may start), onDone at the end (1.139 s)
    // once the chest is hidden.
    void Open(Action onOpen, Action onDone);
    // Kills both animations without their callbacks; also when the chest is destroyed.
    void Dispose();

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void KillSeqShowAnim();
    void KillSeqOpenAnim();
    void ResetDataShowAnim();
    void ResetDataOpenAnim();

    ChestBoxType _boxType = ChestBoxType::Brown;
    engine::Ref<engine::RectTransform> _rectBox;
    engine::Ref<engine::RectTransform> _boxAll;
    engine::Ref<engine::RectTransform> _coin1;
    engine::Ref<engine::RectTransform> _coin2;
    engine::Ref<engine::RectTransform> _coin3;
    engine::Ref<engine::RectTransform> _coin4;
    engine::Ref<engine::RectTransform> _coin5;
    engine::Ref<engine::RectTransform> _coin6;
    engine::Ref<engine::RectTransform> _light;
    engine::Ref<engine::RectTransform> _top1;
    engine::Ref<engine::RectTransform> _lightDiamond;
    engine::Ref<engine::RectTransform> _top2;
    engine::Ref<engine::GameObject> _idleOn;
    engine::Ref<engine::GameObject> _idleOnback;
    engine::Ref<engine::RectTransform> _idleOnRect;
    engine::Ref<engine::RectTransform> _idleOnBackRect;
    engine::Ref<engine::GameObject> _poinAction;
    engine::Ref<engine::GameObject> _fxAction;
    std::shared_ptr<tween::Sequence> _sequenceShowAnim;
    std::shared_ptr<tween::Sequence> _sequenceOpenAnim;
};

}  // namespace kestrune::ui
