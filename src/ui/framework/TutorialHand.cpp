/*
 * Moves and animates a pointing hand with three separate tween timelines: an entrance or swipe, an
 * endless tap loop, and the ring of one tap. Each timeline is kept in its own slot, and starting
 * one first kills whatever that slot still holds. A sliding entrance ends by starting the loop,
 * and each turn of the loop starts a new ring. The callbacks capture this directly, so OnDestroy
 * stops all three through Dispose.
 */
#include "ui/framework/TutorialHand.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiShortcuts.h"

#include <utility>

namespace kestrune {
namespace {

constexpr float kTapPeriod = 1.0f;
constexpr float kRingStart = 0.34f;
constexpr float kRingFirstScale = 20.0f;
constexpr float kRingScale = 150.0f;
constexpr float kRingGrow = 0.527f;
constexpr float kRingFadeAt = 0.68f;
constexpr float kRingFade = 0.187f;
constexpr float kEntranceMoveAt = 0.5f;
constexpr float kEntranceMove = 0.5f;
constexpr float kEntranceHold = 1.0f;
constexpr float kSwipeMove = 0.8f;
constexpr float kSwipeTurn = -45.0f;
constexpr const char* kMoveLabel = "TutorialHand[ActionType = Full] :: PlayAnimShowHand";

void SetActive(engine::RectTransform* rect, bool active) {
    if (rect != nullptr) rect->gameObject()->SetActive(active);
}

}  // namespace

void TutorialHand::RegisterComponent() {
    engine::ComponentRegistry::Register<TutorialHand>("TutorialHand");
}

void TutorialHand::Init() {
    SetActive(_rectTransformHand.get(), false);
    SetActive(_rectTransformTap.get(), false);
}

void TutorialHand::Show(engine::Vector2 start, engine::Vector2 target) {
    if (_rectTransformParent) _rectTransformParent->SetAnchoredPosition(start);
    SetActive(_rectTransformHand.get(), true);
    Kill(_playAnimShowHandSequence);
    auto sequence = tween::Sequence::Create();
    sequence->InsertCallback(0.0f, [this] { PlayOn(); });
    sequence->Insert(kEntranceMoveAt,
                     tween::DOAnchorPos(_rectTransformParent.get(), target, kEntranceMove, false)
                         ->SetDebugLabel(kMoveLabel));
    sequence->InsertCallback(kEntranceMoveAt + kEntranceMove, [this] {
        PlayTap();
        ShowAreaTap();
    });
    // The slide ends at 0.5 + 0.5 = 1 s, where the first tap plays; the appended hold moves
    // completion to 2 s. The loop taps at its own time 0, so the second tap follows the first by
    // one tap period.
    sequence->AppendInterval(kEntranceHold);
    sequence->OnComplete([this] {
        _playAnimShowHandSequence = nullptr;
        PlayTapLoop();
    });
    _playAnimShowHandSequence = sequence;
}

void TutorialHand::Show(engine::Vector2 position) {
    if (_rectTransformParent) _rectTransformParent->SetAnchoredPosition(position);
    SetActive(_rectTransformHand.get(), true);
    PlayTapLoop();
}

void TutorialHand::Show() {
    // A second call would restart the loop and break its rhythm.
    if (_isShowing) return;
    _isShowing = true;
    SetActive(_rectTransformParent.get(), true);
    SetActive(_rectTransformHand.get(), true);
    PlayTapLoop();
}

void TutorialHand::Hide() {
    // _isShowing is set by the parameterless Show alone, so a hand placed by one of the other two
    // is left as it is.
    if (!_isShowing) return;
    _isShowing = false;
    Kill(_playAnimTapLoopSequence);
    Kill(_playAreaTapSequence);
    SetActive(_rectTransformParent.get(), false);
    SetActive(_rectTransformHand.get(), false);
}

void TutorialHand::Swipe(engine::Vector2 start, engine::Vector2 target, int loops,
                         std::function<void()> onComplete) {
    if (_rectTransformParent) {
        _rectTransformParent->SetAnchoredPosition(start);
        _rectTransformParent->SetLocalEulerAngles({0.0f, 0.0f, kSwipeTurn});
    }
    SetActive(_rectTransformHand.get(), true);
    Kill(_playAnimShowHandSequence);
    auto sequence = tween::Sequence::Create();
    sequence->InsertCallback(0.0f, [this] { PlayOn(); });
    sequence->Insert(kEntranceMoveAt,
                     tween::DOAnchorPos(_rectTransformParent.get(), target, kSwipeMove, false)
                         ->SetDebugLabel(kMoveLabel));
    sequence->Insert(kEntranceMoveAt, tween::DOLocalRotate(_rectTransformParent.get(),
                                                           {0.0f, 0.0f, 0.0f}, kSwipeMove)
                                          ->SetDebugLabel(kMoveLabel));
    // One turn takes 0.5 s of pressing and 0.8 s of sliding, so 3 loops complete after 3.9 s; a
    // count of -1, as in PlayTapLoop, would never reach onComplete.
    sequence->SetLoops(loops);
    sequence->OnComplete([this, onComplete = std::move(onComplete)] {
        // Cleared before the caller's callback, which may start another Swipe; clearing afterwards
        // would drop that new sequence from the slot.
        _playAnimShowHandSequence = nullptr;
        if (onComplete) onComplete();
    });
    _playAnimShowHandSequence = sequence;
}

void TutorialHand::Dispose() {
    Kill(_playAnimShowHandSequence);
    Kill(_playAnimTapLoopSequence);
    Kill(_playAreaTapSequence);
}

void TutorialHand::Destroy() {
    Dispose();
    engine::Object::Destroy(gameObject());
}

std::string TutorialHand::GetAnimationName(ActionType type) {
    switch (type) {
        case ActionType::Tap: return TapState;
        case ActionType::On: return OnState;
        default: return "";
    }
}

void TutorialHand::PlayTap() { Play(TapState); }

void TutorialHand::PlayOn() { Play(OnState); }

void TutorialHand::PlayTapLoop() {
    Kill(_playAnimTapLoopSequence);
    auto sequence = tween::Sequence::Create();
    sequence->InsertCallback(0.0f, [this] {
        PlayTap();
        ShowAreaTap();
    });
    sequence->AppendInterval(kTapPeriod);
    sequence->SetLoops(-1);
    _playAnimTapLoopSequence = sequence;
}

void TutorialHand::ShowAreaTap() {
    if (!_rectTransformTap) return;
    // Zero scale before activation keeps the ring unseen until kRingStart, although its object is
    // already active.
    _rectTransformTap->SetLocalScale({0.0f, 0.0f, 0.0f});
    SetActive(_rectTransformTap.get(), true);
    Kill(_playAreaTapSequence);
    // The fade's getter and setter use this copy and test it, so a sprite destroyed during the
    // fade is skipped.
    engine::Ref<engine::SpriteRenderer> ring = _spriteRendererAreaTap;
    auto sequence = tween::Sequence::Create();
    sequence->InsertCallback(kRingStart, [this] {
        if (_rectTransformTap) {
            _rectTransformTap->SetLocalScale({kRingFirstScale, kRingFirstScale, kRingFirstScale});
        }
    });
    sequence->Insert(kRingStart, tween::DOScale(_rectTransformTap.get(), kRingScale, kRingGrow)
                                     ->SetDebugLabel("TutorialHand :: ShowAreaTap"));
    sequence->Insert(kRingFadeAt,
                     tween::Tweens::To<float>([ring] { return ring ? ring->color().a : 0.0f; },
                                              [ring](float alpha) {
                                                  if (!ring) return;
                                                  engine::Color color = ring->color();
                                                  color.a = alpha;
                                                  ring->SetColor(color);
                                              },
                                              0.0f, kRingFade)
                         ->SetDebugLabel("TutorialHand :: ShowAreaTap (2)"));
    sequence->OnComplete([this] {
        _playAreaTapSequence = nullptr;
        DeActiveAreaTap();
    });
    _playAreaTapSequence = sequence;
}

void TutorialHand::DeActiveAreaTap() {
    SetActive(_rectTransformTap.get(), false);
    // The fade leaves alpha at 0, so opaque white is put back for the next tap.
    if (_spriteRendererAreaTap) _spriteRendererAreaTap->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
}

engine::RectTransform* TutorialHand::Frame() const { return _rectTransformParent.get(); }

void TutorialHand::Bind(engine::Binder& binder) {
    binder.Reference("_rectTransformParent", _rectTransformParent);
    binder.Reference("_rectTransformHand", _rectTransformHand);
    binder.Reference("_rectTransformTap", _rectTransformTap);
    binder.Reference("_spriteRendererAreaTap", _spriteRendererAreaTap);
    binder.Reference("_handAnimator", _handAnimator);
}

void TutorialHand::OnDestroy() { Dispose(); }

void TutorialHand::Play(const std::string& state) {
    // Layer 0 from time 0: naming the state that is already playing restarts it, which the
    // repeated taps rely on.
    if (_handAnimator) _handAnimator->Play(state, 0, 0.0f);
    _currentAnimationName = state;
}

// Works on the slot itself, so the owner's pointer is empty afterwards and a repeated call does
// nothing.
void TutorialHand::Kill(std::shared_ptr<tween::Sequence>& sequence) {
    if (sequence) sequence->Kill();
    sequence = nullptr;
}

}  // namespace kestrune
