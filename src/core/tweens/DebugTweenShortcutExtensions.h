#pragma once

#include "core/tweens/TweenPath.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/Tweener.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class CanvasGroup;
class Graphic;
class Image;
class Material;
class RectTransform;
class ScrollRect;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace vornhald::debugging::tweens {

// The tween shortcuts the UI animates with, each taking a debug label `info` right after its
// target ("Window :: AnimateShow (1)": class, method, optional step). The label is there for the
// error log: every read and write of the animated property checks the target, and once it is
// missing or destroyed (a window closed during its show animation) throws std::runtime_error
// "<shortcut> tween target fail! info: <label>", shortcut named without the "Dbg". The tween
// library reports that with the tween's label (set to `info` too) and kills the tween.
//
// Each sets its target as the tween's target (for tween::Tweens::Kill) and returns the tween it
// built, ready for further settings. Single-axis forms move their axis only.
class DebugTweenShortcutExtensions {
public:
    // Local position.
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOLocalMoveDbg(
        engine::Transform* target, std::string info, engine::Vector3 endValue, float duration,
        bool snapping = false);
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOLocalMoveXDbg(
        engine::Transform* target, std::string info, float endValue, float duration,
        bool snapping = false);
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOLocalMoveYDbg(
        engine::Transform* target, std::string info, float endValue, float duration,
        bool snapping = false);
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOLocalMoveZDbg(
        engine::Transform* target, std::string info, float endValue, float duration,
        bool snapping = false);

    // Alpha only; colours keep their red, green and blue.
    static std::shared_ptr<tween::Tweener<float>> DOFadeDbg(engine::CanvasGroup* target,
                                                            std::string info, float endValue,
                                                            float duration);
    static std::shared_ptr<tween::Tweener<engine::Color>> DOFadeDbg(engine::Graphic* target,
                                                                    std::string info,
                                                                    float endValue, float duration);
    static std::shared_ptr<tween::Tweener<engine::Color>> DOFadeDbg(engine::Image* target,
                                                                    std::string info,
                                                                    float endValue, float duration);
    // The material's main colour.
    static std::shared_ptr<tween::Tweener<engine::Color>> DOFadeDbg(engine::Material* target,
                                                                    std::string info,
                                                                    float endValue, float duration);
    static std::shared_ptr<tween::Tweener<engine::Color>> DOFadeDbg(engine::SpriteRenderer* target,
                                                                    std::string info,
                                                                    float endValue, float duration);

    // Local scale; the float form scales all three axes alike. Never snapped.
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOScaleDbg(engine::Transform* target,
                                                                       std::string info,
                                                                       engine::Vector3 endValue,
                                                                       float duration);
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOScaleDbg(engine::Transform* target,
                                                                       std::string info,
                                                                       float endValue,
                                                                       float duration);
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOScaleXDbg(engine::Transform* target,
                                                                        std::string info,
                                                                        float endValue,
                                                                        float duration);
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOScaleYDbg(engine::Transform* target,
                                                                        std::string info,
                                                                        float endValue,
                                                                        float duration);
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOScaleZDbg(engine::Transform* target,
                                                                        std::string info,
                                                                        float endValue,
                                                                        float duration);

    // World position.
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOMoveDbg(engine::Transform* target,
                                                                      std::string info,
                                                                      engine::Vector3 endValue,
                                                                      float duration,
                                                                      bool snapping = false);
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOMoveXDbg(engine::Transform* target,
                                                                       std::string info,
                                                                       float endValue,
                                                                       float duration,
                                                                       bool snapping = false);
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOMoveYDbg(engine::Transform* target,
                                                                       std::string info,
                                                                       float endValue,
                                                                       float duration,
                                                                       bool snapping = false);
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOMoveZDbg(engine::Transform* target,
                                                                       std::string info,
                                                                       float endValue,
                                                                       float duration,
                                                                       bool snapping = false);

