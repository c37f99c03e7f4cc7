/*
 * Drives a burning card's tile from the picture load through the fly-in to the burn. Load puts the
 * picture on the image and then swaps in a private copy of the burn material, whose floats
 * ShowDestroy later animates. Show and ShowDestroy call the base first and hand the caller's
 * onDone to their own animation. The effect objects switch on and off through the overridden
 * hooks, some of them called from callbacks inside the burn sequence.
 */
#include "ui/rewards/CharacterBurnDestroyItem.h"

#include "content/cache/CacheContainer.h"
#include "content/cache/FileCacheLayer.h"
#include "content/cache/Ktx.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/rewards/RewardAnimLabels.h"

#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

}  // namespace

void CharacterBurnDestroyItem::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterBurnDestroyItem>("CharacterBurnDestroyItem");
}

void CharacterBurnDestroyItem::Load(const CharactersData::Character& character) {
    _character = character;
    _characterLoader->Abort();
    _characterLoader->Play();
    // Both callbacks may run after the tile is gone, so they go through a Ref and stop when it
    // reads null.
    const engine::Ref<CharacterBurnDestroyItem> self(this);
    const auto stop = [self] {
        if (CharacterBurnDestroyItem* live = self.get()) live->_characterLoader->Stop();
    };
    // The burn material goes on only once the picture has arrived. A failed load runs stop
    // instead, which leaves the material alone until ShowDestroy asks for it.
    const auto loaded = [self] {
        CharacterBurnDestroyItem* live = self.get();
        if (live == nullptr) return;
        live->_characterLoader->Stop();
        live->UseOwnMaterial();
    };
    // A card without a current generation gives an empty path, and the fetch is still started with
    // it.
    const std::string image = character.CurrentGeneration ? character.CurrentGeneration->Image : "";
    caching::FileCacheLayer::Create(caching::CacheContainer::Player)
        ->Fetch(image)
        .ApplyTo(_characterImage)
        .OnComplete(loaded)
        .OnFailed(stop)
        .LoadAs<caching::Ktx>(engine::TextureWrapMode::Repeat);
}

void CharacterBurnDestroyItem::Show(Action onDone) {
    // The base gets no callback here, because onDone belongs to the end of the fly-in.
    DestroyItem::Show(nullptr);
    PlayFlyIn(2.0f, true, "CharacterBurnDestroyItem", std::move(onDone));
}

