/*
 * Scales one body rect for the show and hide of a small summary item. Show and Hide each kill
 * their own earlier sequence, reset, then build a new one kept in a member so that a later call or
 * Dispose can stop it. The show lasts 0.119 + 0.085 = 0.204 s, the hide 2 * 0.085 = 0.17 s, and
 * onDone follows at the end.
 */
#include "ui/rewards/UiDropSmallBaseAnim.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"

#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

constexpr float kGrow = 0.119f;
constexpr float kStep = 0.085f;

void Kill(std::shared_ptr<tween::Sequence>& sequence) {
    if (sequence) sequence->Kill();
    sequence = nullptr;
}

}  // namespace

void UiDropSmallBaseAnim::RegisterComponent() {
    engine::ComponentRegistry::Register<UiDropSmallBaseAnim>("UiDropSmallBaseAnim");
}

void UiDropSmallBaseAnim::Show(Action onDone) {
    KillShowAnim();
    ResetDataShowAnim();
    auto& s = _sequenceShow = tween::Sequence::Create();
    s->Insert(0.0f, Dbg::DOScaleDbg(_bodyRect.get(), "UiDropSmallBaseAnim :: Show (1)", 1.1f, kGrow));
    s->Insert(kGrow,
              Dbg::DOScaleDbg(_bodyRect.get(), "UiDropSmallBaseAnim :: Show (2)", 1.0f, kStep));
    // The glow comes on as the body reaches 1.1. The reference is copied, so the callback does not
    // need this object.
    s->InsertCallback(kGrow, [glow = _glow] {
        if (glow) glow->SetActive(true);
    });
    s->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void UiDropSmallBaseAnim::Hide(Action onDone) {
    KillHideAnim();
    ResetDataHideAnim();
    auto& s = _sequenceHide = tween::Sequence::Create();
    s->Insert(0.0f, Dbg::DOScaleDbg(_bodyRect.get(), "UiDropSmallBaseAnim :: Hide (1)", 1.1f, kStep));
    s->Insert(kStep,
              Dbg::DOScaleDbg(_bodyRect.get(), "UiDropSmallBaseAnim :: Hide (2)", 0.0f, kStep));
    // An empty onDone is allowed; calling an empty std::function would throw, hence the test.
    s->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

// Both kills accept a missing sequence, so this can run before the first show, or twice.
void UiDropSmallBaseAnim::Dispose() {
    KillShowAnim();
    KillHideAnim();
}

void UiDropSmallBaseAnim::Bind(engine::Binder& binder) {
    binder.Reference("_bodyRect", _bodyRect);
    binder.Reference("_glow", _glow);
}

void UiDropSmallBaseAnim::KillShowAnim() { Kill(_sequenceShow); }

// Only the glow is reset; the body keeps the scale it has.
void UiDropSmallBaseAnim::ResetDataShowAnim() { _glow->SetActive(false); }

void UiDropSmallBaseAnim::KillHideAnim() { Kill(_sequenceHide); }

void UiDropSmallBaseAnim::ResetDataHideAnim() { _glow->SetActive(false); }

void UiDropSmallBaseAnim::OnDestroy() { Dispose(); }

}  // namespace kestrune::ui