    // World and local position along a path from where the target is. The point forms prepare
    // the path from the points, the curve type, the resolution (below 1 counts as 1) and the
    // gizmo colour. The path mode would only orient the target, which path tweens do not do.
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOPathDbg(
        engine::Transform* target, std::string info, std::vector<engine::Vector3> path,
        float duration, tween::PathType pathType = tween::PathType::Linear,
        tween::PathMode pathMode = tween::PathMode::Full3D, int resolution = 10,
        std::optional<engine::Color> gizmoColor = std::nullopt);
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOLocalPathDbg(
        engine::Transform* target, std::string info, std::vector<engine::Vector3> path,
        float duration, tween::PathType pathType = tween::PathType::Linear,
        tween::PathMode pathMode = tween::PathMode::Full3D, int resolution = 10,
        std::optional<engine::Color> gizmoColor = std::nullopt);
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOPathDbg(
        engine::Transform* target, std::string info, TweenPath path, float duration,
        tween::PathMode pathMode = tween::PathMode::Full3D);
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOLocalPathDbg(
        engine::Transform* target, std::string info, TweenPath path, float duration,
        tween::PathMode pathMode = tween::PathMode::Full3D);

    static std::shared_ptr<tween::Tweener<engine::Color>> DOColorDbg(engine::Graphic* target,
                                                                     std::string info,
                                                                     engine::Color endValue,
                                                                     float duration);
    static std::shared_ptr<tween::Tweener<engine::Color>> DOColorDbg(engine::Image* target,
                                                                     std::string info,
                                                                     engine::Color endValue,
                                                                     float duration);

    static std::shared_ptr<tween::Tweener<float>> DOOrthoSizeDbg(engine::Camera* target,
                                                                 std::string info, float endValue,
                                                                 float duration);

    static std::shared_ptr<tween::Tweener<engine::Vector2>> DOSizeDeltaDbg(
        engine::RectTransform* target, std::string info, engine::Vector2 endValue, float duration,
        bool snapping = false);
    static std::shared_ptr<tween::Tweener<engine::Vector2>> DOAnchorPosDbg(
        engine::RectTransform* target, std::string info, engine::Vector2 endValue, float duration,
        bool snapping = false);
    static std::shared_ptr<tween::Tweener<engine::Vector2>> DOAnchorPosXDbg(
        engine::RectTransform* target, std::string info, float endValue, float duration,
        bool snapping = false);
    static std::shared_ptr<tween::Tweener<engine::Vector2>> DOAnchorPosYDbg(
        engine::RectTransform* target, std::string info, float endValue, float duration,
        bool snapping = false);
    // Jumps to `endValue` in max(numJumps, 1) hops of `jumpPower` above the line from the start
    // to the end: the x moves linearly, the y hops back and forth and drifts to the end's y. A
    // sequence (with the library's default ease) of the move and the hop.
    static std::shared_ptr<tween::Sequence> DOJumpAnchorPosDbg(
        engine::RectTransform* target, std::string info, engine::Vector2 endValue, float jumpPower,
        int numJumps, float duration, bool snapping = false);

    // Normalised scroll position, both axes as one vector or one axis.
    static std::shared_ptr<tween::Tweener<engine::Vector2>> DONormalizedPosDbg(
        engine::ScrollRect* target, std::string info, engine::Vector2 endValue, float duration,
        bool snapping = false);
    static std::shared_ptr<tween::Tweener<float>> DOHorizontalNormalizedPosDbg(
        engine::ScrollRect* target, std::string info, float endValue, float duration,
        bool snapping = false);
    static std::shared_ptr<tween::Tweener<float>> DOVerticalNormalizedPosDbg(
        engine::ScrollRect* target, std::string info, float endValue, float duration,
        bool snapping = false);

    // World and local rotation towards Euler angles (degrees).
    static std::shared_ptr<tween::Tweener<engine::Quaternion>> DORotateDbg(
        engine::Transform* target, std::string info, engine::Vector3 endValue, float duration,
        tween::RotateMode mode = tween::RotateMode::Fast);
    static std::shared_ptr<tween::Tweener<engine::Quaternion>> DOLocalRotateDbg(
        engine::Transform* target, std::string info, engine::Vector3 endValue, float duration,
        tween::RotateMode mode = tween::RotateMode::Fast);

    // A punch of the local scale; null (nothing animates) when `duration` is not above 0.
    static std::shared_ptr<tween::Tweener<engine::Vector3>> DOPunchScaleDbg(
        engine::Transform* target, std::string info, engine::Vector3 punch, float duration,
        int vibrato = 10, float elasticity = 1.0f);
};

}  // namespace vornhald::debugging::tweens
