/*
 * Fills one modifier slot from a modifier id and lets other code read or toggle what it shows.
 * Load looks the id up in the modifier library, sets the title and the rarity border at once and
 * asks the factory for the icon, which may arrive later. It has to run first: Rarity reads the
 * modifier it stored, and GetIcon the sprite its request delivers. ShowIconLose puts up the loss
 * mark, and the next Load takes it down.
 */
#include "ui/collection/mutation/SlotItem.h"

#include "content/library/ModifierLibItem.h"
#include "content/library/ModifierLibrary.h"
#include "content/ui/UiFactory.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <utility>

namespace kestrune::ui::mutation {

void SlotItem::RegisterComponent() {
    engine::ComponentRegistry::Register<SlotItem>("MutationSlotItem");
}

void SlotItem::Load(UiFactory& uiFactory, std::int32_t modId) {
    _uiFactory = &uiFactory;
    ModifierLibrary* library = ModifierLibrary::Instance();
    _modifierLib = library != nullptr ? library->GetSharedItem(modId) : nullptr;
    _loseImage->gameObject()->SetActive(false);
    // A modifier the library lacks shows an empty slot.
    if (!_modifierLib) {
        _title->SetText("");
        return;
    }
    _title->SetText(_modifierLib->title);
    const engine::Ref<engine::Image> icon = _image;
    // The callback holds a reference to the image and not to the slot, so an icon that arrives
    // after the image is gone is dropped.
    uiFactory.GetModifierIcon(*_modifierLib, [icon](std::shared_ptr<engine::Sprite> sprite) {
        if (icon) icon->SetSprite(std::move(sprite));
    });
    switch (_modifierLib->Rarity()) {
        case EModifierRarityType::Common: _bg->SetSprite(_commonRarity.Border); break;
        case EModifierRarityType::Rare: _bg->SetSprite(_rareRarity.Border); break;
        case EModifierRarityType::Epic: _bg->SetSprite(_epicRarity.Border); break;
        // Season has no border of its own and shares the legendary one.
        case EModifierRarityType::Legendary:
        case EModifierRarityType::Season: _bg->SetSprite(_legendaryRarity.Border); break;
    }
}

void SlotItem::ShowIconLose() { _loseImage->gameObject()->SetActive(true); }

std::shared_ptr<engine::Sprite> SlotItem::GetIcon() const { return _image->sprite(); }

engine::Vector3 SlotItem::GetPositionIcon() const { return _image->transform()->position(); }

// Only the image's object is switched off. Its sprite stays set, so GetIcon can still supply a
// flying copy while the slot's own icon is hidden.
void SlotItem::HideIcon() { _image->gameObject()->SetActive(false); }

void SlotItem::ShowIcon() { _image->gameObject()->SetActive(true); }

EModifierRarityType SlotItem::Rarity() const {
    return _modifierLib ? _modifierLib->Rarity() : EModifierRarityType{};
}

void SlotItem::Bind(engine::Binder& binder) {
    binder.Reference("_title", _title);
    binder.Reference("_image", _image);
    binder.Reference("_loseImage", _loseImage);
    binder.Reference("_bg", _bg);
    binder.Asset("_commonRarity.Border", _commonRarity.Border);
    binder.Asset("_rareRarity.Border", _rareRarity.Border);
    binder.Asset("_legendaryRarity.Border", _legendaryRarity.Border);
    binder.Asset("_epicRarity.Border", _epicRarity.Border);
}

}  // namespace kestrune::ui::mutation
