/*
 * Plays the evolve reveal as a chain of tween sequences in which the completion of one stage
 * starts the next. Init prepares a run and requests the card's picture; when the load ends, the
 * slot icons fly in one by one, then the card flies out while the window content slides away, and
 * then the card idles and the continue text appears. A tap on the close button runs the way back:
 * card and text shrink, the window content returns and the caller's callbacks fire. The stages
 * share tempMaterial, whose pixel size they animate, and _pixelSizeTo, which carries the icon
 * stage's result into the card's flight. Dispose stops the sequences and makes a load still under
 * way count for nothing.
 */
#include "ui/collection/AnimationEvolve.h"

#include "content/cache/CacheContainer.h"
#include "content/cache/FileCacheLayer.h"
#include "content/cache/Ktx.h"
#include "content/library/LocaleLibrary.h"
#include "core/logging/Debug.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/haptics/Haptics.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiShortcuts.h"
#include "ui/collection/AnimationCalculateHelper.h"
#include "ui/collection/mutation/SlotItem.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kMainTex = "_MainTex";
constexpr const char* kPixelSize = "_Pixel_size";
// Serves both as the length of one icon's flight and as the spacing between flights, so each icon
// leaves as the one before it lands. The unknown card is also swapped for the picture at this
// time, the landing of the first icon.
constexpr float kFlyDuration = 0.51f;

std::string Label(const char* stage) { return std::string("AnimationEvolve :: ") + stage; }
// The step number tells apart the tweens of one stage: Label("FlyChar", 8) gives "AnimationEvolve
// :: FlyChar (8)".
std::string Label(const char* stage, int step) {
    return Label(stage) + " (" + std::to_string(step) + ")";
}

// An unset reference is passed over, so the stages can switch effects on and off without testing
// each one first.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

float Distance(Vector3 a, Vector3 b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The fly-out's keys: anchored positions (offsets from the recorded pose), scales and their
// debug label numbers (0: untagged).
struct PositionKey {
    float at;
    float duration;
    Vector2 offset;
    int label;
};
// Times are seconds from the start of FlyChar. Up to 1.904 each key begins where the last one
// ends, such as 0.102 + 0.374 = 0.476. The card then holds its position until 2.176, and again
// from 2.295 to 2.329. The last key ends at 2.499 + 0.221 = 2.72, which is also the length of the
// whole flight. When one time changes, its neighbours have to move with it, or two tweens overlap
// on the same position.
const PositionKey kFlyPositions[] = {
    {0.0f, 0.102f, {24, -640}, 0},      {0.102f, 0.374f, {-243, -237}, 8},
    {0.476f, 0.272f, {-243, -191}, 10}, {0.748f, 0.17f, {-208, -175}, 12},
    {0.918f, 0.17f, {-256, -239}, 14},  {1.088f, 0.153f, {-294, -194}, 16},
    {1.241f, 0.136f, {-262, -239}, 18}, {1.377f, 0.119f, {-248, -201}, 20},
    {1.496f, 0.102f, {-265, -254}, 22}, {1.598f, 0.102f, {-178, -230}, 24},
    {1.7f, 0.102f, {-196, -285}, 26},   {1.802f, 0.102f, {-229, -202}, 28},
    {2.176f, 0.068f, {-239, -240}, 34}, {2.244f, 0.051f, {-252, -203}, 36},
    {2.329f, 0.17f, {-255, -206}, 39},  {2.499f, 0.221f, {-256, -207}, 41},
};

struct ScaleKey {
    float at;
    float duration;
    float scale;
    int label;
};
// Scales are absolute, unlike the offsets above, and do not build on the recorded scale. The card
// keeps 2.3 from 0.476 to 0.748; from there on the keys join without a gap up to 2.72. The label
// numbers share one count with the position and rotation tweens of the flight.
const ScaleKey kFlyScales[] = {
    {0.0f, 0.102f, 1.15f, 1},   {0.102f, 0.374f, 2.3f, 9},   {0.748f, 0.17f, 2.26f, 13},
    {0.918f, 0.17f, 2.2f, 15},  {1.088f, 0.153f, 2.0f, 17},  {1.241f, 0.136f, 1.9f, 19},
    {1.377f, 0.119f, 1.8f, 21}, {1.496f, 0.102f, 1.6f, 23},  {1.598f, 0.102f, 1.5f, 25},
    {1.7f, 0.102f, 1.45f, 27},  {1.802f, 0.102f, 1.35f, 29}, {1.904f, 0.272f, 1.1f, 33},
    {2.176f, 0.068f, 1.2f, 35}, {2.244f, 0.051f, 1.75f, 37}, {2.295f, 0.034f, 2.25f, 38},
    {2.329f, 0.17f, 1.65f, 40}, {2.499f, 0.221f, 1.93f, 42},
};

}  // namespace

