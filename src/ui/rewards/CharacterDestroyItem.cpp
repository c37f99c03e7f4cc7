/*
 * Shows a card that is being destroyed: Load fills the tile through CardPicture, and the base
 * class helpers play the fly-in and the shake with fade. Bind has to come before Load, which
 * dereferences the loader and the age label.
 */
#include "ui/rewards/CharacterDestroyItem.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/rewards/CardPicture.h"

#include <utility>

namespace kestrune::ui {

void CharacterDestroyItem::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterDestroyItem>("CharacterDestroyItem");
}

void CharacterDestroyItem::Load(const CharactersData::Character& character) {
    _character = character;
    // Without a current generation the path is empty, but the spinner and the age are still
    // handled.
    const std::string image = character.CurrentGeneration ? character.CurrentGeneration->Image : "";
    CardPicture::Load(*_characterLoader, _characterImage, *_age, image, character.Age);
}

void CharacterDestroyItem::Show(Action onDone) {
    DestroyItem::Show(nullptr);
    PlayFlyIn(2.0f, false, "CharacterDestroyItem", std::move(onDone));
}

void CharacterDestroyItem::ShowDestroy(Action onDone) {
    DestroyItem::ShowDestroy(nullptr);
    // onDone goes to the fade alone, as the base call above gets none.
    PlayShakeAndFade("CharacterDestroyItem", std::move(onDone));
}

void CharacterDestroyItem::Dispose() {
    DestroyItem::Dispose();
    // The test lets Dispose run on a tile whose loader is unbound or already gone.
    if (_characterLoader) _characterLoader->Dispose();
}

void CharacterDestroyItem::Bind(engine::Binder& binder) {
    DestroyItem::Bind(binder);
    binder.Reference("_characterImage", _characterImage);
    binder.Reference("_characterLoader", _characterLoader);
    binder.Reference("_fxIdle", _fxIdle);
    binder.Reference("_smoke", _smoke);
    binder.Reference("_hitGlow", _hitGlow);
    binder.Reference("_edge", _edge);
    binder.Reference("_point", _point);
    binder.Reference("_age", _age);
}

void CharacterDestroyItem::ShowFXIdle() { _fxIdle->SetActive(true); }

void CharacterDestroyItem::HideFxIdle() { _fxIdle->SetActive(false); }

void CharacterDestroyItem::ShowFxDestroy() { SetDestroyFx(true); }

void CharacterDestroyItem::HideFxDestroy() { SetDestroyFx(false); }

void CharacterDestroyItem::SetDestroyFx(bool on) {
    // One list serves both showing and hiding, so a new effect added here and in Bind cannot be
    // left switched on.
    for (auto* fx : {&_smoke, &_hitGlow, &_edge, &_point}) (*fx)->SetActive(on);
}

}  // namespace kestrune::ui