void CharacterBurnDestroyItem::ShowDestroy(Action onDone) {
    DestroyItem::ShowDestroy(nullptr);
    // A burn that starts before the picture has arrived still dissolves this tile alone, not
    // the material the template shares with every other tile.
    UseOwnMaterial();
    RewardAnimLabels labels("CharacterBurnDestroyItem :: ShowDestroy");
    const engine::Ref<engine::Image> image = _characterImage;
    // Material floats carry no label, yet each call uses one up. The eight calls for the picture
    // therefore leave a gap of eight between the label of the sparkle move and that of the first
    // flame's move.
    const auto imageFloat = [&](float at, const char* name, float from, float to, float over) {
        labels.Next();
        _sequenceShowDestroy->Insert(
            at, tween::Tweens::Float(from, to, over, [image, name](float value) {
                if (image) image->material()->SetFloat(name, value);
            }));
    };
    // The flame is captured as a Ref by value, since the tween calls back long after this method
    // has returned.
    const auto flameFloat = [&](float at, const engine::Ref<engine::ParticleSystem>& flame,
                                float from, float to, float over) {
        labels.Next();
        _sequenceShowDestroy->Insert(
            at, tween::Tweens::Float(from, to, over, [flame](float value) {
                if (flame && flame->material()) flame->material()->SetFloat("Dissolve_Amount", value);
            }));
    };
    // s refers to the member, and the two helpers insert through the member, so the sequence must
    // be created before either is called.
    auto& s = _sequenceShowDestroy = tween::Sequence::Create();
    s->InsertCallback(0.0f, [this] { ShowFxDestroy(); });
    s->Insert(0.2f, Dbg::DOAnchorPosYDbg(_sparklsEndRect.get(), labels.Next(), 235.0f, 0.8f));
    // Paired rows are chained by hand: the first runs from -2.39 to -6.97 between 0.5 and 0.6, and
    // the second starts at -6.97 and ends at 0.8. Changing a joint value or time means changing
    // both rows, or the dissolve jumps.
    imageFloat(0.5f, "Scale_color_2", -2.39f, -6.97f, 0.1f);
    imageFloat(0.6f, "Scale_color_2", -6.97f, -1.8f, 0.2f);
    imageFloat(0.5f, "End", -0.14f, -7.5f, 0.1f);
    imageFloat(0.6f, "End", -7.5f, -100.0f, 0.2f);
    imageFloat(0.5f, "Scale_color_01", -4.08f, -7.72f, 0.1f);
    imageFloat(0.6f, "Scale_color_01", -7.72f, -4.45f, 0.2f);
    imageFloat(0.6f, "Alpha_clip", 1.96f, 4.9f, 0.1f);
    imageFloat(0.5f, "Emission_color_01", 2.85f, 8.6f, 0.3f);
    s->Insert(0.5f, Dbg::DOAnchorPosYDbg(_fire1Rect.get(), labels.Next(), 235.0f, 0.8f));
    // This is the last tween to end, at 0.5 + 1.0 = 1.5, so it sets the length of the sequence and
    // the moment onDone runs.
    flameFloat(0.5f, _fire1part, 1.39f, 12.2f, 1.0f);
    s->Insert(0.5f, Dbg::DOAnchorPosYDbg(_fire2Rect.get(), labels.Next(), 235.0f, 0.8f));
    flameFloat(0.5f, _fire2part, 16.88f, 1.3f, 0.1f);
    flameFloat(0.6f, _fire2part, 1.3f, 1.2f, 0.5f);
    flameFloat(0.7f, _fire2part, 1.2f, 14.83f, 0.4f);
    // The picture's last floats end at 0.8 (0.6 + 0.2 and 0.5 + 0.3), so it is switched off just
    // as its dissolve is over.
    s->InsertCallback(0.8f, [this] { _characterImage->SetEnabled(false); });
    // The flames and sparkles go at 1.1, which is 0.4 before onDone.
    s->InsertCallback(1.1f, [this] { HideFxDestroy(); });
    s->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void CharacterBurnDestroyItem::Dispose() {
    DestroyItem::Dispose();
    if (_characterLoader) _characterLoader->Dispose();
}

void CharacterBurnDestroyItem::Bind(engine::Binder& binder) {
    DestroyItem::Bind(binder);
    binder.Reference("_characterImage", _characterImage);
    binder.Reference("_bg", _bg);
    binder.Reference("_characterLoader", _characterLoader);
    binder.Reference("_fxIdle", _fxIdle);
    binder.Reference("_sparkls", _sparkls);
    binder.Reference("_fire1Rect", _fire1Rect);
    binder.Reference("_fire2Rect", _fire2Rect);
    binder.Reference("_sparklsEndRect", _sparklsEndRect);
    binder.Reference("_fire1part", _fire1part);
    binder.Reference("_fire2part", _fire2part);
    binder.Asset("_characterDefMaterial", _characterDefMaterial);
}

// Undoes the burn's switching off of the picture; without this a tile shown again would fly in
// empty.
void CharacterBurnDestroyItem::ResetDataShowAnim() {
    DestroyItem::ResetDataShowAnim();
    _characterImage->SetEnabled(true);
}

void CharacterBurnDestroyItem::ShowFXIdle() {
    _fxIdle->SetActive(true);
    _sparkls->SetActive(true);
}

void CharacterBurnDestroyItem::HideFxIdle() {
    _fxIdle->SetActive(false);
    _sparkls->SetActive(false);
}

// The background goes at the very start of the burn, so that nothing solid stays behind the
// dissolving picture.
void CharacterBurnDestroyItem::ShowFxDestroy() {
    _bg->gameObject()->SetActive(false);
    HideFxIdle();
    for (auto* rect : {&_fire1Rect, &_fire2Rect, &_sparklsEndRect}) {
        (*rect)->gameObject()->SetActive(true);
    }
}

void CharacterBurnDestroyItem::HideFxDestroy() {
    for (auto* rect : {&_fire1Rect, &_fire2Rect, &_sparklsEndRect}) {
        (*rect)->gameObject()->SetActive(false);
    }
}

void CharacterBurnDestroyItem::UseOwnMaterial() {
    // The first test makes repeated calls harmless: if the picture arrives during a burn, the copy
    // already being animated stays in place and keeps its values. Without a template material or
    // an image nothing changes.
    if (_ownMaterial || !_characterDefMaterial || !_characterImage) return;
    _ownMaterial = engine::Object::Make<engine::Material>(*_characterDefMaterial);
    _characterImage->SetMaterial(_ownMaterial);
}

}  // namespace kestrune::ui