void AnimationEvolve::DataRarity::Bind(FlatRecord& record) {
    record.Field("RarityType", RarityType).Asset("Back", Back).Asset("Icon", Icon);
}

void AnimationEvolve::RegisterComponent() {
    engine::ComponentRegistry::Register<AnimationEvolve>("AnimationEvolve");
}

// Builds six points: the start, four samples of a quadratic curve at t = 0.2, 0.4, 0.6 and 0.8,
// and the finish. From (0, 0) to (10, 0) with scaleR 0.4 the length is 10, the supporting point
// (4, 0) and the control point (4, -4), so the first sample is (1.68, -1.28). Start and finish
// must be distinct, as the line functions require.
AnimationEvolve::Path AnimationEvolve::GetPath(Vector3 startPosition, Vector3 finishPosition,
                                               bool down, float scaleR) {
    const float length = Distance(startPosition, finishPosition);
    const Vector3 supporting = AnimationCalculateHelper::CalculatePointOnLine(
        startPosition, finishPosition, length * scaleR, true);
    Vector3 control =
        AnimationCalculateHelper::GetBezierSupportPoint(startPosition, finishPosition, supporting);
    if (down) control.y = -control.y;
    Path path;
    path[0] = startPosition;
    for (int i = 1; i <= 4; ++i) {
        const Vector3 b = AnimationCalculateHelper::CalculateBezierPoint(
            static_cast<float>(i) / 5.0f, startPosition, control, finishPosition);
        // The curve's own z is dropped: the samples stay at the depth of the start, and a
        // difference in depth is made up on the last leg alone.
        path[static_cast<std::size_t>(i)] = {b.x, b.y, startPosition.z};
    }
    path[5] = finishPosition;
    return path;
}

void AnimationEvolve::Awake() {
    // Only the first recording counts. A finished run leaves the card moved and scaled to zero, so
    // recording again would take that as the resting pose. Without a card the flag stays false and
    // a later call tries again.
    if (_startPoseRecorded || !_rightCharRect) return;
    _startPoseRecorded = true;
    _rightCardStartPos = _rightCharRect->anchoredPosition();
    _rightCharStartScale = _rightCharRect->localScale();
    _rightCharStartRotation = _rightCharRect->localRotation();
}

