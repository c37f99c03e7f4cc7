/*
 * Turns the four corners of a back rect into two closed five-point paths and sends a glow along
 * each with a looping tween. Init has to come first: it reads the corners, builds the left-bottom
 * path, derives the right-top path from it and parks both glows on their first points. Show plays
 * the stored paths and keeps the tween handles, through which Dispose or the next Show stops them.
 * Init alone reads the corners, so a rect resized later keeps its old paths until Init runs again.
 */
#include "ui/widgets/FrameRun.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace kestrune::ui {

using vornhald::debugging::tweens::DebugTweenShortcutExtensions;

void FrameRun::RegisterComponent() { engine::ComponentRegistry::Register<FrameRun>("FrameRun"); }

void FrameRun::Init() {
    _tempCorners = _rectTransformBack->GetLocalCorners();
    // The order matters: the right-top path is put together from points of the finished, already
    // inset left-bottom path.
    SetPointLeftBottomGlow();
    SetPointRightTopGlow();
    const engine::Vector3 leftStart = _listPointLeftBottomGlow.front();
    const engine::Vector3 rightStart = _listPointRightTopGlow.front();
    SetGlowPosition(_rectTransformLeftBottomGlow.get(), {leftStart.x, leftStart.y});
    SetGlowPosition(_rectTransformRightTopGlow.get(), {rightStart.x, rightStart.y});
    _leftBottomParticle->SetActive(false);
    _rightTopParticle->SetActive(false);
}

void FrameRun::Show() {
    _leftBottomParticle->SetActive(true);
    _rightTopParticle->SetActive(true);
    // Running tweens go first, so a repeated Show leaves one tween on each glow instead of two
    // moving it at once.
    KillLeftBottomGlow();
    KillRightTopGlow();
    _tweenRightTopGlow = RunAlong(_rectTransformRightTopGlow.get(),
                                  "FrameVFX[RightTopGlow] :: Show", _listPointRightTopGlow);
    _tweenLeftBottomGlow = RunAlong(_rectTransformLeftBottomGlow.get(),
                                    "FrameVFX[LeftBottomGlow] :: Show", _listPointLeftBottomGlow);
}

void FrameRun::Dispose() {
    KillLeftBottomGlow();
    KillRightTopGlow();
    _leftBottomParticle->SetActive(false);
    _rightTopParticle->SetActive(false);
}

void FrameRun::SetPointLeftBottomGlow() {
    // Corners come bottom-left, top-left, top-right, bottom-right: clockwise from bottom-left.
    _listPointLeftBottomGlow.assign(_tempCorners.begin(), _tempCorners.end());
    // The repeated first corner closes the lap and brings the list to the five points
    // SetOffsetPoint needs to act at all.
    _listPointLeftBottomGlow.push_back(_tempCorners[0]);
    SetOffsetPoint(_listPointLeftBottomGlow, _offset);
}

void FrameRun::SetOffsetPoint(std::vector<engine::Vector3>& list, float offset) {
    if (list.size() < 5) return;
    // Corners move inwards on both axes: with an offset of 10, a bottom-left of (-100, -150)
    // becomes (-90, -140) and a top-right of (100, 150) becomes (90, 140).
    list[0] = list[0] + engine::Vector3{offset, offset, 0.0f};
    list[1] = list[1] + engine::Vector3{offset, -offset, 0.0f};
    list[2] = list[2] + engine::Vector3{-offset, -offset, 0.0f};
    list[3] = list[3] + engine::Vector3{-offset, offset, 0.0f};
    // Copied after the inset, so the path still ends exactly where it starts.
    list[4] = list[0];
}

void FrameRun::SetPointRightTopGlow() {
    // The same lap, started half-way round at the top-right corner.
    const auto& left = _listPointLeftBottomGlow;
    // left[4] is the bottom-left corner again, so the lap reads top-right, bottom-right,
    // bottom-left, top-left, top-right.
    _listPointRightTopGlow = {left[2], left[3], left[4], left[1], left[2]};
}

void FrameRun::SetGlowPosition(engine::RectTransform* rect, engine::Vector2 position) {
    rect->SetLocalPosition({position.x, position.y, 0.0f});
}

void FrameRun::KillLeftBottomGlow() {
    if (_tweenLeftBottomGlow) _tweenLeftBottomGlow->Kill();
    _tweenLeftBottomGlow = nullptr;
}

void FrameRun::KillRightTopGlow() {
    if (_tweenRightTopGlow) _tweenRightTopGlow->Kill();
    _tweenRightTopGlow = nullptr;
}

std::shared_ptr<tween::Tweener<engine::Vector3>> FrameRun::RunAlong(
    engine::RectTransform* glow, const char* label,
    const std::vector<engine::Vector3>& path) const {
    auto tween = DebugTweenShortcutExtensions::DOLocalPathDbg(
        glow, label, path, _duration, tween::PathType::Linear, tween::PathMode::Full3D, 10);
    // As the path is closed, a restart begins where the last lap ended, and the linear ease keeps
    // one pace across that seam.
    tween->SetLoops(-1, tween::LoopType::Restart);
    tween->SetEase(tween::Ease::Linear);
    return tween;
}

void FrameRun::Bind(engine::Binder& binder) {
    binder.Reference("_leftBottomParticle", _leftBottomParticle);
    binder.Reference("_rightTopParticle", _rightTopParticle);
    binder.Reference("_rectTransformBack", _rectTransformBack);
    binder.Reference("_rectTransformLeftBottomGlow", _rectTransformLeftBottomGlow);
    binder.Reference("_rectTransformRightTopGlow", _rectTransformRightTopGlow);
    binder.Field("_offset", _offset);
    binder.Field("_duration", _duration);
}

}  // namespace kestrune::ui
