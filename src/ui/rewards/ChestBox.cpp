/*
 * Plays a reward chest's two animations, the fly-in and the opening, from tables of timed keys.
 * Show and Open work alike: each kills its own earlier sequence, sets a fixed starting pose and
 * builds a new sequence. Open should follow a finished Show, because neither kills the other's
 * sequence and both set the same box and glow. The brown chest alone has its light beam and glint
 * moved. The callbacks hold a plain this, so Dispose, which OnDestroy also calls, has to kill both
 * sequences before the chest goes.
 */
#include "ui/rewards/ChestBox.h"

#include "content/audio/GameAudioController.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"

#include <optional>
#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;
using engine::Vector2;
using engine::Vector3;

// Builds the name a tween carries for debugging, such as "ChestBox.Show (3)".
std::string Label(const char* animation, int key) {
    return std::string(animation) + " (" + std::to_string(key) + ")";
}

// Keeps z at 1, so scaling a flat element never squashes its depth to zero.
Vector3 Scale(float x, float y) { return {x, y, 1.0f}; }

// One row of the fly-in: the chest's y and scale, and the back glow's scale when it moves.
struct ShowRow {
    // Label number of the row's first tween. The y move takes it, and the box scale and the glow
    // scale take the next ones if present: the row with 9 uses 9, 10 and 11, so the next row
    // starts at 12.
    int firstKey;
    // Start within the sequence. Each row begins where the one before ends, as in 0.051 + 0.034 =
    // 0.085, so a changed duration shifts all later rows.
    float at;
    float duration;
    float y;
    std::optional<Vector2> boxScale;
    // Empty in the early rows because the glow is still switched off then, and in the last row
    // because it already has its full size.
    std::optional<Vector2> glowScale;
};

// The chest shoots up from below to y 281 at 0.306, drops back with a squash and a small bounce,
// and settles at -30 at 0.646. That last y is also where ResetDataOpenAnim puts the box, so the
// opening starts without a jump.
const ShowRow kShowRows[] = {
    {1, 0.0f, 0.051f, -945.0f, Vector2{0.05f, 0.1f}, std::nullopt},
    {3, 0.051f, 0.034f, -730.0f, Vector2{0.18f, 0.34f}, std::nullopt},
    {5, 0.085f, 0.051f, -309.0f, Vector2{0.5f, 0.84f}, std::nullopt},
    {7, 0.136f, 0.034f, -9.0f, Vector2{0.57f, 0.94f}, std::nullopt},
    {9, 0.17f, 0.034f, 143.0f, Vector2{0.65f, 0.93f}, Vector2{0.65f, 0.93f}},
    {12, 0.204f, 0.051f, 223.0f, Vector2{0.77f, 0.89f}, Vector2{0.77f, 0.89f}},
    {15, 0.255f, 0.051f, 281.0f, Vector2{0.85f, 0.82f}, Vector2{0.85f, 0.82f}},
    {18, 0.306f, 0.068f, 243.0f, Vector2{0.82f, 1.01f}, Vector2{0.82f, 1.01f}},
    {21, 0.374f, 0.034f, 156.0f, Vector2{0.81f, 1.18f}, Vector2{0.82f, 1.01f}},
    {24, 0.408f, 0.051f, 10.0f, Vector2{0.98f, 0.98f}, Vector2{0.98f, 0.98f}},
    {27, 0.459f, 0.034f, -27.0f, Vector2{1.0f, 0.85f}, Vector2{1.0f, 0.85f}},
    {30, 0.493f, 0.068f, -15.0f, Vector2{1.0f, 1.0f}, Vector2{1.0f, 1.0f}},
    {33, 0.561f, 0.085f, -30.0f, std::nullopt, std::nullopt},
};

// A new part also needs a case in rectOf inside Open, or its keys get a null rect.
enum class Part { BoxAll, IdleOnBackRect, Top1, Top2, LightDiamond, Light, C1, C2, C3, C4, C5, C6 };
enum class Kind { Position, Scale, Rotation };