void AnimationEvolve::Init(engine::RectTransform* rectTransformWindow,
                           const std::vector<engine::Ref<mutation::SlotItem>>& slotItems,
                           const CharactersData::Character& character,
                           Action onAnimationHideCharComplete, Action onAnimationComplete,
                           RectAction onWaitTap) {
    // Makes sure the resting pose is recorded even when Init comes before the engine's own Awake;
    // a second call changes nothing.
    Awake();
    // The load callback below keeps this number. A later Init or a Dispose raises _run, so a
    // picture that arrives late for an earlier run cannot start the chain.
    const std::uint64_t run = ++_run;
    _rectWindowContent = engine::Ref<engine::RectTransform>(rectTransformWindow);
    // HideBack slides the content down by this height.
    _defBackHeight = rectTransformWindow != nullptr ? rectTransformWindow->rect().height : 0.0f;

    const std::string image =
        character.CurrentGeneration ? character.CurrentGeneration->Image : std::string();
    if (!image.empty()) {
        // The load may outlast this object, so the callback goes through the Ref and gives up when
        // it yields null, instead of relying on a captured this.
        const engine::Ref<AnimationEvolve> self(this);
        const auto loaded = [self, run] {
            AnimationEvolve* live = self.get();
            if (live != nullptr && live->IsCurrentRun(run)) live->OnLoadRightImageComplete();
        };
        // A picture that cannot be had does not hold the reveal: it plays without it.
        caching::FileCacheLayer::Create(caching::CacheContainer::Player)
            ->Fetch(image)
            .ApplyTo(_rightCharAnimImage)
            .OnComplete(loaded)
            .OnFailed(loaded)
            .LoadAs<caching::Ktx>(engine::TextureWrapMode::Repeat);
    } else {
        // Nothing to reveal: the chain never starts, and the window's skip is the way out.
        VH_LOG_WARNING("AnimationEvolve. the card has no picture to reveal");
    }

    _onAnimationHideCharComplete = std::move(onAnimationHideCharComplete);
    _onAnimationEvolveComplete = std::move(onAnimationComplete);
    _onWaitTap = std::move(onWaitTap);
    _slotItems = slotItems;

    for (const engine::Ref<engine::Image>& icon : _imageIconModify) SetActive(icon, false);
    // Each run flies the slots it was given.
    ModifyDatas.clear();
    // The shorter of the two lists sets the limit, and pairs with a null member are skipped, so
    // ModifyDatas can hold fewer entries than _slotItems and an index into one need not fit the
    // other. The star is therefore chosen here, while the slot's own index is still at hand.
    for (std::size_t i = 0; i < _slotItems.size() && i < _imageIconModify.size(); ++i) {
        mutation::SlotItem* slot = _slotItems[i].get();
        engine::Image* icon = _imageIconModify[i].get();
        if (slot == nullptr || icon == nullptr) continue;
        // The flying icon stands in for the slot's own: it takes the sprite, the slot's icon is
        // hidden, and the copy is placed at the same position, so that the picture seems to lift
        // off from the slot.
        icon->SetSprite(slot->GetIcon());
        slot->HideIcon();
        icon->gameObject()->SetActive(true);
        const Vector3 start = slot->GetPositionIcon();
        icon->transform()->SetPosition(start);
        ModifyData data;
        data.rect = engine::Ref<engine::RectTransform>(
            icon->gameObject()->GetComponent<engine::RectTransform>());
        data.image = _imageIconModify[i];
        data.startPosition = start;
        data.Path = GetPath(start, _endPositionFly, false, 0.4f);
        data.Color = GetColorRarity(slot->Rarity());
        if (i < _stars.size()) data.StartFx = _stars[i];
        ModifyDatas.push_back(std::move(data));
    }

    // Init can run many times on one object. The flag keeps a second listener from being added,
    // which would make one tap run the hide twice, and the handle lets Dispose remove the listener
    // again.
    if (_closeBtn && !_closeBtnAttached) {
        _closeBtnHandle = _closeBtn->onClick().AddListener([this] { OnCloseBtnClick(); });
        _closeBtnAttached = true;
    }
    SetText();
    SetRarity(character.GetRarity());
}

engine::Color AnimationEvolve::GetColorRarity(EModifierRarityType rarity) const {
    switch (rarity) {
        case EModifierRarityType::Common: return _colorCommon;
        case EModifierRarityType::Rare: return _colorRare;
        case EModifierRarityType::Epic: return _colorEpic;
        case EModifierRarityType::Legendary: return _colorLegendary;
        case EModifierRarityType::Season: return _colorSeason;
    }
    // The switch has no default case, so a value outside the listed rarities ends here instead of
    // passing with some arbitrary colour.
    throw std::out_of_range("rarity");
}

void AnimationEvolve::SetRarity(ECharacterRarityType rarity) {
    // An earlier run with a common card may have switched the icon off, so it is switched on
    // before the look is known.
    SetActive(_iconRarityChar, true);
    const DataRarity* data = _rarityLooks.Pick(rarity);
    if (data == nullptr) throw std::out_of_range("rarity");
    if (_imageBackChar) _imageBackChar->SetSprite(data->Back);
    // A common card shows no rarity icon.
    if (_rarityLooks.LookOf(rarity) == ECharacterRarityType::Common) {
        SetActive(_iconRarityChar, false);
        return;
    }
    if (_iconRarityChar) _iconRarityChar->SetSprite(data->Icon);
}

void AnimationEvolve::SetText() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    // The texts may not be there yet; the label is then emptied, so it does not show whatever the
    // layout had in it.
    const bool hasTexts = library != nullptr && library->Locale() != nullptr;
    if (_textContinue) {
        _textContinue->SetText(
            hasTexts ? library->Locale()->windows.characterMutationProgress.continueBtn : "");
    }
}

void AnimationEvolve::AddTexture(const std::shared_ptr<engine::Texture2D>& texture,
                                 engine::Image& image) {
    // Without the template no copy is made and the image keeps its material; the flights still
    // play.
    if (!_materialPixel) return;
    _materialPixel->SetTexture(kMainTex, texture);
    _materialPixel->SetFloat(kPixelSize, 1.0f);
    // The tweens change this copy and not the bound material. The texture and the size are set on
    // the template first, so the copy starts with both; the size of 1 is also where the first
    // icon's pixel tween begins.
    tempMaterial = engine::Object::Make<engine::Material>(*_materialPixel);
    image.SetMaterial(tempMaterial);
}

