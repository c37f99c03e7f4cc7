/*
 * Drives a tile through two tween timelines, the fly-in and the shake with fade, each held in its
 * own member. The base Show and ShowDestroy only clear the ground: they kill the old timeline and
 * hide effects, and PlayFlyIn and PlayShakeAndFade then fill the member with a new sequence.
 * Effects and vibration fire as callbacks at fixed times inside a sequence, the effects through
 * hooks that derived tiles can override. Those callbacks capture the tile, so its destruction runs
 * Dispose, which kills both timelines.
 */
#include "ui/rewards/DestroyItem.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "platform/tween/Sequence.h"
#include "ui/rewards/RewardAnimLabels.h"

#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

// Takes the member by reference so that it ends up null; a second call, or one before anything has
// played, does nothing.
void Kill(std::shared_ptr<tween::Sequence>& sequence) {
    if (sequence) sequence->Kill();
    sequence = nullptr;
}

// Step labels "Class :: Operation (n)".
RewardAnimLabels Labels(const char* className, const char* operation) {
    return RewardAnimLabels(std::string(className) + " :: " + operation);
}

}  // namespace

void DestroyItem::Show(Action) {
    KillShowAnim();
    ResetDataShowAnim();
}

void DestroyItem::ShowDestroy(Action) {
    KillShowDestroyAnim();
    ResetDataShowDestroyAnim();
}

void DestroyItem::Dispose() {
    KillShowAnim();
    KillShowDestroyAnim();
}

void DestroyItem::Bind(engine::Binder& binder) {
    binder.Field("_destroyType", _destroyType);
    binder.Reference("_parentRect", _parentRect);
    binder.Reference("_itemRect", _itemRect);
    binder.Reference("_canvasGroup", _canvasGroup);
}

void DestroyItem::KillShowAnim() { Kill(_sequenceShow); }

void DestroyItem::ResetDataShowAnim() {
    HideFxIdle();
    HideFxDestroy();
}

void DestroyItem::KillShowDestroyAnim() { Kill(_sequenceShowDestroy); }

// Leaves the idle effect on: PlayShakeAndFade keeps it through its opening pause and hides it at
// 2.493 s.
void DestroyItem::ResetDataShowDestroyAnim() { HideFxDestroy(); }

void DestroyItem::LightVibration() { haptics::Haptics::Haptic(haptics::HapticTypes::LightImpact); }

void DestroyItem::PlayFlyIn(float endScale, bool burn, const char* label, Action onDone) {
    const bool cardOrModifier = !burn;
    RewardAnimLabels labels = Labels(label, "Show");
    engine::RectTransform* parent = _parentRect.get();
    engine::RectTransform* item = _itemRect.get();
    // Overwrites _sequenceShow without killing what it held, so the kill in Show has to come
    // first.
    auto& s = _sequenceShow = tween::Sequence::Create();
    s->Insert(0.0f, Dbg::DOAnchorPosYDbg(parent, labels.Next(), -401.0f, 0.17f));
    s->Insert(0.0f, Dbg::DOScaleDbg(item, labels.Next(), engine::Vector3(1.35f, 1.35f, 1.0f), 0.17f));
    if (cardOrModifier) s->InsertCallback(0.0f, [this] { ShowFXIdle(); });
    s->Insert(0.17f, Dbg::DOAnchorPosYDbg(parent, labels.Next(), 105.0f, 0.255f));
    s->Insert(0.17f, Dbg::DOScaleDbg(item, labels.Next(), engine::Vector3(2.1f, 2.1f, 1.0f), 0.255f));
    if (cardOrModifier) s->InsertCallback(0.17f, [this] { LightVibration(); });
    s->Insert(0.425f, Dbg::DOAnchorPosYDbg(parent, labels.Next(), 38.0f, 0.34f));
    s->Insert(0.425f, Dbg::DOScaleDbg(item, labels.Next(), endScale, 0.34f));
    // The last tween ends at 0.425 + 0.34 = 0.765 s; the appended hold moves onDone to 2.765 s for
    // a burning card.
    if (burn) {
        s->InsertCallback(0.595f, [this] { ShowFXIdle(); });
        s->AppendInterval(2.0f);
    }
    s->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void DestroyItem::PlayShakeAndFade(const char* label, Action onDone) {
    RewardAnimLabels labels = Labels(label, "ShowDestroy");
    engine::RectTransform* parent = _parentRect.get();
    engine::RectTransform* item = _itemRect.get();
    const auto moveTo = [&](float at, engine::Vector2 to, float over) {
        _sequenceShowDestroy->Insert(at, Dbg::DOAnchorPosDbg(parent, labels.Next(), to, over));
    };
    auto& s = _sequenceShowDestroy = tween::Sequence::Create();
    s->AppendInterval(2.0f);
    // The moves run back to back, as in 2.0 + 0.085 = 2.085 and 2.255 + 0.051 = 2.306, so a
    // changed duration means shifting the later start times too.
    moveTo(2.0f, {-10.0f, 58.0f}, 0.085f);
    s->Insert(2.0f, Dbg::DOScaleDbg(item, labels.Next(), 1.9f, 0.442f));
    moveTo(2.085f, {7.0f, 18.0f}, 0.085f);
    moveTo(2.17f, {-10.0f, 58.0f}, 0.085f);
    moveTo(2.255f, {7.0f, 18.0f}, 0.051f);
    moveTo(2.306f, {2.0f, 47.0f}, 0.085f);
    s->Insert(2.306f, Dbg::DOFadeDbg(_canvasGroup.get(), labels.Next(), 0.0f, 0.408f));
    moveTo(2.391f, {0.0f, 11.0f}, 0.051f);
    moveTo(2.442f, {0.0f, 47.0f}, 0.051f);
    s->Insert(2.442f, Dbg::DOScaleDbg(item, labels.Next(), 2.2f, 0.051f));
    for (float at : {2.085f, 2.17f, 2.255f, 2.306f, 2.442f, 2.476f}) {
        s->InsertCallback(at, [this] { LightVibration(); });
    }
    s->InsertCallback(2.476f, [this] { ShowFxDestroy(); });
    // The last move and the scale to 2.2 both end at 2.442 + 0.051 = 2.493 s, so the item is
    // switched off there, although the fade runs on.
    s->InsertCallback(2.493f, [this] {
        HideFxIdle();
        if (_itemRect) _itemRect->gameObject()->SetActive(false);
    });
    // Appended after the latest end so far, the fade's 2.306 + 0.408 = 2.714 s, which puts onDone
    // at 3.139 s.
    s->AppendInterval(0.425f);
    s->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void DestroyItem::OnDestroy() { Dispose(); }

}  // namespace kestrune::ui
