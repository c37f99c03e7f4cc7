#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/Tweener.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace tween {

// Tweens of a Transform's properties. Each sets the transform as the tween's target (for
// Tweens::Kill(target)) and holds it weakly: once its GameObject is destroyed, the next read or
// write throws std::runtime_error "<shortcut>: the tween's target was destroyed", which reaches
// the error handler with the tween's label and kills the tween. A null target is
// std::invalid_argument. The single-axis forms move that axis only and leave the others as they
// are at each step.

// Local scale.
std::shared_ptr<Tweener<engine::Vector3>> DOScale(engine::Transform* target,
                                                  engine::Vector3 endValue, float duration);
std::shared_ptr<Tweener<engine::Vector3>> DOScale(engine::Transform* target, float endValue,
                                                  float duration);
std::shared_ptr<Tweener<engine::Vector3>> DOScaleX(engine::Transform* target, float endValue,
                                                   float duration);
std::shared_ptr<Tweener<engine::Vector3>> DOScaleY(engine::Transform* target, float endValue,
                                                   float duration);
std::shared_ptr<Tweener<engine::Vector3>> DOScaleZ(engine::Transform* target, float endValue,
                                                   float duration);

// World position.
std::shared_ptr<Tweener<engine::Vector3>> DOMove(engine::Transform* target,
                                                 engine::Vector3 endValue, float duration,
                                                 bool snapping = false);
std::shared_ptr<Tweener<engine::Vector3>> DOMoveX(engine::Transform* target, float endValue,
                                                  float duration, bool snapping = false);
std::shared_ptr<Tweener<engine::Vector3>> DOMoveY(engine::Transform* target, float endValue,
                                                  float duration, bool snapping = false);
std::shared_ptr<Tweener<engine::Vector3>> DOMoveZ(engine::Transform* target, float endValue,
                                                  float duration, bool snapping = false);

// Local position.
std::shared_ptr<Tweener<engine::Vector3>> DOLocalMove(engine::Transform* target,
                                                      engine::Vector3 endValue, float duration,
                                                      bool snapping = false);
std::shared_ptr<Tweener<engine::Vector3>> DOLocalMoveX(engine::Transform* target, float endValue,
                                                       float duration, bool snapping = false);
std::shared_ptr<Tweener<engine::Vector3>> DOLocalMoveY(engine::Transform* target, float endValue,
                                                       float duration, bool snapping = false);
std::shared_ptr<Tweener<engine::Vector3>> DOLocalMoveZ(engine::Transform* target, float endValue,
                                                       float duration, bool snapping = false);

// World and local rotation towards Euler angles (degrees).
std::shared_ptr<Tweener<engine::Quaternion>> DORotate(engine::Transform* target,
                                                      engine::Vector3 endValue, float duration,
                                                      RotateMode mode = RotateMode::Fast);
std::shared_ptr<Tweener<engine::Quaternion>> DOLocalRotate(engine::Transform* target,
                                                           engine::Vector3 endValue, float duration,
                                                           RotateMode mode = RotateMode::Fast);

// World and local position along a path from where the transform is (see PathTween), carrying
// the path mode.
std::shared_ptr<Tweener<engine::Vector3>> DOPath(engine::Transform* target,
                                                 std::vector<engine::Vector3> path, float duration,
                                                 PathType pathType = PathType::Linear,
                                                 PathMode pathMode = PathMode::Full3D,
                                                 int resolution = 10);
std::shared_ptr<Tweener<engine::Vector3>> DOLocalPath(engine::Transform* target,
                                                      std::vector<engine::Vector3> path,
                                                      float duration,
                                                      PathType pathType = PathType::Linear,
                                                      PathMode pathMode = PathMode::Full3D,
                                                      int resolution = 10);

// Shakes of the local position, local scale and local rotation (Euler degrees) that end where
// they began (see PunchTween).
std::shared_ptr<Tweener<engine::Vector3>> DOPunchPosition(engine::Transform* target,
                                                          engine::Vector3 punch, float duration,
                                                          int vibrato = 10, float elasticity = 1.0f,
                                                          bool snapping = false);
std::shared_ptr<Tweener<engine::Vector3>> DOPunchScale(engine::Transform* target,
                                                       engine::Vector3 punch, float duration,
                                                       int vibrato = 10, float elasticity = 1.0f);
std::shared_ptr<Tweener<engine::Vector3>> DOPunchRotation(engine::Transform* target,
                                                          engine::Vector3 punch, float duration,
                                                          int vibrato = 10,
                                                          float elasticity = 1.0f);

}  // namespace tween