void AnimationEvolve::OnLoadRightImageComplete() {
    if (_rightCharAnimImage) {
        // This also runs after a failed load, when there may be no sprite. The texture is then
        // null, and the chain starts all the same.
        const std::shared_ptr<engine::Sprite>& sprite = _rightCharAnimImage->sprite();
        AddTexture(sprite ? sprite->texture() : nullptr, *_rightCharAnimImage);
    }
    FlyAllModify([this] { OnFlyAllModifyComplete(); });
}

// The tween starts from the value it is given, not from the size the material has at that moment.
// The material is captured when the tween is built, so tempMaterial has to exist by then, which is
// why AddTexture comes before FlyAllModify. The weak pointer turns the setter into a no-op once
// the material has been released.
std::shared_ptr<tween::Tween> AnimationEvolve::PixelSize(float from, float to, float duration) {
    const std::weak_ptr<engine::Material> material = tempMaterial;
    return tween::Tweens::To<float>([from] { return from; },
                                    [material](float value) {
                                        if (auto live = material.lock()) {
                                            live->SetFloat(kPixelSize, value);
                                        }
                                    },
                                    to, duration);
}

void AnimationEvolve::FlyAllModify(Action onDone) {
    _sequencesFlyModifiers.clear();
    if (_sequenceFlyAllModify) _sequenceFlyAllModify->Kill();
    _sequenceFlyAllModify = tween::Sequence::Create();
    const std::size_t count = _slotItems.size();
    VH_LOG_WARNING("Start AllFly; slotsItemsCount = " + std::to_string(count));

    // Each slot raises the pixel size by a further step. With three slots the tweens run 1 to 4, 4
    // to 8 and 8 to 12, and _pixelSizeTo ends at 16, one step beyond the last. The steps count the
    // slots, including one that has no flight of its own.
    float pzFrom = 1.0f;
    float pzTo = 4.0f;
    for (std::size_t i = 0; i < count; ++i) {
        if (i < ModifyDatas.size()) {
            // Every flight is inserted at 0 because FlyModify builds its own delay in: the third
            // one starts inside its sequence at 2 * 0.51 = 1.02. With three flights the last pixel
            // tween ends at 1.02 + 0.51 + 0.51 = 2.04.
            _sequenceFlyAllModify->Insert(
                0.0f, FlyModify(kFlyDuration * static_cast<float>(i), kFlyDuration, ModifyDatas[i],
                                pzFrom, pzTo, nullptr));
        }
        pzFrom = pzTo;
        pzTo += 4.0f;
    }
    _pixelSizeTo = pzTo;

    // The icon makes a half turn while it grows to 1.2 and then shrinks to nothing. Both scalings
    // take 0.255, so it is gone at 0.51, just when the callback below puts the picture in place of
    // the unknown card.
    if (_unknownIcon) {
        _sequenceFlyAllModify->Insert(
            0.0f, tween::DOLocalRotate(_unknownIcon.get(), {0.0f, 180.0f, 0.0f}, kFlyDuration,
                                       tween::RotateMode::FastBeyond360));
        _sequenceFlyAllModify->Insert(
            0.0f, Dbg::DOScaleDbg(_unknownIcon.get(), Label("FlyAllModify"), 1.2f, 0.255f));
        _sequenceFlyAllModify->Insert(
            0.255f, Dbg::DOScaleDbg(_unknownIcon.get(), Label("FlyAllModify", 1), 0.0f, 0.255f));
    }
    _sequenceFlyAllModify->InsertCallback(kFlyDuration, [this] {
        SetActive(_rightCharAnimImage, true);
        SetActive(_unknown, false);
    });
    _sequenceFlyAllModify->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
    _sequenceFlyAllModify->Play();
}

