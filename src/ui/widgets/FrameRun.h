#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tweener.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Binder;
class GameObject;
class RectTransform;
}  // namespace engine

namespace kestrune::ui {

// Two glows that run endlessly clockwise round a card frame, half a lap apart. The frame's back
// rect and the glows share one local space.
class FrameRun : public engine::Script {
public:
    static void RegisterComponent();

    // Builds both paths from the back rect's corners and puts each glow at its start.
    void Init();
    void Show();
    void Dispose();

    void SetPointLeftBottomGlow();
    // Insets a closed corner path (bottom-left, top-left, top-right, bottom-right, bottom-left).
    static void SetOffsetPoint(std::vector<engine::Vector3>& list, float offset);
    void SetPointRightTopGlow();
    static void SetGlowPosition(engine::RectTransform* rect, engine::Vector2 position);
    void KillLeftBottomGlow();
    void KillRightTopGlow();

    const std::vector<engine::Vector3>& LeftBottomPath() const { return _listPointLeftBottomGlow; }
    const std::vector<engine::Vector3>& RightTopPath() const { return _listPointRightTopGlow; }

    void Bind(engine::Binder& binder);

private:
    std::shared_ptr<tween::Tweener<engine::Vector3>> RunAlong(
        engine::RectTransform* glow, const char* label,
        const std::vector<engine::Vector3>& path) const;

    engine::Ref<engine::GameObject> _leftBottomParticle;
    engine::Ref<engine::GameObject> _rightTopParticle;
    engine::Ref<engine::RectTransform> _rectTransformBack;
    engine::Ref<engine::RectTransform> _rectTransformLeftBottomGlow;
    engine::Ref<engine::RectTransform> _rectTransformRightTopGlow;
    float _offset = 0.0f;
    float _duration = 4.0f;
    std::array<engine::Vector3, 4> _tempCorners{};
    std::vector<engine::Vector3> _listPointLeftBottomGlow;
    std::vector<engine::Vector3> _listPointRightTopGlow;
    std::shared_ptr<tween::Tweener<engine::Vector3>> _tweenLeftBottomGlow;
    std::shared_ptr<tween::Tweener<engine::Vector3>> _tweenRightTopGlow;
};

}  // namespace kestrune::ui
