/*
 * Plays and clears the gold highlight on either of two cards. A start stops that side's running
 * sequence, puts the side at rest, switches the frames and then builds one sequence of overlapping
 * scale, turn and colour tweens. The sequence ends at the scale and tilt of the rest pose, so a
 * finished card and a reset one stand alike. The full reset and the destruction both kill the
 * sequences, whose callback uses this object.
 */
#include "ui/bets/BetResultAnimation.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformShortcuts.h"
#include "ui/widgets/WinnerAnimation.h"

#include <string>

namespace kestrune::ui {
namespace {

using vornhald::debugging::tweens::DebugTweenShortcutExtensions;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// For a component the whole game object is switched, children included. A Ref to a GameObject
// picks the plain overload above.
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

}  // namespace

void BetResultAnimation::RegisterComponent() {
    engine::ComponentRegistry::Register<BetResultAnimation>("BetResultAnimation");
}

void BetResultAnimation::ShowLeftAnimWinner() { ShowAnimWinner(true); }

void BetResultAnimation::ShowRightAnimWinner() { ShowAnimWinner(false); }

void BetResultAnimation::ShowAnimWinner(bool left) {
    Side& side = SideOf(left);
    // Killing comes before the reset: tweens still running would otherwise write their own scale
    // and tilt over the rest pose.
    Kill(side);
    ResetSide(left);
    // Has to follow ResetSide, which sets both gold parts back to scale 1. On a wide screen they
    // get 1 * 1.2 = 1.2. The flag is read once here, so a later change of width shows at the next
    // highlight.
    const float goldScale = _isWide ? WideGoldScale : 1.0f;
    if (side.glowGoldFrame) side.glowGoldFrame->SetLocalScale(engine::Vector3::one() * goldScale);
    if (side.glowGoldChild) side.glowGoldChild->SetLocalScale(engine::Vector3::one() * goldScale);

    SetActive(side.imageFrameDef, false);
    SetActive(SideOf(!left).imageFrameDef, true);
    SetActive(side.imageFrame, true);

    const std::string label =
        left ? "BetResultAnimation :: ShowLeftAnimWinner" : "BetResultAnimation :: ShowRightAnimWinner";
    // The same tilt as in ResetSide, mirrored between the sides; change both places together or
    // the card jumps at the next reset.
    const float settleZ = left ? 4.0f : -4.0f;
    engine::RectTransform* item = side.item.get();
    engine::Image* frame = side.imageFrame.get();
    // Times count from the start of the sequence. Scale reaches 1.2 at 0.136, holds until 0.374,
    // dips to 0.95 at 0.51 and ends at 1 at 0.595. The first turn ends at 0.085 + 0.323 = 0.408,
    // just where the settling turn begins. The frame colour is orange at 0.136 + 0.374 = 0.51 and
    // white again at 0.646, the value of Duration, which must follow any change here.
    auto sequence = tween::Sequence::Create();
    if (item != nullptr) {
        sequence->Insert(0.0f, DebugTweenShortcutExtensions::DOScaleDbg(item, label, 1.2f, 0.136f));
        sequence->Insert(0.085f, tween::DOLocalRotate(item, {15.0f, -25.0f, -7.0f}, 0.323f));
    }
    if (frame != nullptr) {
        sequence->Insert(0.136f, DebugTweenShortcutExtensions::DOColorDbg(
                                     frame, label + " (2)", engine::Color(1.0f, 0.56f, 0.0f, 1.0f),
                                     0.374f));
    }
    // The glows appear once the card has reached its full swell. This step needs neither the item
    // nor the frame, so a template without them still gets its glows.
    sequence->InsertCallback(0.136f, [this, left] {
        Side& shown = SideOf(left);
        SetActive(shown.glowGold, true);
        SetActive(shown.glowGoldFrame, true);
        SetActive(shown.glowFrame, true);
    });
    if (item != nullptr) {
        sequence->Insert(0.374f,
                         DebugTweenShortcutExtensions::DOScaleDbg(item, label + " (6)", 0.95f, 0.136f));
        sequence->Insert(0.408f, tween::DOLocalRotate(item, {0.0f, 0.0f, settleZ}, 0.102f));
        sequence->Insert(0.51f,
                         DebugTweenShortcutExtensions::DOScaleDbg(item, label + " (8)", 1.0f, 0.085f));
    }
    if (frame != nullptr) {
        sequence->Insert(0.51f, DebugTweenShortcutExtensions::DOColorDbg(
                                    frame, label + " (10)", engine::Color(1.0f, 1.0f, 1.0f, 1.0f),
                                    0.136f));
    }
    side.sequence = sequence;
}

void BetResultAnimation::ResetSide(bool left) {
    Side& side = SideOf(left);
    if (side.item) {
        side.item->SetLocalScale(engine::Vector3::one());
        side.item->SetLocalEulerAngles({0.0f, 0.0f, left ? 4.0f : -4.0f});
    }
    SetActive(side.imageFrame, false);
    SetActive(side.imageFrameDef, true);
    // This material serves both sides, so resetting one side clears the texture for the other as
    // well.
    if (_materialLeftGlow) _materialLeftGlow->SetTexture("_MainTex", nullptr);
    if (side.imageGlow) side.imageGlow->SetMaterial(nullptr);
    if (side.glowGoldFrame) side.glowGoldFrame->SetLocalScale(engine::Vector3::one());
    if (side.glowGoldChild) side.glowGoldChild->SetLocalScale(engine::Vector3::one());
    SetActive(side.imageGlow, false);
    SetActive(side.glowGold, false);
    SetActive(side.glowGoldFrame, false);
    SetActive(side.glowFrame, false);
    if (side.winnerAnimation) side.winnerAnimation->Clear();
}

// Dropping the pointer makes a second call harmless, as when a reset is followed by the
// destruction.
void BetResultAnimation::Kill(Side& side) {
    if (side.sequence) side.sequence->Kill();
    side.sequence = nullptr;
}

void BetResultAnimation::ResetAllDataAnimWinner() {
    ResetSide(true);
    ResetSide(false);
    Kill(_left);
    Kill(_right);
    // Resetting a side just clears its winner animation; disposing it is left to this full reset.
    for (Side* side : {&_left, &_right}) {
        if (side->winnerAnimation) side->winnerAnimation->Dispose();
    }
}

void BetResultAnimation::Awake() {
    ResetSide(true);
    ResetSide(false);
}

void BetResultAnimation::OnDestroy() {
    Kill(_left);
    Kill(_right);
}

void BetResultAnimation::Bind(engine::Binder& binder) {
    for (const bool left : {true, false}) {
        // The item and the winner animation take the lower-case side name, the rest the
        // capitalised one: "_leftItem" but "_imageFrameLeft". The strings must match the
        // template's field names.
        Side& side = SideOf(left);
        const std::string name = left ? "Left" : "Right";
        const std::string lower = left ? "left" : "right";
        binder.Reference("_" + lower + "Item", side.item);
        binder.Reference("_imageFrame" + name, side.imageFrame);
        binder.Reference("_imageFrame" + name + "Def", side.imageFrameDef);
        binder.Reference("_image" + name + "Glow", side.imageGlow);
        binder.Reference("_glowGold" + name, side.glowGold);
        binder.Reference("_glowGold" + name + "Child", side.glowGoldChild);
        binder.Reference("_glowGoldFrame" + name, side.glowGoldFrame);
        binder.Reference("_glowFrame" + name, side.glowFrame);
        binder.Reference("_" + lower + "WinnerAnimation", side.winnerAnimation);
    }
    // Optional: a template without a glow material leaves it out.
    if (!binder.reading() || binder.Find("_materialLeftGlow") != nullptr) {
        binder.Asset("_materialLeftGlow", _materialLeftGlow);
    }
}

}  // namespace kestrune::ui
