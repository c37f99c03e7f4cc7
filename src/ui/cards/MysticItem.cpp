/*
 * Dresses a card for its rarity and switches it between an endless idle sway and a flip. The two
 * load methods look up a library item, pass its rarity through SetRarity to SetDesign, set the
 * text and start the idle. A tap, once AttachListeners has run, stops the idle, changes
 * _rotationState and plays ShowRotationAnimation, whose end starts the idle again. SetDesign
 * leaves the active glow in _currentGlowRect so that the flip can pulse it with the card. Dispose
 * stops both sequences.
 */
#include "ui/cards/MysticItem.h"

#include "content/library/CharTierLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"

#include <fmt/format.h>

namespace kestrune::ui {
namespace {

using vornhald::debugging::tweens::DebugTweenShortcutExtensions;

// Takes the pointer by reference so that the caller's member is cleared too; a null one is fine.
void Kill(std::shared_ptr<tween::Sequence>& sequence) {
    if (sequence) sequence->Kill();
    sequence = nullptr;
}

const char* StateName(MysticItem::RotationState state) {
    return state == MysticItem::RotationState::Known ? "Known" : "Unknown";
}

// `base`, then `base (1)`, `base (2)`, ... in the order the steps are made.
class Labels {
public:
    explicit Labels(std::string base) : base_(std::move(base)) {}
    // step_ has already gone up when the number is printed: the second call finds 1, raises it to
    // 2 and prints (1).
    std::string Next() { return step_++ == 0 ? base_ : fmt::format("{} ({})", base_, step_ - 1); }

private:
    std::string base_;
    int step_ = 0;
};

}  // namespace

void MysticItem::RegisterComponent() {
    engine::ComponentRegistry::Register<MysticItem>("MysticItem");
}

void MysticItem::LoadCharId(int charId) {
    CharacterLibrary* library = CharacterLibrary::Instance();
    const auto* item = library != nullptr ? library->GetItem(charId) : nullptr;
    if (item == nullptr) return;
    SetRarity(item->Rarity());
    SetText(item->Prompt());
    ShowIdleAnimation();
}

void MysticItem::LoadCharTierId(int charTierId) {
    CharTierLibrary* library = CharTierLibrary::Instance();
    const auto* item = library != nullptr ? library->GetItem(charTierId) : nullptr;
    if (item == nullptr) return;
    SetRarity(item->Rarity());
    SetText(item->Description());
    ShowIdleAnimation();
}

// Clears the old glow, effects and icons first, because SetDesign only switches things on. If no
// design is found for the rarity, those stay hidden while the sprites and the title colours keep
// their old look.
void MysticItem::SetRarity(ECharacterRarityType rarity) {
    HideFx();
    _otherIcons->SetActive(false);
    const DataRaritySettings* design = _rarityLooks.Pick(rarity);
    // A common card shows no other icons.
    if (design != nullptr) {
        // The test is on the look, not on the rarity, so any other rarity that is given the common
        // look goes without the icons too.
        SetDesign(*design, _rarityLooks.LookOf(rarity) != ECharacterRarityType::Common);
    }
}

void MysticItem::SetDesign(const DataRaritySettings& record, bool showOtherIcons) {
    // A record has one face sprite, so both sides of the card get it.
    _imageBack->SetSprite(record.Back);
    _imageFront->SetSprite(record.Back);
    _imageIconRarity->SetSprite(record.Icon);
    if (showOtherIcons) {
        _imageIconUp->SetSprite(record.IconUp);
        _imageIconDown->SetSprite(record.IconDown);
        _otherIcons->SetActive(true);
    }
    if (record.Glow) record.Glow->gameObject()->SetActive(true);
    if (record.FX) record.FX->SetActive(true);
    // May be null when the design has no glow; the flip checks for that.
    _currentGlowRect = record.Glow;
    _title->SetOutlineColor(record.Color);
    SetUnderlayColor(record.Color);
}

void MysticItem::SetText(const std::string& text) { _title->SetText(text); }

// _rectBack is the known face and _rectFront the unknown one, as in the flip. The button is made
// non-interactable, so taps no longer reach OnItemBtnClick.
void MysticItem::SetKnownState() {
    _rotationState = RotationState::Known;
    _rectBack->SetLocalEulerAngles(engine::Vector3::zero());
    _rectFront->gameObject()->SetActive(false);
    _rectBack->gameObject()->SetActive(true);
    _itemBtn->SetInteractable(false);
}

void MysticItem::HideFx() {
    // Goes through all the designs rather than just the current one, so no glow from an earlier
    // rarity stays lit.
    for (const DataRaritySettings& record : _rarityLooks.All()) {
        if (record.Glow) record.Glow->gameObject()->SetActive(false);
        if (record.FX) record.FX->SetActive(false);
    }
}

void MysticItem::DisableFx() { HideFx(); }

void MysticItem::AttachListeners() {
    // Without this a second attach would add a second listener, and one tap would flip the card
    // twice.
    DetachListeners();
    _clickHandle = _itemBtn->onClick().AddListener([this] { OnItemBtnClick(); });
}

void MysticItem::DetachListeners() {
    if (!_clickHandle) return;
    // The button may already be gone; the handle is dropped either way, so a later call does
    // nothing.
    if (_itemBtn) _itemBtn->onClick().RemoveListener(*_clickHandle);
    _clickHandle.reset();
}

void MysticItem::ShowIdleAnimation() {
    Kill(_idleSequence);
    // Matches the angle at which a flip ends, 180 for the known face and 0 for the unknown one, so
    // the card does not turn when the idle takes over.
    const float y = _rotationState == RotationState::Known ? 180.0f : 0.0f;
    _rectItem->SetLocalScale(engine::Vector3::one());
    _rectItem->SetAnchoredPosition({0.0f, 0.0f});
    _rectItem->SetLocalEulerAngles({0.0f, y, -0.4f});

    using D = DebugTweenShortcutExtensions;
    Labels labels("MysticItem :: ShowIdleAnimation");
    auto* item = _rectItem.get();
    _idleSequence = tween::Sequence::Create();
    // The three tweens run together for 1.5 s: up by 3, scale to 1.01, tilt from -0.4 to 0.4
    // degrees. The yoyo then plays them backwards, so a full sway takes 3 s. It loops without end,
    // so it has to be killed explicitly.
    _idleSequence->Insert(0.0f, D::DOAnchorPosYDbg(item, labels.Next(), 3.0f, 1.5f, false));
    _idleSequence->Insert(0.0f, D::DOScaleDbg(item, labels.Next(), 1.01f, 1.5f));
    _idleSequence->Insert(0.0f, D::DOLocalRotateDbg(item, labels.Next(), {0.0f, y, 0.4f}, 1.5f,
                                                    tween::RotateMode::Fast));
    _idleSequence->SetLoops(-1, tween::LoopType::Yoyo);
}

void MysticItem::OnItemBtnClick() {
    Kill(_idleSequence);
    auto idle = [this] { ShowIdleAnimation(); };
    if (_rotationState == RotationState::Unknown) {
        // The new state is set before the flip starts, so the idle that follows reads the right
        // angle. The state passed on below is the one being left, and the light settings are
        // picked by that one too.
        _rotationState = RotationState::Known;
        const auto& light = _animationSettingsUnknown.PositionLight;
        ShowRotationAnimation(light.StartPos, light.EndPos, true, false, RotationState::Unknown,
                              180.0f, idle);
        return;
    }
    _rotationState = RotationState::Unknown;
    const auto& light = _animationSettingsKnown.PositionLight;
    ShowRotationAnimation(light.StartPos, light.EndPos, false, true, RotationState::Known, 0.0f,
                          idle);
}

// showBack and showFront tell which face is visible after the swap, and state is the side the card
// turns away from. onDone may be empty.
void MysticItem::ShowRotationAnimation(engine::Vector2 startPos, engine::Vector2 endPos,
                                       bool showBack, bool showFront, RotationState state,
                                       float angleYRectLight, std::function<void()> onDone) {
    Kill(_rotationSequence);
    _rectItem->SetLocalScale(engine::Vector3::one());
    // Crossed on purpose: until the swap the opposite face shows. Leaving the unknown side,
    // showBack is true, so the front is visible first and the back from 0.204 s on.
    _rectFront->gameObject()->SetActive(showBack);
    _rectBack->gameObject()->SetActive(showFront);
    _rectLight->SetAnchoredPosition(startPos);
    _rectLight->SetLocalEulerAngles({0.0f, angleYRectLight, 46.055f});

    // The card turns 20 degrees too far and then settles: to 200 and back to 180, or from 180 to
    // -20 and then to 0.
    engine::Vector3 overshoot{0.0f, 200.0f, 0.0f};
    engine::Vector3 rest{0.0f, 180.0f, 0.0f};
    if (state == RotationState::Known) {
        _rectItem->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        overshoot = {0.0f, -20.0f, 0.0f};
        rest = engine::Vector3::zero();
    }

    using D = DebugTweenShortcutExtensions;
    Labels labels(fmt::format("MysticItem :: ShowRotationAnimation[{}]", StateName(state)));
    auto* item = _rectItem.get();
    auto* glow = _currentGlowRect.get();
    auto& s = _rotationSequence = tween::Sequence::Create();
    struct Pulse {
        float scale, at, duration;
    };
    // Each pulse starts where the last one ends: 0.051, 0.17 and 0.425 s, with the final one done
    // at 0.629 s. The last two share the 0.425 s mark with the turn, which reaches its overshoot
    // there and settles by 0.629 s.
    for (const Pulse& pulse : {Pulse{0.9f, 0.0f, 0.051f}, Pulse{1.1f, 0.051f, 0.119f},
                               Pulse{0.9f, 0.17f, 0.255f}, Pulse{1.0f, 0.425f, 0.204f}}) {
        s->Insert(pulse.at, D::DOScaleDbg(item, labels.Next(), pulse.scale, pulse.duration));
        // Taken even without a glow, so the later steps keep their numbers: the turn is always (8)
        // and (9), the light (10).
        const std::string glowLabel = labels.Next();
        if (glow != nullptr)
            s->Insert(pulse.at, D::DOScaleDbg(glow, glowLabel, pulse.scale, pulse.duration));
    }
    s->Insert(0.085f,
              D::DOLocalRotateDbg(item, labels.Next(), overshoot, 0.34f, tween::RotateMode::Fast));
    s->Insert(0.425f,
              D::DOLocalRotateDbg(item, labels.Next(), rest, 0.204f, tween::RotateMode::Fast));
    s->InsertCallback(0.204f, [this, showBack, showFront] {
        _rectBack->gameObject()->SetActive(showBack);
        _rectFront->gameObject()->SetActive(showFront);
    });
    // The longest step: it ends at 0.204 + 0.476 = 0.68 s, and that is when onDone runs.
    s->Insert(0.204f, D::DOAnchorPosDbg(_rectLight.get(), labels.Next(), endPos, 0.476f, false));
    s->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void MysticItem::Dispose() {
    Kill(_idleSequence);
    Kill(_rotationSequence);
}

void MysticItem::OnDestroy() { Dispose(); }

void MysticItem::SetUnderlayColor(engine::Color color) {
    // The copy is made on the first call only; later calls just recolour it.
    if (!_titleMaterial) {
        _titleMaterial = engine::Object::Make<engine::Material>(*_title->material());
        _title->SetMaterial(_titleMaterial);
    }
    _titleMaterial->SetColor("_UnderlayColor", color);
}

void MysticItem::DataRaritySettings::Bind(FlatRecord& record) {
    record.Field("RarityType", RarityType)
        .Asset("Back", Back)
        .Asset("IconUp", IconUp)
        .Asset("IconDown", IconDown)
        .Asset("Icon", Icon)
        .Reference("FX", FX)
        .Reference("Glow", Glow)
        .Field("Color", Color);
}

// Both light positions sit directly in the record under flat names, although the struct nests them
// in PositionLight.
void MysticItem::DataRotationAnimationSettings::Bind(FlatRecord& record) {
    record.Field("RotationState", RotationState)
        .Field("StartPos", PositionLight.StartPos)
        .Field("EndPos", PositionLight.EndPos);
}

void MysticItem::Bind(engine::Binder& binder) {
    binder.Reference("_rectItem", _rectItem);
    binder.Reference("_rectBack", _rectBack);
    binder.Reference("_rectFront", _rectFront);
    binder.Reference("_rectLight", _rectLight);
    binder.Reference("_itemBtn", _itemBtn);
    binder.Reference("_otherIcons", _otherIcons);
    binder.Reference("_imageBack", _imageBack);
    binder.Reference("_imageFront", _imageFront);
    binder.Reference("_imageIconRarity", _imageIconRarity);
    binder.Reference("_imageIconUp", _imageIconUp);
    binder.Reference("_imageIconDown", _imageIconDown);
    binder.Reference("_title", _title);
    FlatRecord::Bind(binder, "_animationSettingsUnknown", _animationSettingsUnknown);
    FlatRecord::Bind(binder, "_animationSettingsKnown", _animationSettingsKnown);
    _rarityLooks.Bind(binder);
}

}  // namespace kestrune::ui
