/*
 * Fills a destroy tile from the modifier library and supplies the effects and animation settings
 * its base class works with. Load sets name, icon and frame; Show and ShowDestroy first let the
 * base do its part and then play the matching animation, which carries the completion. The four
 * protected hooks only switch effect objects on and off.
 */
#include "ui/rewards/ModifierDestroyItem.h"

#include "content/library/ModifierLibItem.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/rewards/ModifierViewParts.h"

#include <string>
#include <utility>

namespace kestrune::ui {

void ModifierDestroyItem::RegisterComponent() {
    engine::ComponentRegistry::Register<ModifierDestroyItem>("ModifierDestroyItem");
}

void ModifierDestroyItem::Load(UiFactory& uiFactory, std::int32_t modifierId) {
    _uiFactory = &uiFactory;
    _modifierId = modifierId;
    // The id is stored even when the lookup fails, so Id() still answers while
    // GetModifierLibItem() gives null.
    _modifierLib = ModifierViewParts::Find(modifierId);
    // A modifier the library does not hold keeps the template's name, icon and frame.
    if (!_modifierLib) return;
    _nameModifier->SetText(_modifierLib->title);
    ModifierViewParts::LoadIcon(*_uiFactory, *_modifierLib, _imageModifier);
    const RarityContent* record = _rarityLooks.Pick(_modifierLib->Rarity());
    // A rarity without a look of its own leaves the frame as the template has it.
    if (record != nullptr) _borderModifier->SetSprite(record->Border);
}

void ModifierDestroyItem::Show(Action onDone) {
    // The base gets no completion because the fly-in below takes it; passing it to both could
    // report the end twice, or before the tile has landed.
    DestroyItem::Show(nullptr);
    PlayFlyIn(2.2f, false, "ModifierDestroyItem", std::move(onDone));
}

void ModifierDestroyItem::ShowDestroy(Action onDone) {
    // As in Show, the completion goes with the animation alone, so it is tied to the shake and
    // fade.
    DestroyItem::ShowDestroy(nullptr);
    PlayShakeAndFade("ModifierDestroyItem", std::move(onDone));
}

void ModifierDestroyItem::Bind(engine::Binder& binder) {
    DestroyItem::Bind(binder);
    binder.Reference("_nameModifier", _nameModifier);
    binder.Reference("_imageModifier", _imageModifier);
    binder.Reference("_borderModifier", _borderModifier);
    // Binds the frame sprites of the rarities, from which Load picks one.
    _rarityLooks.Bind(binder);
    binder.Reference("_fxIdle", _fxIdle);
    binder.Reference("_smoke", _smoke);
    binder.Reference("_hitGlow", _hitGlow);
    binder.Reference("_edge", _edge);
    binder.Reference("_point", _point);
}

void ModifierDestroyItem::ShowFXIdle() { _fxIdle->SetActive(true); }

void ModifierDestroyItem::HideFxIdle() { _fxIdle->SetActive(false); }

void ModifierDestroyItem::ShowFxDestroy() { SetDestroyFx(true); }

void ModifierDestroyItem::HideFxDestroy() { SetDestroyFx(false); }

// Smoke, glow, edge and point are switched as one group, so showing and hiding cannot drift apart.
// The list holds addresses, so the loop works on the bound references themselves; an effect added
// to the tile belongs in it too.
void ModifierDestroyItem::SetDestroyFx(bool on) {
    for (auto* fx : {&_smoke, &_hitGlow, &_edge, &_point}) (*fx)->SetActive(on);
}

}  // namespace kestrune::ui