// One key of the opening; rotations are Euler angles, scales and positions use x and y.
struct OpenKey {
    // Serves as the label number and as the id that BrownOnly tests, so renumbering a row can
    // change which chests play it. Gaps do no harm; 38 is not used.
    int key;
    // Rows need not be sorted by this time, since each is inserted at its own start: key 24 at
    // 0.442 stands before key 25 at 0.425.
    float at;
    float duration;
    Part part;
    Kind kind;
    Vector3 to;
};

// The zero z is fine for scale rows too, because Open reads only x and y and rebuilds the scale
// with z 1.
Vector3 Xy(float x, float y) { return {x, y, 0.0f}; }
Vector3 RotZ(float z) { return {0.0f, 0.0f, z}; }

// The box crouches to 1.16 by 0.74 while the lid rattles, leaps to y 157 at 0.646, lands at -172
// at 0.833 and settles at -160, the height it started from. The coins follow with small offsets to
// each other. The last tween to end is key 62, at 1.02 + 0.119 = 1.139, which is when onDone runs.
const OpenKey kOpenKeys[] = {
    {1, 0.0f, 0.357f, Part::BoxAll, Kind::Scale, Xy(1.16f, 0.74f)},
    {2, 0.0f, 0.357f, Part::IdleOnBackRect, Kind::Scale, Xy(1.0f, 0.34f)},
    {3, 0.0f, 0.051f, Part::Top1, Kind::Position, Xy(32.0f, 121.7f)},
    {4, 0.051f, 0.051f, Part::Top1, Kind::Position, Xy(47.0f, 121.7f)},
    {5, 0.102f, 0.357f, Part::Top2, Kind::Scale, Xy(1.0f, 1.16f)},
    {6, 0.102f, 0.051f, Part::Top1, Kind::Position, Xy(30.0f, 121.0f)},
    {7, 0.102f, 0.323f, Part::LightDiamond, Kind::Position, Xy(63.0f, -13.4f)},
    {8, 0.102f, 0.051f, Part::BoxAll, Kind::Rotation, RotZ(0.38f)},
    {9, 0.102f, 0.255f, Part::BoxAll, Kind::Position, Xy(-55.0f, -191.0f)},
    {10, 0.102f, 0.374f, Part::Light, Kind::Rotation, RotZ(-0.82f)},
    {11, 0.102f, 0.374f, Part::Light, Kind::Position, Xy(436.0f, 33.0f)},
    {12, 0.153f, 0.051f, Part::Top1, Kind::Position, Xy(34.0f, 120.0f)},
    {13, 0.153f, 0.051f, Part::BoxAll, Kind::Rotation, RotZ(-0.157f)},
    {14, 0.204f, 0.051f, Part::Top1, Kind::Position, Xy(49.0f, 119.0f)},
    {15, 0.204f, 0.051f, Part::BoxAll, Kind::Rotation, RotZ(1.151f)},
    {16, 0.255f, 0.051f, Part::Top1, Kind::Position, Xy(36.0f, 124.0f)},
    {17, 0.255f, 0.051f, Part::BoxAll, Kind::Rotation, RotZ(-1.0f)},
    {18, 0.306f, 0.051f, Part::Top1, Kind::Position, Xy(46.0f, 121.0f)},
    {19, 0.306f, 0.051f, Part::BoxAll, Kind::Rotation, RotZ(1.651f)},
    {20, 0.357f, 0.459f, Part::Top1, Kind::Position, Xy(41.5f, 121.7f)},
    {21, 0.374f, 0.255f, Part::C1, Kind::Position, Xy(-38.7f, 236.4f)},
    {22, 0.408f, 0.255f, Part::C2, Kind::Position, Xy(63.6f, 169.4f)},
    {23, 0.408f, 0.255f, Part::C3, Kind::Position, Xy(24.0f, 217.1f)},
    {24, 0.442f, 0.255f, Part::C4, Kind::Position, Xy(123.3f, 194.7f)},
    {25, 0.425f, 0.255f, Part::C5, Kind::Position, Xy(-102.4f, 197.7f)},
    {26, 0.391f, 0.221f, Part::C6, Kind::Position, Xy(-29.4f, 145.0f)},
    {27, 0.357f, 0.102f, Part::Top1, Kind::Rotation, Vector3{52.7f, -28.64f, -15.25f}},
    {28, 0.357f, 0.119f, Part::BoxAll, Kind::Rotation, RotZ(-4.028f)},
    {29, 0.357f, 0.119f, Part::BoxAll, Kind::Position, Xy(-54.5f, 70.0f)},
    {30, 0.357f, 0.068f, Part::BoxAll, Kind::Scale, Xy(0.78f, 1.0f)},
    {31, 0.459f, 0.357f, Part::Top2, Kind::Scale, Xy(1.0f, 0.79f)},
    {32, 0.425f, 0.051f, Part::BoxAll, Kind::Scale, Xy(0.9f, 1.15f)},
    {33, 0.476f, 0.17f, Part::BoxAll, Kind::Rotation, RotZ(-4.194f)},
    {34, 0.476f, 0.17f, Part::BoxAll, Kind::Position, Xy(-54.17f, 157.0f)},
    {35, 0.476f, 0.17f, Part::BoxAll, Kind::Scale, Xy(1.0f, 1.0f)},
    {36, 0.459f, 0.357f, Part::Top1, Kind::Rotation, RotZ(0.0f)},
    {37, 0.459f, 0.357f, Part::Top2, Kind::Rotation, RotZ(-2.357f)},
    {39, 0.646f, 0.17f, Part::BoxAll, Kind::Rotation, RotZ(0.0f)},
    {40, 0.646f, 0.187f, Part::BoxAll, Kind::Position, Xy(-54.0f, -172.0f)},
    {41, 0.646f, 0.187f, Part::BoxAll, Kind::Scale, Xy(1.14f, 0.91f)},
    {42, 0.629f, 0.238f, Part::C1, Kind::Position, Xy(-39.2f, 141.8f)},
    {43, 0.663f, 0.238f, Part::C2, Kind::Position, Xy(63.1f, 75.3f)},
    {44, 0.663f, 0.238f, Part::C3, Kind::Position, Xy(23.5f, 115.6f)},
    {45, 0.697f, 0.238f, Part::C4, Kind::Position, Xy(122.8f, 97.4f)},
    {46, 0.68f, 0.238f, Part::C5, Kind::Position, Xy(-102.9f, 103.7f)},
    {47, 0.612f, 0.119f, Part::C6, Kind::Position, Xy(-29.0f, 74.0f)},
    {48, 0.816f, 0.221f, Part::Top2, Kind::Scale, Xy(1.0f, 1.0f)},
    {49, 0.833f, 0.085f, Part::BoxAll, Kind::Position, Xy(-54.0f, -159.0f)},
    {50, 0.833f, 0.085f, Part::BoxAll, Kind::Scale, Xy(0.99f, 1.01f)},
    {51, 0.867f, 0.085f, Part::C1, Kind::Position, Xy(-39.2f, 155.2f)},
    {52, 0.901f, 0.085f, Part::C2, Kind::Position, Xy(63.1f, 88.7f)},
    {53, 0.901f, 0.085f, Part::C3, Kind::Position, Xy(23.5f, 129.0f)},
    {54, 0.816f, 0.102f, Part::Top2, Kind::Rotation, RotZ(0.0f)},
    {55, 0.918f, 0.153f, Part::BoxAll, Kind::Position, Xy(-54.0f, -160.0f)},
    {56, 0.918f, 0.153f, Part::BoxAll, Kind::Scale, Xy(1.0f, 1.0f)},
    {57, 0.952f, 0.119f, Part::C1, Kind::Position, Xy(-39.2f, 141.8f)},
    {58, 0.986f, 0.119f, Part::C2, Kind::Position, Xy(63.1f, 75.3f)},
    {59, 0.986f, 0.119f, Part::C3, Kind::Position, Xy(23.5f, 115.6f)},
    {60, 0.935f, 0.085f, Part::C4, Kind::Position, Xy(122.8f, 110.8f)},
    {61, 0.918f, 0.085f, Part::C5, Kind::Position, Xy(-102.9f, 117.1f)},
    {62, 1.02f, 0.119f, Part::C4, Kind::Position, Xy(122.8f, 97.4f)},
    {63, 1.003f, 0.119f, Part::C5, Kind::Position, Xy(-102.9f, 103.7f)},
};

