/*
 * Plays the two-card entrance, the attack of either card and the hiding of both by building timed
 * tween sequences over bound UI objects. ShowBattle picks one of two entrance variants, poses the
 * hidden cards and starts a short driver sequence whose callbacks launch the background, the
 * characters, the smoke and the VS timeline. The character sequences come from constant step
 * tables, are cached per variant and side, and are restarted on later shows or played backwards by
 * HideCards. Finish positions must be set through AdjustResolution first, since poses and tween
 * targets are offsets from them. Clear returns the screen to its idle state, while Dispose only
 * kills sequences.
 */
#include "ui/bets/BetScreenAnimation.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/timeline/PlayableDirector.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UIDissolve.h"
#include "platform/haptics/Haptics.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformShortcuts.h"
#include "platform/tween/Tweens.h"

#include <fmt/format.h>

#include <random>
#include <span>
#include <string>

namespace kestrune::ui {

using vornhald::debugging::tweens::DebugTweenShortcutExtensions;

namespace {

// Seconds the entrance is held back while the background timeline plays, applied only when that
// timeline has not been started since the last Clear.
constexpr float kTwirlWait = 2.0f;

// One row of an entrance table. Positions are offsets from the card's final position; Rot
// rows carry no label.
enum class Row { Rot, Scale, Pos, PosX, PosY, Alpha, Colour };
// The meaning of a to d depends on the row. Rot reads a, b, c as Euler angles, Scale uses a for
// both x and y, Pos reads a and b as x and y, PosX, PosY and Alpha read only a, and Colour reads
// all four as RGBA. Rows sit at absolute times, so their order in a table has no effect on
// playback.
struct Step {
    // Goes only into the debug label, so that a tween can be traced back to its table row.
    int n;
    // Start time in seconds from the beginning of the character sequence, not from the end of the
    // previous row.
    float at;
    Row row;
    float a;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
    float duration = 0.0f;
};

// Rows that drive the same property must not overlap, or two tweens would write it at once. PosY
// shows the chaining: row 6 starts at 0.221 and lasts 0.17, ending at 0.391, exactly where row 8
// begins. The last row ends at 0.901 + 0.051 = 0.952 seconds.
constexpr Step kLeftOne[] = {
    {1, 0.0f, Row::Rot, -128, 0, 0, 0, 0.136f},   {2, 0.0f, Row::Scale, 1.1f, 0, 0, 0, 0.68f},
    {3, 0.0f, Row::Pos, 42, -438, 0, 0, 0.221f},  {4, 0.136f, Row::Rot, -118, 0, 28, 0, 0.085f},
    {5, 0.221f, Row::Rot, 0, 0, 0, 0, 0.459f},    {6, 0.221f, Row::PosY, -136, 0, 0, 0, 0.17f},
    {7, 0.221f, Row::PosX, 0, 0, 0, 0, 0.459f},   {8, 0.391f, Row::PosY, 0, 0, 0, 0, 0.51f},
    {9, 0.799f, Row::Rot, 0, 0, 4, 0, 0.102f},    {10, 0.799f, Row::Scale, 0.95f, 0, 0, 0, 0.102f},
    {11, 0.901f, Row::Scale, 1, 0, 0, 0, 0.051f}, {12, 0.306f, Row::Alpha, 1, 0, 0, 0, 0.034f},
    {13, 0.34f, Row::Alpha, 0, 0, 0, 0, 0.136f},
};

// Ends at 0.952 seconds like the left table of this variant, so both cards settle together. The
// last values must stay equal to the right card's pose in SetFinalPose: tilt -4, scale 1, zero
// offset and overlay alpha 0.
constexpr Step kRightOne[] = {
    {1, 0.0f, Row::Rot, -136, 36, -48, 0, 0.085f}, {2, 0.0f, Row::Scale, 1.1f, 0, 0, 0, 0.493f},
    {3, 0.0f, Row::Pos, -124, -21, 0, 0, 0.085f},  {4, 0.085f, Row::Rot, -103, 14, -30, 0, 0.119f},
    {5, 0.085f, Row::Pos, 57, -291, 0, 0, 0.119f}, {6, 0.204f, Row::Rot, 0, 0, 0, 0, 0.289f},
    {7, 0.204f, Row::Pos, 0, -66, 0, 0, 0.289f},   {8, 0.493f, Row::Pos, 0, 0, 0, 0, 0.221f},
    {9, 0.714f, Row::Rot, 0, 0, -4, 0, 0.187f},    {10, 0.714f, Row::Scale, 0.95f, 0, 0, 0, 0.187f},
    {11, 0.901f, Row::Scale, 1, 0, 0, 0, 0.051f},  {12, 0.255f, Row::Alpha, 1, 0, 0, 0, 0.017f},
    {13, 0.272f, Row::Alpha, 0, 0, 0, 0, 0.68f},
};

// The overlay starts in the tint given by SetStartPose, fades out by 0.816, flashes white at alpha
// 0.7 until 0.969 and is gone at 1.258 seconds. The card itself is at rest by 0.918, so the tail
// belongs to the overlay alone.
constexpr Step kLeftTwo[] = {
    {1, 0.0f, Row::Rot, -15, 78, 98, 0, 0.085f},
    {2, 0.085f, Row::Rot, -15, 25, 0, 0, 0.323f},
    {3, 0.408f, Row::Rot, 0, 0, 4, 0, 0.34f},
    {4, 0.0f, Row::Scale, 0.6f, 0, 0, 0, 0.272f},
    {5, 0.272f, Row::Scale, 1.1f, 0, 0, 0, 0.136f},
    {6, 0.408f, Row::Scale, 1.2f, 0, 0, 0, 0.306f},
    {7, 0.714f, Row::Scale, 0.95f, 0, 0, 0, 0.102f},
    {8, 0.816f, Row::Scale, 1, 0, 0, 0, 0.051f},
    {9, 0.0f, Row::PosX, 0, 0, 0, 0, 0.816f},
    {10, 0.0f, Row::PosY, 26, 0, 0, 0, 0.714f},
    {11, 0.714f, Row::PosY, 0, 0, 0, 0, 0.102f},
    {12, 0.0f, Row::Alpha, 0.35f, 0, 0, 0, 0.629f},
    {13, 0.629f, Row::Alpha, 0, 0, 0, 0, 0.187f},
    {14, 0.816f, Row::Colour, 1, 1, 1, 0.7f, 0.153f},
    {15, 0.969f, Row::Alpha, 0, 0, 0, 0, 0.289f},
};

// The longest entrance, ending at 1.071 + 0.272 = 1.343 seconds. HideCards plays it backwards in a
// fixed time window, so making this table longer means checking that window too.
constexpr Step kRightTwo[] = {
    {1, 0.0f, Row::Rot, 20, 112, -4, 0, 0.272f},
    {2, 0.272f, Row::Rot, 15, 42, -4, 0, 0.187f},
    {3, 0.459f, Row::Rot, 7, 6, -4, 0, 0.153f},
    {4, 0.612f, Row::Rot, 0, 0, -4, 0, 0.187f},
    {5, 0.0f, Row::Scale, 0.6f, 0, 0, 0, 0.272f},
    {6, 0.272f, Row::Scale, 1.1f, 0, 0, 0, 0.187f},
    {7, 0.459f, Row::Scale, 1.2f, 0, 0, 0, 0.306f},
    {8, 0.765f, Row::Scale, 0.95f, 0, 0, 0, 0.102f},
    {9, 0.867f, Row::Scale, 1, 0, 0, 0, 0.051f},
    {10, 0.0f, Row::Pos, 1, 101, 0, 0, 0.272f},
    {11, 0.272f, Row::Pos, 2, 21, 0, 0, 0.493f},
    {12, 0.765f, Row::PosX, 0, 0, 0, 0, 0.153f},
    {13, 0.765f, Row::PosY, 0, 0, 0, 0, 0.102f},
    {14, 0.0f, Row::Alpha, 0.35f, 0, 0, 0, 0.68f},
    {15, 0.68f, Row::Alpha, 0, 0, 0, 0, 0.238f},
    {16, 0.918f, Row::Colour, 1, 1, 1, 0.5f, 0.153f},
    {17, 1.071f, Row::Alpha, 0, 0, 0, 0, 0.272f},
};

// Turns one table row into a tween, adding the finish position to the position rows. With finish
// (-300, 0), row 3 of kLeftOne (42, -438) gives the target (-258, -438). Start values are not
// given here, so each tween sets out from the state its target is in, which is why SetStartPose
// has to run before playback.
std::shared_ptr<tween::Tween> MakeStep(const Step& step, engine::RectTransform* item,
                                       engine::Image* overlay, engine::Vector2 finish,
                                       const char* label) {
    const std::string info = fmt::format("{} ({})", label, step.n);
    switch (step.row) {
        case Row::Rot: return tween::DOLocalRotate(item, {step.a, step.b, step.c}, step.duration);
        case Row::Scale:
            // The z scale stays at 1 because the cards are flat and only x and y are animated.
            return DebugTweenShortcutExtensions::DOScaleDbg(item, info, {step.a, step.a, 1.0f},
                                                            step.duration);
        case Row::Pos:
            return DebugTweenShortcutExtensions::DOAnchorPosDbg(
                item, info, {finish.x + step.a, finish.y + step.b}, step.duration);
        case Row::PosX:
            return DebugTweenShortcutExtensions::DOAnchorPosXDbg(item, info, finish.x + step.a,
                                                                 step.duration);
        // The y offset of a PosY row is in a, not in b as it is for a Pos row.
        case Row::PosY:
            return DebugTweenShortcutExtensions::DOAnchorPosYDbg(item, info, finish.y + step.a,
                                                                 step.duration);
        case Row::Alpha:
            return DebugTweenShortcutExtensions::DOFadeDbg(overlay, info, step.a, step.duration);
        case Row::Colour:
            return DebugTweenShortcutExtensions::DOColorDbg(
                overlay, info, {step.a, step.b, step.c, step.d}, step.duration);
    }
    // Reached only by a Row value that has no case above, so a new Row needs its own case before a
    // table may use it.
    return nullptr;
}

// Null objects are skipped, so callers can pass effects that are not bound.
void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Changes only the alpha and keeps the current tint. The image must not be null.
void SetAlpha(engine::Image* image, float alpha) {
    engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

bool IsPlaying(const std::shared_ptr<tween::Sequence>& sequence) {
    return sequence && sequence->IsPlaying();
}

bool IsPlaying(const engine::PlayableDirector* director) {
    return director != nullptr && director->state() == engine::PlayState::Playing;
}

// Takes the pointer by reference so that the owner's slot is emptied too. Other holders of the
// same sequence, such as the per-variant cache, still point at the killed object and have to test
// IsActive before using it.
void Kill(std::shared_ptr<tween::Sequence>& sequence) {
    if (sequence) sequence->Kill();
    sequence = nullptr;
}

}  // namespace

void BetScreenAnimation::RegisterComponent() {
    engine::ComponentRegistry::Register<BetScreenAnimation>("BetScreenAnimation");
}

// Moves nothing by itself. The values are read through LeftSide and RightSide when a pose is set
// or a sequence is built, so call this before ShowBattle.
void BetScreenAnimation::AdjustResolution(engine::Vector2 leftFinishAnchoredPosition,
                                          engine::Vector2 rightFinishAnchoredPosition) {
    _leftFinishAnchoredPosition = leftFinishAnchoredPosition;
    _rightFinishAnchoredPosition = rightFinishAnchoredPosition;
}

// Gathers one card's objects so that the rest of the code can treat left and right alike. The
// values are matched to the fields of Side by position, and several neighbours share a type, so a
// swapped pair would still compile. The result is a snapshot: finish does not follow a later
// AdjustResolution.
BetScreenAnimation::Side BetScreenAnimation::LeftSide() const {
    return {_leftItem.get(),          _dissolveImageLeft.get(),
            _dissolveFrameLeft.get(), _leftFxAttack.get(),
            _leftElectroCrash.get(),  _leftElectroTrail.get(),
            _leftElectroSparks.get(), _leftLookBtn.get(),
            _leftColor.get(),         _leftFinishAnchoredPosition};
}

BetScreenAnimation::Side BetScreenAnimation::RightSide() const {
    return {_rightItem.get(),          _dissolveImageRight.get(),
            _dissolveFrameRight.get(), _rightFxAttack.get(),
            _rightElectroCrash.get(),  _rightElectroTrail.get(),
            _rightElectroSparks.get(), _rightLookBtn.get(),
            _rightColor.get(),         _rightFinishAnchoredPosition};
}

// Starts the entrance. onDone belongs to the driver sequence, which ends at its last callback, so
// it runs at 0 or 2 seconds, when the character sequences are only starting. Those are separate
// sequences and may need up to 1.343 seconds more.
void BetScreenAnimation::ShowBattle(std::function<void()> onDone) {
    _isSkipShowBattle = false;
    std::random_device seed;
    std::mt19937 random(seed());
    // Both bounds of the distribution are inclusive, so 1 and 2 are equally likely.
    _showCardsVariant = std::uniform_int_distribution<int>(1, 2)(random) == 1
                            ? ShowCardsVariant::One
                            : ShowCardsVariant::Two;

    // The old driver has to go first, or its pending callbacks could show objects that the resets
    // below have just hidden.
    Kill(_sequenceShowBattle);
    ResetShow();
    SetStartPose(true, _showCardsVariant);
    SetStartPose(false, _showCardsVariant);
    ResetAttack(false);

    _sequenceShowBattle = tween::Sequence::Create();
    float at = 0.0f;
    // The first show after Clear plays the background and starts the cards at 2 seconds. Later
    // shows leave at on 0 and start them at once.
    if (!_twirlIsShown) {
        _sequenceShowBattle->InsertCallback(0.0f, [this] { TryShowTwirl(); });
        at = kTwirlWait;
    }
    _sequenceShowBattle->InsertCallback(at, [this] { ShowCharacters(); });
    _sequenceShowBattle->InsertCallback(at, [this] { ShowSmoke(); });
    _sequenceShowBattle->InsertCallback(at, [this] { ShowVS(); });
    _sequenceShowBattle->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

// Hides what the entrance reveals and switches the look buttons back on, which undoes their hiding
// in BuildAttack.
void BetScreenAnimation::ResetShow() {
    SetActive(_leftItem ? _leftItem->gameObject() : nullptr, false);
    SetActive(_rightItem ? _rightItem->gameObject() : nullptr, false);
    SetActive(_leftSmoke.get(), false);
    SetActive(_rightSmoke.get(), false);
    SetActive(_leftSmokeEnd.get(), false);
    SetActive(_rightSmokeEnd.get(), false);
    SetActive(_vsPlayable ? _vsPlayable->gameObject() : nullptr, false);
    SetActive(_leftLookBtn.get(), true);
    SetActive(_rightLookBtn.get(), true);
}

// Places a card where its entrance begins: nearly zero size, turned away and shifted from the
// finish position. With variant one and a left finish of (-300, 0), the card starts at (-40, -51).
// The item and its overlay must be bound, as neither is tested for null.
void BetScreenAnimation::SetStartPose(bool left, ShowCardsVariant variant) {
    const Side side = left ? LeftSide() : RightSide();
    const engine::Vector2 f = side.finish;
    const bool one = variant == ShowCardsVariant::One;
    side.item->SetLocalScale({0.1f, 0.1f, 1.0f});
    if (left) {
        side.item->SetLocalEulerAngles(one ? engine::Vector3{-88, 0, 0}
                                           : engine::Vector3{-15, 89, 98});
        side.item->SetAnchoredPosition(one ? engine::Vector2{f.x + 260, f.y - 51}
                                           : engine::Vector2{f.x + 243, f.y - 68});
    } else {
        side.item->SetLocalEulerAngles(one ? engine::Vector3{-86, 0, 0}
                                           : engine::Vector3{-27, 90, -4});
        side.item->SetAnchoredPosition(one ? engine::Vector2{f.x - 211, f.y - 65}
                                           : engine::Vector2{f.x - 218, f.y - 76});
    }
    // The tables of variant one hold only Alpha rows, so the overlay keeps its tint. Those of
    // variant two end in a Colour row that turns it white, so the tint has to be set again before
    // each show.
    if (one) {
        SetAlpha(side.color, 0.0f);
    } else {
        side.color->SetColor(left ? engine::Color{0.16f, 0.92f, 1.0f, 0.0f}
                                  : engine::Color{1.0f, 0.2f, 0.68f, 0.0f});
    }
}

// Rewinds the dissolve to 0 and hides the attack effects on both cards. ShowBattle passes false to
// leave the enabled state of the dissolves alone, while Clear passes true to switch them off.
void BetScreenAnimation::ResetAttack(bool disableDissolve) {
    for (const Side& side : {LeftSide(), RightSide()}) {
        for (engine::UIDissolve* dissolve : {side.dissolveImage, side.dissolveFrame}) {
            if (dissolve == nullptr) continue;
            dissolve->SetEffectFactor(0.0f);
            if (disableDissolve) dissolve->SetEnabled(false);
        }
        SetActive(side.fxAttack, false);
        SetActive(side.electroCrash, false);
        SetActive(side.electroTrail, false);
        SetActive(side.electroSparks, false);
    }
}

void BetScreenAnimation::TryShowTwirl() {
    // A skip may complete the driver, and a callback that runs because of it must not start the
    // background again.
    if (_isSkipShowBattle) return;
    // Set even when no background is bound, so the two-second wait is not repeated before the next
    // Clear.
    _twirlIsShown = true;
    if (_backgroundPlayable) _backgroundPlayable->Play();
}

void BetScreenAnimation::ShowCharacters() {
    PreparedShowCharacterByVariant(true);
    PreparedShowCharacterByVariant(false);
}

void BetScreenAnimation::ShowSmoke() {
    if (_isSkipShowBattle) return;
    SetActive(_leftSmoke.get(), true);
    SetActive(_rightSmoke.get(), true);
}

void BetScreenAnimation::ShowVS() {
    if (_isSkipShowBattle) return;
    SetActive(_vsPlayable ? _vsPlayable->gameObject() : nullptr, true);
    tween::Tweens::DelayedCall(0.5f, LightVibration, true);
    tween::Tweens::DelayedCall(0.8f, LightVibration, true);
}

// Plays the entrance of one card, reusing the cached sequence of the chosen variant where
// possible. The current pointer shares the cached object, so HideCards, SkipShowBattle and Clear
// reach the entrance last shown without knowing its variant.
void BetScreenAnimation::PreparedShowCharacterByVariant(bool left) {
    engine::RectTransform* item = left ? _leftItem.get() : _rightItem.get();
    item->gameObject()->SetActive(true);
    DataSeqShowCharacter& cached = _dataSeqShowCharacters[_showCardsVariant];
    std::shared_ptr<tween::Sequence>& slot = left ? cached.LeftSeq : cached.RightSeq;
    std::shared_ptr<tween::Sequence>& current =
        left ? _currentSeqShowLeftCharacter : _currentSeqShowRightCharacter;
    // Testing the slot for null is not enough: KillSequences kills through the current pointer and
    // empties only that one, so the cache may still hold a dead sequence, which is then replaced
    // below.
    if (slot && slot->IsActive()) {
        current = slot;
        current->Restart();
        return;
    }
    std::shared_ptr<tween::Sequence> sequence = BuildShowCharacter(left, _showCardsVariant);
    // Keeps the sequence alive after it finishes. Without this, neither Restart on the next show
    // nor PlayBackwards in HideCards would have anything to play.
    sequence->SetAutoKill(false);
    slot = sequence;
    current = sequence;
}

// Picks the table by variant and side and inserts its rows at their own times. A variant without a
// case would leave steps empty and give a sequence with no tweens.
std::shared_ptr<tween::Sequence> BetScreenAnimation::BuildShowCharacter(bool left,
                                                                        ShowCardsVariant variant) {
    auto sequence = tween::Sequence::Create();
    std::span<const Step> steps;
    const char* label = nullptr;
    switch (variant) {
        case ShowCardsVariant::One:
            steps = left ? std::span<const Step>(kLeftOne) : std::span<const Step>(kRightOne);
            label = left ? "BetScreen.ShowLeftCharacterVariant1"
                         : "BetScreen.ShowRightCharacterVariant1";
            break;
        case ShowCardsVariant::Two:
            steps = left ? std::span<const Step>(kLeftTwo) : std::span<const Step>(kRightTwo);
            label = left ? "BetScreen.ShowLeftCharacterVariant2"
                         : "BetScreen.ShowRightCharacterVariant2";
            break;
    }
    const Side side = left ? LeftSide() : RightSide();
    for (const Step& step : steps) {
        sequence->Insert(step.at, MakeStep(step, side.item, side.color, side.finish, label));
    }
    return sequence;
}

// Jumps to the end of the entrance from whatever point it has reached, including the wait before
// the cards appear.
void BetScreenAnimation::SkipShowBattle() {
    // Must be set before Complete, so that TryShowTwirl, ShowSmoke and ShowVS return early if
    // completing the driver runs them.
    _isSkipShowBattle = true;
    if (IsPlaying(_sequenceShowBattle)) {
        // The local copy keeps the driver alive through both calls, even if its completion
        // callback leads to code that empties or replaces the member.
        const std::shared_ptr<tween::Sequence> driver = _sequenceShowBattle;
        driver->Complete();
        driver->Kill();
    }
    if (IsPlaying(_backgroundPlayable.get())) {
        _backgroundPlayable->Stop();
        // The time is set after Stop and before Play, so that playback resumes at the end of the
        // timeline and shows its last state.
        _backgroundPlayable->SetTime(_backgroundPlayable->duration());
        _backgroundPlayable->Play();
    }
    // Completed but not killed, because HideCards still needs these sequences to play backwards.
    if (IsPlaying(_currentSeqShowLeftCharacter)) _currentSeqShowLeftCharacter->Complete();
    if (IsPlaying(_currentSeqShowRightCharacter)) _currentSeqShowRightCharacter->Complete();
    // Covers cards whose entrance had not begun, for which there was nothing to complete.
    SetFinalPose();
    for (engine::GameObject* smoke : {_leftSmoke.get(), _rightSmoke.get()}) {
        if (smoke != nullptr && smoke->activeSelf()) smoke->SetActive(false);
    }
    if (!_vsPlayable) return;
    engine::GameObject* vs = _vsPlayable->gameObject();
    // There are three cases. A hidden VS is shown and sent to its end, a playing one is sent to
    // its end, and one that is visible but has finished is left alone.
    if (!vs->activeSelf()) {
        vs->SetActive(true);
    } else if (!IsPlaying(_vsPlayable.get())) {
        return;
    }
    _vsPlayable->SetTime(_vsPlayable->duration());
    _vsPlayable->Play();
}

// Repeats the end values of the four step tables by hand, so a change to the last rows of a table
// must be made here as well.
void BetScreenAnimation::SetFinalPose() {
    for (const bool left : {true, false}) {
        const Side side = left ? LeftSide() : RightSide();
        side.item->gameObject()->SetActive(true);
        side.item->SetLocalEulerAngles({0.0f, 0.0f, left ? 4.0f : -4.0f});
        side.item->SetLocalScale({1.0f, 1.0f, 1.0f});
        side.item->SetAnchoredPosition(side.finish);
        SetAlpha(side.color, 0.0f);
    }
}

// Each side has its own slot, so a repeated call replaces only the attack of the same side.
void BetScreenAnimation::ShowLeftAttack(std::function<void()> onDone) {
    Kill(_sequenceLeftAttack);
    _sequenceLeftAttack = BuildAttack(true, std::move(onDone));
}

void BetScreenAnimation::ShowRightAttack(std::function<void()> onDone) {
    Kill(_sequenceRightAttack);
    _sequenceRightAttack = BuildAttack(false, std::move(onDone));
}

// Builds the attack of one card on the other. The objects are switched on or off at once, while
// the movement runs in the sequence. The flight of the attacker, its last scaling and fade, and
// the dissolve of the target all end at 1.615 seconds, when onDone runs.
std::shared_ptr<tween::Sequence> BetScreenAnimation::BuildAttack(bool leftAttacks,
                                                                 std::function<void()> onDone) {
    const Side attacker = leftAttacks ? LeftSide() : RightSide();
    const Side target = leftAttacks ? RightSide() : LeftSide();
    // The right card turns and flies the mirrored way.
    const float m = leftAttacks ? 1.0f : -1.0f;
    const char* label = leftAttacks ? "BetScreen.ShowLeftAttack" : "BetScreen.ShowRightAttack";
    auto info = [label](const std::string& row) { return fmt::format("{} ({})", label, row); };

    SetActive(_leftSmokeEnd.get(), true);
    SetActive(_rightSmokeEnd.get(), true);
    SetActive(_leftLookBtn.get(), false);
    SetActive(_rightLookBtn.get(), false);
    SetActive(_vsPlayable ? _vsPlayable->gameObject() : nullptr, false);
    if (target.dissolveImage != nullptr) {
        if (engine::Graphic* graphic = target.dissolveImage->graphic())
            graphic->SetMaterial(nullptr);
        target.dissolveImage->SetEnabled(true);
    }

    auto sequence = tween::Sequence::Create();
    engine::RectTransform* a = attacker.item;
    engine::RectTransform* t = target.item;
    const engine::Vector2 af = attacker.finish;
    // Puts the attacker at its resting tilt, 4 for the left card and -4 for the right, so that the
    // first rotation starts from a known angle. The target gets the same treatment further down.
    a->SetLocalEulerAngles({0.0f, 0.0f, 4.0f * m});

    sequence->Insert(0.0f, tween::DOLocalRotate(a, {0, 0, -3.5f}, 0.255f));
    sequence->Insert(0.255f, tween::DOLocalRotate(a, {0, 0, 0.5f}, 0.17f));
    sequence->Insert(1.19f, tween::DOLocalRotate(a, {0, 0, -4.0f * m}, 0.17f));
    sequence->Insert(1.36f, tween::DOLocalRotate(a, {0, 0, 60.0f * m}, 0.17f));
    sequence->Insert(
        0.0f, DebugTweenShortcutExtensions::DOAnchorPosYDbg(a, info("4"), af.y + 125, 0.51f));
    // With a finish x of -300 the left card flies to -1279, and with 300 the right card flies to
    // 1279, so each leaves on its own side.
    sequence->Insert(1.36f, DebugTweenShortcutExtensions::DOAnchorPosDbg(
                                a, info("5"), {af.x - 979.0f * m, af.y + 25}, 0.255f));
    sequence->Insert(0.0f, DebugTweenShortcutExtensions::DOScaleDbg(a, info("6"), 0.92f, 0.255f));
    sequence->Insert(0.255f, DebugTweenShortcutExtensions::DOScaleDbg(a, info("7"), 1.25f, 0.085f));
    sequence->Insert(0.34f, DebugTweenShortcutExtensions::DOScaleDbg(a, info("8"), 1.12f, 0.085f));
    // Eleven loops of 0.085 seconds fill 0.425 to 1.36, right up to the flight. The odd count ends
    // the yoyo at 1.15, from where the next row shrinks the card to 0.9.
    sequence->Insert(0.425f,
                     DebugTweenShortcutExtensions::DOScaleDbg(a, info("9) Loops 11"), 1.15f, 0.085f)
                         ->SetLoops(11, tween::LoopType::Yoyo));
    sequence->Insert(1.36f, DebugTweenShortcutExtensions::DOScaleDbg(a, info("10"), 0.9f, 0.255f));
    sequence->Insert(
        0.0f, DebugTweenShortcutExtensions::DOFadeDbg(attacker.color, info("11"), 0.25f, 0.34f));
    // Four loops of 0.255 seconds also end at 1.36. The even count brings the overlay back to
    // alpha 0.25, which the fade at 1.53 then takes to 0.
    sequence->Insert(0.34f, DebugTweenShortcutExtensions::DOFadeDbg(
                                attacker.color, info("12) Loops 4"), 0.0f, 0.255f)
                                ->SetLoops(4, tween::LoopType::Yoyo));
    sequence->Insert(
        1.53f, DebugTweenShortcutExtensions::DOFadeDbg(attacker.color, info("13"), 0.0f, 0.085f));
    t->SetLocalEulerAngles({0.0f, 0.0f, -4.0f * m});
    sequence->Insert(0.255f, tween::DOLocalRotate(t, {0, 0, 0}, 0.17f));
    sequence->Insert(0.357f, DebugTweenShortcutExtensions::DOScaleDbg(t, info("15"), 1.1f, 0.085f));
    sequence->Insert(0.442f, DebugTweenShortcutExtensions::DOScaleDbg(t, info("16"), 1.0f, 0.085f));
    // Twelve loops run from 0.527 to 1.547, and the even count leaves the target at scale 1.
    sequence->Insert(0.527f,
                     DebugTweenShortcutExtensions::DOScaleDbg(
                         t, info(leftAttacks ? "17) Loops 11" : "17) Loops 12"), 1.1f, 0.085f)
                         ->SetLoops(12, tween::LoopType::Yoyo));
    const engine::Ref<engine::UIDissolve> image = target.dissolveImage;
    const engine::Ref<engine::UIDissolve> frame = target.dissolveFrame;
    // One float drives both dissolves, so image and frame vanish in step: 0.527 + 1.088 = 1.615.
    // Either may be null and is tested on each update.
    sequence->Insert(0.527f, tween::Tweens::Float(0.0f, 1.0f, 1.088f, [image, frame](float v) {
                         if (image) image->SetEffectFactor(v);
                         if (frame) frame->SetEffectFactor(v);
                     }));

    // The trail and attack effects belong to the attacker, the crash and sparks to the card being
    // hit. Both Side values are captured by copy because the locals are gone when this runs.
    sequence->InsertCallback(0.0f, [attacker, target] {
        SetActive(attacker.fxAttack, true);
        SetActive(target.electroCrash, true);
        SetActive(attacker.electroTrail, true);
        SetActive(target.electroSparks, true);
    });
    const float second = leftAttacks ? 0.3f : 0.2f;
    const float third = leftAttacks ? 0.6f : 0.5f;
    // The pulses fall at 0.1, 0.3, 0.6, 0.8 and 1.0 for a left attack, and at 0.1, 0.2, 0.5, 0.8
    // and 1.0 for a right one.
    for (const float at : {0.1f, second, third, 0.8f, 1.0f}) {
        sequence->InsertCallback(at, LightVibration);
    }
    sequence->InsertCallback(1.0f, [this] {
        SetActive(_leftSmoke.get(), false);
        SetActive(_rightSmoke.get(), false);
    });
    sequence->OnComplete([image, onDone = std::move(onDone)] {
        if (image) image->SetEnabled(false);
        if (onDone) onDone();
    });
    return sequence;
}

// Hides both cards by running their entrances in reverse, after one second in which the end smoke
// is already showing.
void BetScreenAnimation::HideCards(std::function<void()> onDone) {
    Kill(_sequenceHideCards);
    _sequenceHideCards = tween::Sequence::Create();
    _sequenceHideCards->InsertCallback(0.0f, [this] {
        SetActive(_leftSmokeEnd.get(), true);
        SetActive(_rightSmokeEnd.get(), true);
        SetActive(_vsPlayable ? _vsPlayable->gameObject() : nullptr, false);
    });
    _sequenceHideCards->InsertCallback(1.0f, [this] {
        SetActive(_leftSmoke.get(), false);
        SetActive(_rightSmoke.get(), false);
        // Null when no entrance has been prepared or KillSequences has run, in which case there is
        // nothing to reverse.
        if (_currentSeqShowLeftCharacter) _currentSeqShowLeftCharacter->PlayBackwards();
        if (_currentSeqShowRightCharacter) _currentSeqShowRightCharacter->PlayBackwards();
    });
    // The reversal starts at 1.0, and the longest entrance takes 1.343 seconds, so it is over by
    // 2.343, before onDone runs. The inserted callback also stretches the sequence to this time.
    _sequenceHideCards->InsertCallback(2.5f, [onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

// Resets the screen for a new round without dropping the cached entrances, which are completed
// rather than killed.
void BetScreenAnimation::Clear() {
    // Makes the next ShowBattle play the background and wait for it again.
    _twirlIsShown = false;
    if (IsPlaying(_backgroundPlayable.get())) {
        _backgroundPlayable->Stop();
        _backgroundPlayable->SetTime(0.0);
    }
    if (_vsPlayable && (!_vsPlayable->gameObject()->activeSelf() || IsPlaying(_vsPlayable.get()))) {
        _vsPlayable->Stop();
        _vsPlayable->SetTime(0.0);
    }
    // Killed before the character sequences are completed, so the driver can no longer start them
    // afterwards.
    Kill(_sequenceShowBattle);
    if (IsPlaying(_currentSeqShowLeftCharacter)) _currentSeqShowLeftCharacter->Complete();
    if (IsPlaying(_currentSeqShowRightCharacter)) _currentSeqShowRightCharacter->Complete();
    Kill(_sequenceLeftAttack);
    Kill(_sequenceRightAttack);
    Kill(_sequenceHideCards);
    // Runs after the sequences have been completed or killed, so that none of them can show again
    // what is hidden here.
    ResetShow();
    SetActive(_twirl.get(), false);
    ResetAttack(true);
}

void BetScreenAnimation::Dispose() { KillSequences(); }

void BetScreenAnimation::OnDestroy() { Dispose(); }

// Callbacks in the driver, attack and hide sequences capture this, so they must not outlive the
// component. OnDestroy reaches this through Dispose, and null slots make repeated calls harmless.
void BetScreenAnimation::KillSequences() {
    Kill(_sequenceShowBattle);
    Kill(_sequenceHideCards);
    Kill(_sequenceLeftAttack);
    Kill(_sequenceRightAttack);
    Kill(_currentSeqShowLeftCharacter);
    Kill(_currentSeqShowRightCharacter);
}

// Passed by name as a callback to DelayedCall and InsertCallback, so it has to remain callable
// without an instance.
void BetScreenAnimation::LightVibration() {
    haptics::Haptics::Haptic(haptics::HapticTypes::LightImpact);
}

// The binder receives the string, not the C++ identifier, so renaming a member does not change its
// key by itself. A new reference needs its own line here.
void BetScreenAnimation::Bind(engine::Binder& binder) {
    binder.Reference("_leftItem", _leftItem);
    binder.Reference("_dissolveImageLeft", _dissolveImageLeft);
    binder.Reference("_dissolveFrameLeft", _dissolveFrameLeft);
    binder.Reference("_leftFxAttack", _leftFxAttack);
    binder.Reference("_leftElectroCrash", _leftElectroCrash);
    binder.Reference("_leftElectroTrail", _leftElectroTrail);
    binder.Reference("_leftElectroSparks", _leftElectroSparks);
    binder.Reference("_leftLookBtn", _leftLookBtn);
    binder.Reference("_leftColor", _leftColor);
    binder.Reference("_rightItem", _rightItem);
    binder.Reference("_dissolveImageRight", _dissolveImageRight);
    binder.Reference("_dissolveFrameRight", _dissolveFrameRight);
    binder.Reference("_rightFxAttack", _rightFxAttack);
    binder.Reference("_rightElectroCrash", _rightElectroCrash);
    binder.Reference("_rightElectroTrail", _rightElectroTrail);
    binder.Reference("_rightElectroSparks", _rightElectroSparks);
    binder.Reference("_rightLookBtn", _rightLookBtn);
    binder.Reference("_rightColor", _rightColor);
    binder.Reference("_backgroundPlayable", _backgroundPlayable);
    binder.Reference("_twirl", _twirl);
    binder.Reference("_leftSmoke", _leftSmoke);
    binder.Reference("_leftSmokeEnd", _leftSmokeEnd);
    binder.Reference("_rightSmoke", _rightSmoke);
    binder.Reference("_rightSmokeEnd", _rightSmokeEnd);
    binder.Reference("_vsPlayable", _vsPlayable);
}

}  // namespace kestrune::ui