// Builds one icon's flight without playing it, since the caller nests it. For the second slot,
// startPos and during are both 0.51: the icon grows until 0.765, shrinks and fades until 1.02, the
// light comes on at 0.51 + 0.3825 = 0.8925, and the explosion and the pixel tween start on landing
// at 1.02.
std::shared_ptr<tween::Sequence> AnimationEvolve::FlyModify(float startPos, float during,
                                                            const ModifyData& modifyData,
                                                            float pzFrom, float pzTo,
                                                            Action onDone) {
    VH_LOG_WARNING("Start Fly for one item");
    auto sequence = tween::Sequence::Create();
    const float s = startPos;
    const float d = during;
    engine::RectTransform* rect = modifyData.rect.get();
    // The callbacks below run long after this call, and modifyData refers to an element of
    // ModifyDatas, which Init and Dispose clear. They therefore hold copies of what they need.
    const engine::Ref<engine::Image> image = modifyData.image;
    const engine::Ref<engine::GameObject> startFx = modifyData.StartFx;
    const engine::Color color = modifyData.Color;
    if (rect != nullptr) {
        sequence->Insert(
            s, Dbg::DOLocalPathDbg(
                   rect, Label("FlyModify"),
                   std::vector<Vector3>(modifyData.Path.begin(), modifyData.Path.end()), d,
                   tween::PathType::CatmullRom, tween::PathMode::TopDown2D, 10));
        sequence->Insert(s, Dbg::DOScaleDbg(rect, Label("FlyModify", 1), 2.25f, d / 2.0f));
    }
    sequence->InsertCallback(s, [startFx] { SetActive(startFx, true); });
    if (rect != nullptr) {
        sequence->Insert(s + d / 2.0f,
                         Dbg::DOScaleDbg(rect, Label("FlyModify", 2), 1.0f, d / 2.0f));
    }
    if (image) {
        sequence->Insert(s + d / 2.0f,
                         Dbg::DOFadeDbg(image.get(), Label("FlyModify", 3), 0.0f, d / 2.0f));
    }
    sequence->InsertCallback(s + 0.75f * d, [this, color] {
        if (!_lightFx) return;
        // Alpha starts at 0 so that the fade inserted next brings the light up from nothing in the
        // rarity's colour.
        _lightFx->SetColor({color.r, color.g, color.b, 0.0f});
        _lightFx->gameObject()->SetActive(true);
    });
    if (_lightFx) {
        sequence->Insert(s + 0.75f * d,
                         Dbg::DOFadeDbg(_lightFx.get(), Label("FlyModify", 4), 0.9f, 0.255f));
        sequence->Insert(s + 0.75f * d + 0.255f,
                         Dbg::DOFadeDbg(_lightFx.get(), Label("FlyModify", 5), 0.4f, 0.255f));
    }
    sequence->InsertCallback(s + d, [this, image] {
        SetActive(image, false);
        ShowFXEvolve();
    });
    sequence->Insert(s + d, PixelSize(pzFrom, pzTo, 0.51f));
    sequence->InsertCallback(s + d + 0.51f, [this, startFx] {
        SetActive(_lightFx, false);
        SetActive(startFx, false);
    });
    // The sequence owns this callback, so a shared pointer captured in it would keep the sequence
    // alive for good. The weak one serves only to find its entry in the list.
    const std::weak_ptr<tween::Sequence> weak = sequence;
    sequence->OnComplete([this, weak, onDone = std::move(onDone)] {
        VH_LOG_WARNING("Complete Fly for one item");
        if (onDone) onDone();
        const auto self = weak.lock();
        std::erase(_sequencesFlyModifiers, self);
    });
    _sequencesFlyModifiers.push_back(sequence);
    return sequence;
}

void AnimationEvolve::ShowFXEvolve() {
    haptics::Haptics::Haptic(haptics::HapticTypes::LightImpact);
    SetActive(_explosion, true);
}

void AnimationEvolve::OnFlyAllModifyComplete() {
    VH_LOG_WARNING("Complete  AllFly");
    // The two run side by side, but only the card's flight carries the chain on. The window slide
    // takes 0.34 of the flight's 2.72 seconds and reports to nobody.
    FlyChar([this] { OnFlyCharComplete(); });
    HideBack(nullptr);
}

void AnimationEvolve::HideBack(Action onDone) {
    KillSeqHideBack();
    if (!_rectWindowContent) return;
    _sequenceHideBack = tween::Sequence::Create();
    _sequenceHideBack->Append(
        Dbg::DOAnchorPosYDbg(_rectWindowContent.get(), Label("HideBack"), -_defBackHeight, 0.34f));
    _sequenceHideBack->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
    _sequenceHideBack->Play();
}

void AnimationEvolve::ResetDataAnimFlyChar() {
    SetActive(_transforming_On, false);
    SetActive(_transforming_On_Explosion, false);
    SetActive(_transforming_Off, false);
    SetActive(_transforming_Idle, false);
    SetActive(_frameGold, false);
}

