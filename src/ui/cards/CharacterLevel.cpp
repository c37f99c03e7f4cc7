/*
 * Shows a card's level on a plate chosen by rarity and plays a short pop for a new level.
 * SetRarity and SetLevel remember the last value and skip repeats, while AnimateNewLevel only
 * animates and leaves the number to SetLevel. The pop's callback uses this object, so OnDestroy
 * kills the sequence.
 */
#include "ui/cards/CharacterLevel.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"

#include <string>

namespace kestrune::ui {

using vornhald::debugging::tweens::DebugTweenShortcutExtensions;

void CharacterLevel::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterLevel>("CharacterLevel");
}

void CharacterLevel::SetRarity(ECharacterRarityType rarity) {
    // _currentRarity starts empty, so the first call gets past this check whatever the rarity.
    if (_currentRarity == rarity) return;
    _currentRarity = rarity;
    switch (rarity) {
        case ECharacterRarityType::Common:
        case ECharacterRarityType::CommonOnboarding: _image->SetSprite(_common); break;
        case ECharacterRarityType::Rare: _image->SetSprite(_rare); break;
        case ECharacterRarityType::Epic: _image->SetSprite(_epic); break;
        case ECharacterRarityType::Legendary: _image->SetSprite(_legendary); break;
        // An unlisted rarity is remembered but leaves the plate's sprite as it was.
        default: break;
    }
}

void CharacterLevel::SetLevel(int level) {
    // _currentLevel starts at -1, so a first level of 0 is still written.
    if (level == _currentLevel) return;
    _title->SetText(std::to_string(level));
    _currentLevel = level;
}

// With false nothing happens at all, and a pop already running goes on.
void CharacterLevel::AnimateNewLevel(bool animate) {
    if (!animate) return;
    KillSeqNewLevel();
    if (_effect) _effect->SetActive(true);

    using D = DebugTweenShortcutExtensions;
    auto* plate = _image->transform();
    auto* label = _title->transform();
    const std::string info = "CharacterLevel.AnimateNewLevel ";
    _sequenceNewLevel = tween::Sequence::Create();
    // The plate's three steps follow each other without a gap: 0.95 at 0.085 s, 1.05 at 0.136 s,
    // back to 1 at 0.272 s. The label starts 0.034 s later and ends at 0.187 + 0.119 = 0.306 s,
    // which is when the effect is switched off. Keep each start equal to the previous start plus
    // its duration when retiming.
    _sequenceNewLevel->Insert(0.0f, D::DOScaleDbg(plate, info + "1", 0.95f, 0.085f));
    _sequenceNewLevel->Insert(0.085f, D::DOScaleDbg(plate, info + "2", 1.05f, 0.051f));
    _sequenceNewLevel->Insert(0.136f, D::DOScaleDbg(plate, info + "3", 1.0f, 0.136f));
    _sequenceNewLevel->Insert(0.034f, D::DOScaleDbg(label, info + "4", 0.95f, 0.051f));
    _sequenceNewLevel->Insert(0.085f, D::DOScaleDbg(label, info + "5", 1.05f, 0.102f));
    _sequenceNewLevel->Insert(0.187f, D::DOScaleDbg(label, info + "6", 1.0f, 0.119f));
    _sequenceNewLevel->OnComplete([this] {
        if (_effect) _effect->SetActive(false);
    });
}

void CharacterLevel::KillSeqNewLevel() {
    if (_sequenceNewLevel) _sequenceNewLevel->Kill();
    _sequenceNewLevel = nullptr;
}

void CharacterLevel::OnDestroy() { KillSeqNewLevel(); }

void CharacterLevel::Bind(engine::Binder& binder) {
    binder.Reference("_image", _image);
    binder.Reference("_title", _title);
    binder.Reference("_effect", _effect);
    binder.Asset("_common", _common);
    binder.Asset("_rare", _rare);
    binder.Asset("_epic", _epic);
    binder.Asset("_legendary", _legendary);
}

}  // namespace kestrune::ui