// The keys that move the light beam and the lid's glint: on the brown chest only.
bool BrownOnly(const OpenKey& key) { return key.key == 7 || key.key == 10 || key.key == 11; }

// The end of the crouch (keys 1 and 2) and the start of the leap (key 29); the idle glow gives way
// to the burst here.
constexpr float kOpenCallbackFx = 0.357f;
// The closed lid is swapped for the open one while it is still turning, since key 27 runs from
// 0.357 to 0.459, so the motion covers the change.
constexpr float kOpenCallbackLid = 0.442f;
// The landing, where keys 40 and 41 end. onOpen runs here, 0.306 before onDone, so the caller can
// start its next step while the chest is still settling.
constexpr float kOpenCallbackOpen = 0.833f;

// Takes the pointer by reference in order to clear the member itself; a second call then finds
// null and does nothing.
void Kill(std::shared_ptr<tween::Sequence>& sequence) {
    if (sequence) sequence->Kill();
    sequence = nullptr;
}

void SetActive(const engine::Ref<engine::RectTransform>& rect, bool active) {
    rect->gameObject()->SetActive(active);
}

}  // namespace

void ChestBox::RegisterComponent() { engine::ComponentRegistry::Register<ChestBox>("ChestBox"); }

// Parks the box at -1700, well below the -993.9 from which the fly-in starts.
void ChestBox::Init() { _rectBox->SetAnchoredPosition({0.0f, -1700.0f}); }