void AnimationEvolve::FlyChar(Action onDone) {
    KillSeqAnimFlyChar();
    ResetDataAnimFlyChar();
    if (!_rightCharRect) return;
    engine::RectTransform* card = _rightCharRect.get();
    // The position keys are offsets from the recorded pose and the rotations are relative, so the
    // card has to stand in that pose first. After an earlier run it would still be at scale zero
    // and away from its place.
    card->SetAnchoredPosition(_rightCardStartPos);
    card->SetLocalScale(_rightCharStartScale);
    card->SetLocalRotation(_rightCharStartRotation);
    const Vector2 start = _rightCardStartPos;
    // With three slots _pixelSizeTo is 16 and f is 8, so the two pixel tweens below run from 8 to
    // 28 and from 8 to 512.
    const float f = _pixelSizeTo / 2.0f;

    auto s = tween::Sequence::Create();
    for (const PositionKey& key : kFlyPositions) {
        // For a card resting at (100, 50) the first key leads to (124, -590). Targets are worked
        // out from the resting position and not from the previous key, so changing one key does
        // not shift those after it.
        const Vector2 to{start.x + key.offset.x, start.y + key.offset.y};
        s->Insert(key.at, key.label == 0 ? tween::DOAnchorPos(card, to, key.duration)
                                         : Dbg::DOAnchorPosDbg(card, Label("FlyChar", key.label),
                                                               to, key.duration));
    }
    for (const ScaleKey& key : kFlyScales) {
        s->Insert(key.at,
                  Dbg::DOScaleDbg(card, Label("FlyChar", key.label), key.scale, key.duration));
    }
    // The two relative turns about y belong together: 763.7 - 43.7 = 720 degrees, two full turns,
    // so the card ends facing the way it started. Changing one angle means changing the other. The
    // second turn starts at 0.476, where the first ends.
    s->Insert(0.0f, Dbg::DOLocalRotateDbg(card, Label("FlyChar", 3), {0.0f, 763.7f, 4.0f}, 0.476f,
                                          tween::RotateMode::FastBeyond360)
                        ->SetRelative(true)
                        ->SetEase(tween::Ease::InOutSine));
    s->Insert(0.476f, Dbg::DOLocalRotateDbg(card, Label("FlyChar", 11), {0.0f, -43.7f, 0.0f},
                                            0.272f, tween::RotateMode::FastBeyond360)
                          ->SetRelative(true)
                          ->SetEase(tween::Ease::Linear));
    s->Insert(0.0f, PixelSize(f, f + 20.0f, 2.176f));
    s->Insert(2.159f, PixelSize(f, 512.0f, 0.425f));
    if (_lightFx) {
        s->Insert(1.904f, Dbg::DOFadeDbg(_lightFx.get(), Label("FlyChar", 30), 0.42f, 0.136f));
        s->Insert(2.04f, Dbg::DOFadeDbg(_lightFx.get(), Label("FlyChar", 31), 1.0f, 0.255f));
        s->Insert(2.295f, Dbg::DOFadeDbg(_lightFx.get(), Label("FlyChar", 32), 0.0f, 0.187f));
    }
    s->InsertCallback(0.748f, [this] { SetActive(_transforming_On, true); });
    s->InsertCallback(1.717f, [this] { SetActive(_transforming_On_Explosion, true); });
    s->InsertCallback(1.921f, [this] {
        if (!_lightFx) return;
        _lightFx->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        _lightFx->gameObject()->SetActive(true);
    });
    s->InsertCallback(2.217f, [] { haptics::Haptics::Haptic(haptics::HapticTypes::Success); });
    s->InsertCallback(2.227f, [this] {
        SetActive(_transforming_Off, true);
        SetActive(_transforming_Idle, true);
        SetActive(_frameGold, true);
    });
    s->InsertCallback(2.482f, [this] { SetActive(_lightFx, false); });
    s->InsertCallback(2.499f, [this] {
        // The picture is shown without the pixel effect from here on. tempMaterial itself is kept,
        // so the last pixel tween, which runs until 2.159 + 0.425 = 2.584, can still write to it.
        if (_rightCharAnimImage) _rightCharAnimImage->SetMaterial(nullptr);
    });
    s->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
    _sequenceFlyChar = s;
    s->Play();
}

void AnimationEvolve::OnFlyCharComplete() {
    IdleChar();
    ShowText();
}

void AnimationEvolve::IdleChar() {
    KillSeqIdleChar();
    if (!_rightCharRect) return;
    engine::RectTransform* card = _rightCharRect.get();
    const Vector2 q = card->anchoredPosition();
    _sequenceIdleChar = tween::Sequence::Create();
    _sequenceIdleChar->Insert(
        0.0f, Dbg::DOAnchorPosDbg(card, Label("IdleChar"), {q.x - 1.0f, q.y - 6.0f}, 0.306f));
    _sequenceIdleChar->Insert(0.0f, Dbg::DOScaleDbg(card, Label("IdleChar", 1), 1.85f, 0.306f));
    _sequenceIdleChar->Insert(
        0.306f, Dbg::DOAnchorPosDbg(card, Label("IdleChar", 2), {q.x - 5.0f, q.y - 60.0f}, 1.139f));
    _sequenceIdleChar->SetLoops(-1, tween::LoopType::Yoyo);
    _sequenceIdleChar->Play();
}

