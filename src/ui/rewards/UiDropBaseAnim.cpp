/*
 * Runs the show and hide shared by the large reward views. A view's Show first calls the base
 * Show, which kills the old sequence and resets the start values through virtual methods, and then
 * calls PlayShow with its own Parts; Hide does the same with PlayHide. The two sequences are held
 * in separate members, so each can be killed alone, and Dispose kills both.
 */
#include "ui/rewards/UiDropBaseAnim.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "ui/rewards/RewardAnimLabels.h"
#include "ui/widgets/FlatRecord.h"

#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

constexpr float kGrow = 0.119f;
constexpr float kSettle = 0.187f;
constexpr float kHideStep = 0.085f;

// Clearing the pointer as well lets this be repeated, or called before there is a sequence,
// without effect.
void Kill(std::shared_ptr<tween::Sequence>& sequence) {
    if (sequence) sequence->Kill();
    sequence = nullptr;
}

}  // namespace

void UiDropBaseAnim::SetDescription(const std::string& text) { _description->SetText(text); }

// The kill comes before the reset, or a running tween could overwrite the start values. The
// callback is ignored here; views hand theirs to PlayShow.
void UiDropBaseAnim::Show(Action) {
    KillShowAnim();
    ResetDataShowAnim();
}

void UiDropBaseAnim::Hide(Action) {
    KillHideAnim();
    ResetDataHideAnim();
}

void UiDropBaseAnim::Dispose() {
    KillShowAnim();
    KillHideAnim();
}

void UiDropBaseAnim::Bind(engine::Binder& binder) {
    binder.Field("_eDropType", _eDropType);
    binder.Reference("_backColor", _backColor);
    binder.Reference("_description", _description);
    binder.Reference("_descriptionRect", _descriptionRect);
    binder.Reference("_fxStarShow", _fxStarShow);
}

void UiDropBaseAnim::KillShowAnim() { Kill(_sequenceShow); }

void UiDropBaseAnim::ResetDataShowAnim() {
    // PlayShow turns this on again, so each show activates the burst afresh even if the last one
    // left it on.
    _fxStarShow->gameObject()->SetActive(false);
    _descriptionRect->SetLocalScale(engine::Vector3::zero());
    SetAlpha(_backColor.get(), 0.0f);
}

void UiDropBaseAnim::KillHideAnim() { Kill(_sequenceHide); }

void UiDropBaseAnim::ResetDataHideAnim() {
    _fxStarShow->gameObject()->SetActive(false);
    _descriptionRect->SetLocalScale(engine::Vector3::one());
    SetAlpha(_backColor.get(), 1.0f);
}

std::function<void(bool)> UiDropBaseAnim::EffectsSwitch(engine::Ref<engine::GameObject> glow,
                                                        engine::Ref<engine::GameObject> fxStar) {
    return [glow, fxStar](bool on) {
        if (glow) glow->SetActive(on);
        if (fxStar) fxStar->SetActive(on);
    };
}

void UiDropBaseAnim::RarityEffects::Bind(FlatRecord& record) {
    record.Asset("Back", Back).Reference("FxStar", FxStar).Reference("Glow", Glow);
}

// A null choice keeps the current back and effects. The references stored here are what
// RarityEffectsSwitch copies at the next show or hide.
void UiDropBaseAnim::UseRarityEffects(const RarityEffects* chosen) {
    if (chosen == nullptr) return;
    _backColor->SetSprite(chosen->Back);
    _currentGlow = chosen->Glow;
    _currentFxStar = chosen->FxStar;
}

std::function<void(bool)> UiDropBaseAnim::RarityEffectsSwitch() const {
    return EffectsSwitch(_currentGlow, _currentFxStar);
}

void UiDropBaseAnim::SetAlpha(engine::Image* image, float alpha) {
    engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

void UiDropBaseAnim::PlayShow(const Parts& parts, const std::string& label, Action onDone) {
    _fxStarShow->gameObject()->SetActive(true);
    RewardAnimLabels labels(label);
    auto& s = _sequenceShow = tween::Sequence::Create();
    // Only the main rect overshoots, to 1.1; the description and count stop at 1, so the settling
    // step at 0.119 s concerns the main rect alone.
    s->Insert(0.0f, Dbg::DOScaleDbg(parts.main, labels.Next(), 1.1f, kGrow));
    s->Insert(0.0f, Dbg::DOScaleDbg(_descriptionRect.get(), labels.Next(), 1.0f, kGrow));
    if (parts.count != nullptr) {
        s->Insert(0.0f, Dbg::DOScaleDbg(parts.count, labels.Next(), 1.0f, kGrow));
    }
    s->Insert(0.0f, Dbg::DOFadeDbg(_backColor.get(), labels.Next(), 1.0f, kGrow));
    s->Insert(kGrow, Dbg::DOScaleDbg(parts.main, labels.Next(), 1.0f, kSettle));
    // The switch is copied into the callback because `parts` may be a temporary of the caller,
    // gone by the time this fires.
    s->InsertCallback(kGrow, [setEffects = parts.setEffects] {
        if (setEffects) setEffects(true);
    });
    s->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void UiDropBaseAnim::PlayHide(const Parts& parts, const std::string& label, Action onDone) {
    if (parts.setEffects) parts.setEffects(false);
    RewardAnimLabels labels(label);
    auto& s = _sequenceHide = tween::Sequence::Create();
    for (float at : {0.0f, kHideStep}) {
        // The first pass, at 0, grows to 1.1; the second, at 0.085 s, shrinks to 0. The exact
        // comparison works since `at` comes straight from the list above.
        const float to = at == 0.0f ? 1.1f : 0.0f;
        s->Insert(at, Dbg::DOScaleDbg(parts.main, labels.Next(), to, kHideStep));
        s->Insert(at, Dbg::DOScaleDbg(_descriptionRect.get(), labels.Next(), to, kHideStep));
        if (parts.count != nullptr) {
            s->Insert(at, Dbg::DOScaleDbg(parts.count, labels.Next(), to, kHideStep));
        }
        // Added in the first pass only, as this one fade spans both steps: 2 * 0.085 = 0.17 s.
        if (at == 0.0f) {
            s->Insert(0.0f, Dbg::DOFadeDbg(_backColor.get(), labels.Next(), 0.0f, 2 * kHideStep));
        }
    }
    s->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void UiDropBaseAnim::OnDestroy() { Dispose(); }

}  // namespace kestrune::ui