void ChestBox::Show(Action onDone) {
    // The old sequence must go before the pose is reset, or its tweens could go on moving the box
    // away from the new start.
    KillSeqShowAnim();
    ResetDataShowAnim();
    audio::GameAudioController::PlaySound(*this, "chest_appear");

    auto& s = _sequenceShowAnim = tween::Sequence::Create();
    engine::Transform* glow = _idleOnback->transform();
    for (const ShowRow& row : kShowRows) {
        // Counts on through the row's tweens, so the numbers stay in step with firstKey only if
        // the order of y, box and glow is kept.
        int key = row.firstKey;
        s->Insert(row.at, Dbg::DOAnchorPosYDbg(_rectBox.get(), Label("ChestBox.Show", key++), row.y,
                                               row.duration));
        if (row.boxScale) {
            s->Insert(row.at,
                      Dbg::DOScaleDbg(_rectBox.get(), Label("ChestBox.Show", key++),
                                      Scale(row.boxScale->x, row.boxScale->y), row.duration));
        }
        if (row.glowScale) {
            s->Insert(row.at,
                      Dbg::DOScaleDbg(glow, Label("ChestBox.Show", key++),
                                      Scale(row.glowScale->x, row.glowScale->y), row.duration));
        }
    }
    // The glow appears at 0.136 with the scale that the box's own row starting at that time aims
    // for, so it is near the right size when its own tweens begin at 0.17.
    s->InsertCallback(0.136f, [this] {
        _idleOn->SetActive(true);
        _idleOnback->transform()->SetLocalScale(Scale(0.57f, 0.94f));
        _idleOnback->SetActive(true);
    });
    s->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void ChestBox::Open(Action onOpen, Action onDone) {
    KillSeqOpenAnim();
    ResetDataOpenAnim();
    audio::GameAudioController::PlaySound(*this, "chest_open_01");
    // Comes after the reset, which switches this object off, so it goes from off to on at each
    // opening.
    _poinAction->SetActive(true);

    const bool brown = _boxType == ChestBoxType::Brown;
    const auto rectOf = [this](Part part) -> engine::RectTransform* {
        switch (part) {
            case Part::BoxAll: return _boxAll.get();
            case Part::IdleOnBackRect: return _idleOnBackRect.get();
            case Part::Top1: return _top1.get();
            case Part::Top2: return _top2.get();
            case Part::LightDiamond: return _lightDiamond.get();
            case Part::Light: return _light.get();
            case Part::C1: return _coin1.get();
            case Part::C2: return _coin2.get();
            case Part::C3: return _coin3.get();
            case Part::C4: return _coin4.get();
            case Part::C5: return _coin5.get();
            case Part::C6: return _coin6.get();
        }
        // Reached only by a value outside the enum, as each Part has its case above.
        return nullptr;
    };

    auto& s = _sequenceOpenAnim = tween::Sequence::Create();
    for (const OpenKey& key : kOpenKeys) {
        // Skipped before the rect is looked up, because the light and the glint are optional
        // references that another chest may leave unset.
        if (BrownOnly(key) && !brown) continue;
        engine::RectTransform* rect = rectOf(key.part);
        // The label comes from the table and not from a counter, so key 12 has the same name on a
        // brown chest and on the others.
        std::string label = Label("ChestBox.Open", key.key);
        switch (key.kind) {
            case Kind::Position:
                s->Insert(key.at, Dbg::DOAnchorPosDbg(rect, std::move(label), {key.to.x, key.to.y},
                                                      key.duration));
                break;
            // Scale keys go through Scale to get z 1; the z of 0 in the table would flatten the
            // part.
            case Kind::Scale:
                s->Insert(key.at, Dbg::DOScaleDbg(rect, std::move(label), Scale(key.to.x, key.to.y),
                                                  key.duration));
                break;
            // Uses all three angles, since key 27 tips the lid about x, y and z at once.
            case Kind::Rotation:
                s->Insert(key.at,
                          Dbg::DOLocalRotateDbg(rect, std::move(label), key.to, key.duration));
                break;
        }
    }
    s->InsertCallback(kOpenCallbackFx, [this] {
        _idleOn->SetActive(false);
        _idleOnback->SetActive(false);
        _fxAction->SetActive(true);
    });
    s->InsertCallback(kOpenCallbackLid, [this] {
        SetActive(_top1, false);
        SetActive(_top2, true);
    });
    s->InsertCallback(kOpenCallbackOpen, [onOpen = std::move(onOpen)] {
        if (onOpen) onOpen();
    });
    // The box is hidden before onDone runs, so the caller finds the chest already gone. Both reset
    // methods switch it on again.
    s->OnComplete([this, onDone = std::move(onDone)] {
        SetActive(_rectBox, false);
        if (onDone) onDone();
    });
}

// May be called repeatedly, for instance once by the owner and again by OnDestroy, as killed
// sequences are set to null.
void ChestBox::Dispose() {
    KillSeqShowAnim();
    KillSeqOpenAnim();
}

void ChestBox::Bind(engine::Binder& binder) {
    binder.Field("_boxType", _boxType);
    binder.Reference("_rectBox", _rectBox);
    binder.Reference("_boxAll", _boxAll);
    binder.Reference("_coin1", _coin1);
    binder.Reference("_coin2", _coin2);
    binder.Reference("_coin3", _coin3);
    binder.Reference("_coin4", _coin4);
    binder.Reference("_coin5", _coin5);
    binder.Reference("_coin6", _coin6);
    // Optional, like the glint below, because only the brown chest's code paths use them.
    engine::BindFields::OptionalReference(binder, "_light", _light);
    binder.Reference("_top1", _top1);
    engine::BindFields::OptionalReference(binder, "_lightDiamond", _lightDiamond);
    binder.Reference("_top2", _top2);
    binder.Reference("_idleOn", _idleOn);
    binder.Reference("_idleOnback", _idleOnback);
    binder.Reference("_idleOnRect", _idleOnRect);
    binder.Reference("_idleOnBackRect", _idleOnBackRect);
    binder.Reference("_poinAction", _poinAction);
    binder.Reference("_fxAction", _fxAction);
}

void ChestBox::OnDestroy() { Dispose(); }

void ChestBox::KillSeqShowAnim() { Kill(_sequenceShowAnim); }

void ChestBox::KillSeqOpenAnim() { Kill(_sequenceOpenAnim); }

// Sets the pose that the first fly-in row moves away from: far down and at zero scale, so the box
// is active but cannot be seen yet. The glow's scale of one is replaced when it is switched on.
void ChestBox::ResetDataShowAnim() {
    _rectBox->SetAnchoredPosition({0.0f, -993.9f});
    _rectBox->SetLocalScale(Scale(0.0f, 0.0f));
    SetActive(_rectBox, true);
    _idleOn->SetActive(false);
    _idleOnback->transform()->SetLocalScale(Vector3::one());
    _idleOnback->SetActive(false);
}

// Restores what an earlier opening has moved, turned, scaled or hidden, so the same chest can be
// opened again. The box itself gets the pose the fly-in ends in.
void ChestBox::ResetDataOpenAnim() {
    const bool brown = _boxType == ChestBoxType::Brown;
    _rectBox->SetAnchoredPosition({0.0f, -30.0f});
    _rectBox->SetLocalScale(Vector3::one());
    SetActive(_rectBox, true);
    _boxAll->SetLocalEulerAngles(Vector3::zero());
    // Matches the last position key of this part, number 55, so the chest ends its jump where it
    // began.
    _boxAll->SetAnchoredPosition({-54.0f, -160.0f});
    _boxAll->SetLocalScale(Vector3::one());
    // The coins start low and are thrown up from here: the first goes from y 116.2 to 236.4 and
    // then falls back to 141.8.
    _coin1->SetAnchoredPosition({-38.7f, 116.2f});
    _coin2->SetAnchoredPosition({63.6f, 49.7f});
    _coin3->SetAnchoredPosition({24.0f, 90.0f});
    _coin4->SetAnchoredPosition({123.3f, 71.8f});
    _coin5->SetAnchoredPosition({-102.4f, 78.1f});
    _coin6->SetAnchoredPosition({-29.0f, 61.0f});
    // Touches the beam only on the brown chest, where it starts at x -428 and sweeps to 436 while
    // turning from -25.45 to -0.82 degrees.
    if (brown) {
        _light->SetLocalEulerAngles(RotZ(-25.45f));
        _light->SetAnchoredPosition({-428.0f, 33.0f});
    }
    _top1->SetLocalEulerAngles(Vector3::zero());
    // The same place that key 20 brings the lid back to after its rattle.
    _top1->SetAnchoredPosition({41.5f, 121.7f});
    SetActive(_top1, true);
    // Stays hidden until the swap at 0.442, although its scale is already being animated from
    // 0.102.
    SetActive(_top2, false);
    _top2->SetLocalEulerAngles(Vector3::zero());
    _top2->SetLocalScale(Vector3::one());
    if (brown) _lightDiamond->SetAnchoredPosition({-46.1f, 25.0f});
    _idleOnBackRect->SetAnchoredPosition({-4.0f, -25.0f});
    _idleOnBackRect->SetLocalScale(Vector3::one());
    _idleOnRect->SetAnchoredPosition({-6.0f, -42.0f});
    _idleOnRect->SetLocalScale(Vector3::one());
    // The idle glow stays visible through the crouch, until the callback at 0.357 switches it off.
    _idleOn->SetActive(true);
    _idleOnback->SetActive(true);
    _poinAction->SetActive(false);
    _fxAction->SetActive(false);
}

}  // namespace kestrune::ui