void AnimationEvolve::ResetDataAnimShowText() {
    if (!_textContinue) return;
    _textContinue->transform()->SetLocalScale(Vector3::zero());
    _textContinue->gameObject()->SetActive(false);
}

void AnimationEvolve::ShowText() {
    KillSeqShowText();
    ResetDataAnimShowText();
    if (!_textContinue) return;
    engine::Transform* text = _textContinue->transform();
    _sequenceShowText = tween::Sequence::Create();
    _sequenceShowText->Append(Dbg::DOScaleDbg(text, Label("ShowText"), 1.1f, 0.255f));
    _sequenceShowText->Append(Dbg::DOScaleDbg(text, Label("ShowText", 1), 1.0f, 0.085f));
    // The button is switched on only at the end of the text's 0.34 seconds, and then the caller is
    // handed the text's rect. _textContinue needs no test here, as ShowText has already returned
    // without it.
    _sequenceShowText->OnComplete([this] {
        SetActive(_closeBtn, true);
        SetActive(_textContinue, true);
        if (_onWaitTap) {
            _onWaitTap(_textContinue->gameObject()->GetComponent<engine::RectTransform>());
        }
    });
    _sequenceShowText->Play();
}

void AnimationEvolve::OnCloseBtnClick() {
    // The endless idle loop goes first, as HideChar drives the same position and scale. Card and
    // text then leave together, and only the card's end, after 0.255 seconds, leads on to
    // OnCharGone; the text needs 0.34.
    KillSeqIdleChar();
    HideChar([this] { OnCharGone(); });
    HideText();
}

void AnimationEvolve::HideChar(Action onDone) {
    KillSeqHideChar();
    if (!_rightCharRect) return;
    engine::RectTransform* card = _rightCharRect.get();
    // The idle motion can be stopped at any point, so the hide starts from wherever the card is
    // now and not from a fixed place.
    const Vector2 q = card->anchoredPosition();
    SetActive(_transforming_Idle, false);
    SetActive(_frameGold, false);
    _sequenceHideChar = tween::Sequence::Create();
    _sequenceHideChar->Insert(
        0.0f, Dbg::DOAnchorPosDbg(card, Label("HideChar"), {q.x, q.y - 2.0f}, 0.17f));
    _sequenceHideChar->Insert(0.0f, Dbg::DOScaleDbg(card, Label("HideChar", 1), 2.25f, 0.17f));
    _sequenceHideChar->Insert(0.17f, Dbg::DOScaleDbg(card, Label("HideChar", 2), 0.0f, 0.085f));
    _sequenceHideChar->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
    _sequenceHideChar->Play();
}

void AnimationEvolve::ResetDataAnimHideText() {
    if (!_textContinue) return;
    _textContinue->transform()->SetLocalScale(Vector3::one());
    _textContinue->gameObject()->SetActive(true);
}

void AnimationEvolve::HideText() {
    KillSeqHideText();
    ResetDataAnimHideText();
    // Hidden at the first tap, so the hide runs once.
    SetActive(_closeBtn, false);
    if (!_textContinue) return;
    engine::Transform* text = _textContinue->transform();
    _sequenceHideText = tween::Sequence::Create();
    _sequenceHideText->Append(Dbg::DOScaleDbg(text, Label("HideText"), 1.1f, 0.085f));
    _sequenceHideText->Append(Dbg::DOScaleDbg(text, Label("HideText", 1), 0.0f, 0.255f));
    _sequenceHideText->OnComplete([this] { SetActive(_textContinue, false); });
    _sequenceHideText->Play();
}

void AnimationEvolve::OnCharGone() {
    // The caller hears that the card is gone while the window content is still slid away, so it
    // can change that content before ShowBack brings it in.
    if (_onAnimationHideCharComplete) _onAnimationHideCharComplete();
    ShowBack(_onAnimationEvolveComplete);
}

void AnimationEvolve::ShowBack(Action onDone) {
    KillSeqShowBack();
    if (!_rectWindowContent) {
        // With no content to slide, the completion is reported at once, so the caller still learns
        // that the animation has ended.
        if (onDone) onDone();
        return;
    }
    _sequenceShowBack = tween::Sequence::Create();
    // The content rises 35 units past its place and then settles at 0, undoing the shift by the
    // window's height that HideBack made.
    _sequenceShowBack->Append(
        Dbg::DOAnchorPosYDbg(_rectWindowContent.get(), Label("ShowBack"), 35.0f, 0.255f));
    // The label as the animation has always written it.
    _sequenceShowBack->Append(Dbg::DOAnchorPosYDbg(_rectWindowContent.get(),
                                                   "AnimationEvolve :: ShowBack (1", 0.0f, 0.085f));
    _sequenceShowBack->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
    _sequenceShowBack->Play();
}

namespace {
// Takes the member by reference and empties it, so a second kill finds nothing to do and an unset
// sequence is accepted.
void KillSequence(std::shared_ptr<tween::Sequence>& sequence) {
    if (sequence) sequence->Kill();
    sequence.reset();
}
}  // namespace

void AnimationEvolve::KillSeqAnimAnimFlyAllModify() {
    KillSequence(_sequenceFlyAllModify);
    // Killing a nested sequence is its owner's business: the whole flight is gone already.
    _sequencesFlyModifiers.clear();
}
void AnimationEvolve::KillSeqAnimFlyChar() { KillSequence(_sequenceFlyChar); }
void AnimationEvolve::KillSeqIdleChar() { KillSequence(_sequenceIdleChar); }
void AnimationEvolve::KillSeqShowText() { KillSequence(_sequenceShowText); }
void AnimationEvolve::KillSeqHideText() { KillSequence(_sequenceHideText); }
void AnimationEvolve::KillSeqHideChar() { KillSequence(_sequenceHideChar); }
void AnimationEvolve::KillSeqShowBack() { KillSequence(_sequenceShowBack); }
void AnimationEvolve::KillSeqHideBack() { KillSequence(_sequenceHideBack); }

void AnimationEvolve::Dispose() {
    // Raised before anything is torn down, so a load that ends later is turned away by the run
    // check.
    ++_run;
    if (_closeBtnAttached && _closeBtn) _closeBtn->onClick().RemoveListener(_closeBtnHandle);
    // Lets the next Init attach the listener again after a Dispose.
    _closeBtnAttached = false;
    // The sequences go before the state they work on, since their callbacks capture this and use
    // the members cleared below. Each step accepts an empty member, so Dispose can be called more
    // than once.
    KillSeqAnimAnimFlyAllModify();
    KillSeqAnimFlyChar();
    KillSeqIdleChar();
    KillSeqShowText();
    KillSeqHideText();
    KillSeqHideChar();
    KillSeqShowBack();
    KillSeqHideBack();
    tempMaterial.reset();
    ModifyDatas.clear();
    _onAnimationEvolveComplete = nullptr;
    _onAnimationHideCharComplete = nullptr;
    _onWaitTap = nullptr;
    _rectWindowContent = engine::Ref<engine::RectTransform>();
}

// Tweens and the button's listener hold a plain this pointer, so they must not outlive the object.
void AnimationEvolve::OnDestroy() { Dispose(); }

void AnimationEvolve::Bind(engine::Binder& binder) {
    binder.Reference("_rightCharRect", _rightCharRect);
    binder.Reference("_rightCharAnimImage", _rightCharAnimImage);
    binder.Reference("_unknown", _unknown);
    binder.Reference("_unknownIcon", _unknownIcon);
    binder.References("_imageIconModify", _imageIconModify);
    binder.Reference("_lightFx", _lightFx);
    binder.Reference("_transforming_On", _transforming_On);
    binder.Reference("_transforming_On_Explosion", _transforming_On_Explosion);
    binder.Reference("_transforming_Off", _transforming_Off);
    binder.Reference("_transforming_Idle", _transforming_Idle);
    binder.Reference("_frameGold", _frameGold);
    binder.Reference("_textContinue", _textContinue);
    binder.Reference("_closeBtn", _closeBtn);
    binder.References("_stars", _stars);
    binder.Reference("_explosion", _explosion);
    binder.Field("_endPositionFly", _endPositionFly);
    binder.Asset("_materialPixel", _materialPixel);
    binder.Reference("_imageBackChar", _imageBackChar);
    binder.Reference("_iconRarityChar", _iconRarityChar);
    binder.Field("_colorCommon", _colorCommon);
    binder.Field("_colorRare", _colorRare);
    binder.Field("_colorEpic", _colorEpic);
    binder.Field("_colorLegendary", _colorLegendary);
    binder.Field("_colorSeason", _colorSeason);
    // The rarity looks bind their own entries; SetRarity picks from them and throws when there is
    // none for a card's rarity.
    _rarityLooks.Bind(binder);
}

}  // namespace kestrune::ui
